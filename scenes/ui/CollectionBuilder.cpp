/*
 * Builds the collection button with its badge, the modal panel with a clipped grid, and a
 * CollectionScript that controls them. The script sits on its own object outside the panel, so
 * hiding the panel leaves it active. Build creates only the frame and hands the script a function
 * for the tiles. That function also fills the lists of normal and silhouette pictures, which run
 * parallel to the tiles.
 */
#include "scenes/ui/CollectionBuilder.h"

#include <algorithm>
#include <string>

#include "content/SpinnerCatalog.h"
#include "content/visuals/SpinnerIcon.h"
#include "foundation/ClickSound.h"
#include "main_mode/GameManager.h"
#include "main_mode/UIManager.h"
#include "meta/CollectionScript.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRectMask.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/UiFactory.h"

namespace {

constexpr int kTiles = 50;  // "Top1" .. "Top50"
constexpr int kColumns = 4;
constexpr eng::Vec2 kTile{104, 140};
// The viewport clips the grid; tiles sit kPad below a row's top so the
// index bubbles poking above them stay inside it.
constexpr float kRow = 150, kViewTop = 140, kViewHeight = 730, kPad = 10;

// An image that ignores touches, so pictures laid over a button do not swallow its presses.
eng::UiImage& Deco(eng::Scene& scene, eng::Object& parent, const std::string& name, const UiFactory::Place& place,
                   eng::Color c) {
    auto& img = UiFactory::Image(scene, parent, name, place, c);
    img.raycastTarget = false;
    return img;
}

eng::UiText& Small(eng::Scene& scene, eng::Object& parent, const std::string& name, const UiFactory::Place& place) {
    auto& t = UiFactory::Text(scene, parent, name, "", place, 20);
    eng::UiStyle::Number(t, 20);
    return t;
}

CollectionPiece& Tile(eng::Scene& scene, eng::Object& content, int i) {
    const std::string name = "collectionTile" + std::to_string(i);
    // Centres the columns: with a step of 104 + 8 = 112, the four tiles sit at -168, -56, 56 and
    // 168. The grid is then 440 wide and fits the 480 viewport.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * (kTile.x + 8);
    // Integer division gives the row, so tile 5 is in column 1 of row 1 and starts at 150 + 10 =
    // 160. A tile of 140 in a row of 150 leaves 10 between rows.
    const float y = static_cast<float>(i / kColumns) * kRow + kPad;
    auto& face = Deco(scene, content, name, {{0.5f, 0}, kTile, {x, y}}, eng::Color::Rgb(0x1e1b4b));
    face.cornerRadius = 16;
    face.outlineWidth = 3;
    auto& piece = face.object().AddComponent<CollectionPiece>();
    eng::Object& open = UiFactory::Stretch(scene, face.object(), name + "Unlocked");
    auto& picture = Deco(scene, open, name + "Picture", {{0.5f, 0}, {78, 78}, {0, 10}}, {0, 0, 0, 0});
    picture.shape = eng::UiImage::Shape::None;
    piece.spinerImage = &picture;
    piece.healthText = &Small(scene, open, name + "Health", {{0.5f, 1}, {96, 24}, {0, -30}});
    piece.healthText->color = eng::UiStyle::kGreen;
    piece.damageText = &Small(scene, open, name + "Damage", {{0.5f, 1}, {96, 24}, {0, -6}});
    piece.damageText->color = eng::UiStyle::kRed;
    // The unlocked and locked groups fill the same face and both start active; the piece holds
    // both pointers so that one can be shown in place of the other.
    piece.unlocked = &open;
    eng::Object& shut = UiFactory::Stretch(scene, face.object(), name + "Locked");
    auto& shadow = Deco(scene, shut, name + "Silhouette", {{0.5f, 0}, {78, 78}, {0, 10}}, {0, 0, 0, 0});
    shadow.shape = eng::UiImage::Shape::None;
    piece.lockedSpinerImage = &shadow;
    Small(scene, shut, name + "LockedText", {{0.5f, 1}, {96, 30}, {0, -12}}).text = "???";
    piece.locked = &shut;
    // Attached to the face and not to either group, so the number shows in both states. It starts
    // in the locked colour and rises 6 pixels above the tile, within the 10 of kPad.
    auto& bubble = Deco(scene, face.object(), name + "Bubble", {{0, 0}, {36, 36}, {-6, -6}}, piece.lockedBubbleSprite);
    bubble.shape = eng::UiImage::Shape::Circle;
    bubble.outlineWidth = 2;
    piece.indexBubble = &bubble;
    piece.indexNumber = &Small(scene, bubble.object(), name + "Number", {{0.5f, 0.5f}, {34, 30}, {}});
    return piece;
}

// Works on a copy, so the catalog's template keeps its colours. Only the two colours change, which
// leaves the outline recognisable as the same spinner.
SpinnerTemplate Silhouette(SpinnerTemplate t) {
    t.primary = eng::Color::Rgb(0x0b0a1a);
    t.secondary = eng::Color::Rgb(0x1f2937);
    return t;
}

}  // namespace

void CollectionBuilder::Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui, GameManager& gm) {
    eng::Object& holder = scene.CreateObject("CollectionScript");
    auto& collection = holder.AddComponent<CollectionScript>();

    eng::UiButton& button = UiFactory::Button(scene, hud, "CollectionButton", "", {{1, 0}, {60, 60}, {-4, 262}},
                                              eng::UiStyle::kOrange);
    auto& icon = Deco(scene, button.object(), "collectionIcon", {{0.5f, 0.5f}, {48, 48}, {}}, {0, 0, 0, 0});
    icon.shape = eng::UiImage::Shape::None;
    // Uses the first player spinner as the button's picture, so the catalog must hold at least
    // one.
    icon.customDraw = SpinnerIcon::Of(SpinnerCatalog::Shipped().Player(0));
    auto& badge = Deco(scene, button.object(), "collectionBadge", {{1, 0}, {26, 26}, {4, -4}}, eng::UiStyle::kRed);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.outlineWidth = 2;
    // The script gets the badge's object and not the image, because it is the whole badge that is
    // shown or hidden.
    collection.NotificationImg = &badge.object();
    button.object().AddComponent<ClickSound>().Click = true;
    button.AddListener([&collection] { collection.EnablePanel(); });

    eng::Object& body = UiFactory::ModalPanel(scene, popups, "CollectionPanel", "CollectionDimmer", {500, 820});
    // ModalPanel returns the inner body, while opening, closing and board blocking concern its
    // parent, which includes the dimmer.
    eng::Object& root = *body.parent();
    collection.panel = &root;
    auto& title = UiFactory::Text(scene, body, "collectionTitle", "COLLECTION", {{0, 0}, {250, 60}, {22, 24}}, 38);
    eng::UiStyle::Number(title, 38);
    title.color = eng::UiStyle::kGold;
    auto& count = UiFactory::Text(scene, body, "collectionCount", "1/50", {{1, 0}, {110, 50}, {-88, 28}}, 34);
    eng::UiStyle::Number(count, 34);
    collection.collectionCount = &count;
    eng::UiButton& close = UiFactory::Button(scene, body, "CollectionCloseButton", "X", {{1, 0}, {64, 64}, {-14, 20}},
                                             eng::UiStyle::kRed, 34);
    close.AddListener([&collection] { collection.DisablePanel(); });
    // The grid's viewport starts kViewTop - 70 px into the body (the body sits 70 px below the screen top).
    eng::Object& viewport = UiFactory::Node(scene, body, "collectionViewport", {{0.5f, 0}, {480, kViewHeight}, {0, kViewTop - 70}});
    viewport.AddComponent<eng::UiRectMask>();
    eng::Object& content = UiFactory::Node(scene, viewport, "collectionContent", {{0.5f, 0}, {480, kViewHeight}, {}});
    collection.content = &content;
    // The script gets the same column count and row height that Tile uses, so its idea of the grid
    // matches the tiles' real positions.
    collection.columns = kColumns;
    collection.rowHeight = kRow;
    // Measured from the screen's top, unlike the viewport's offset of 70 inside the body.
    collection.viewportTop = kViewTop;
    collection.viewportHeight = kViewHeight;
    // The tiles (some 600 objects) are made when the panel first opens: every
    // object costs each frame of every level, and most levels never open it.
    collection.buildTiles = [&scene, &content, &collection] {
        // Runs long after Build has returned, so the captured references must name things that
        // live as long as the scene, never locals of Build.
        const SpinnerCatalog& catalog = SpinnerCatalog::Shipped();
        // A catalog of 30 gives 30 tiles and one of 60 stops at 50. Fifty tiles fill 13 rows, or
        // 1950 pixels, far more than the 730 of the viewport.
        const int tiles = std::min(kTiles, catalog.PlayerCount());
        for (int i = 0; i < tiles; ++i) {
            // The three lists grow together, so index i means the same spinner in each. A second
            // run would append everything again, so this must be called once.
            collection.collectionPieces.push_back(&Tile(scene, content, i));
            collection.spinnerSprites.push_back(SpinnerIcon::Of(catalog.Player(i)));
            collection.silhouetteSprites.push_back(SpinnerIcon::Of(Silhouette(catalog.Player(i))));
        }
    };
    ui.boardBlockingScreens.push_back(&root);
    // The level number is ignored: any new spinner level just makes the script refresh its badge.
    gm.onNewSpinnerLevel.Add([&collection](int) { collection.SetNotificationImg(); });
}
