/*
 * Builds the rank panel with two lists and the board button that opens it. Row counts come from
 * RankCatalog, and the layout follows from them, so the lower list moves down when the upper one
 * grows. RankSystem gets the upper rows and the player's own row, ScrollerManager the cells below.
 * The builder leaves the texts empty; pressing the open button has both components fill their
 * lists.
 */
#include "scenes/ui/RankPanelBuilder.h"

#include <string>

#include "content/RankCatalog.h"
#include "foundation/ClickSound.h"
#include "main_mode/UIManager.h"
#include "meta/RankSystem.h"
#include "meta/ScrollerManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/SideButton.h"
#include "scenes/ui/UiFactory.h"

namespace {

// Rows are 44 high, so a pitch of 50 leaves a gap of 6. Row 3 starts at 90 + 3 * 50 = 240.
constexpr float kRowTop = 90, kRowPitch = 50;

// A flag: two bands and a disc in the row's colour.
void Flag(eng::Painter& p, eng::Rect r, eng::Color c) {
    p.FillRect({r.x, r.y, r.w, r.h / 2}, c);
    p.FillRect({r.x, r.y + r.h / 2, r.w, r.h / 2}, eng::Color::Rgb(0xf5f5f5));
    // The disc has the colour of the upper band, so just its lower half stands out, against the
    // white.
    p.FillCircle({r.x + r.w / 2, r.y + r.h / 2}, r.h * 0.28f, c);
}

// Returns the entry by value; it holds pointers to objects that belong to the scene.
RankEntry Row(eng::Scene& scene, eng::Object& body, const std::string& name, int i, eng::Color face) {
    eng::UiImage& bg = UiFactory::Image(scene, body, name, {{0.5f, 0}, {440, 44}, {0, kRowTop + kRowPitch * i}}, face);
    RankEntry row;
    row.entryParent = &bg.object();
    row.playerRank = &UiFactory::Text(scene, bg.object(), name + "Rank", "", {{0, 0.5f}, {110, 40}, {10, 0}}, 22);
    eng::UiImage& flag = UiFactory::Image(scene, bg.object(), name + "Flag", {{0, 0.5f}, {44, 28}, {130, 0}}, eng::UiStyle::kRed);
    flag.shape = eng::UiImage::Shape::None;
    eng::UiImage* flagPtr = &flag;
    // The colour is read from the image at each draw, so setting flag->color later recolours the
    // flag without a new closure.
    flag.customDraw = [flagPtr](eng::Painter& p, eng::Rect r) { Flag(p, r, flagPtr->color); };
    row.flag = &flag;
    row.playerName = &UiFactory::Text(scene, bg.object(), name + "Name", "", {{0, 0.5f}, {220, 40}, {190, 0}}, 22);
    row.playerName->alignment = {eng::HAlign::Left, eng::VAlign::Middle};
    return row;
}

}  // namespace

void RankPanelBuilder::Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui) {
    const RankCatalog& authored = RankCatalog::Shipped();
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "RankPanel", "rankDimmer", {480, 780});
    // The modal's root carries both components and is what the close button hides.
    eng::Object& root = *body.parent();
    auto& rank = root.AddComponent<RankSystem>();
    rank.panel = &root;
    auto& title = UiFactory::Text(scene, body, "rankTitle", "WORLD RANK", {{0.5f, 0}, {300, 56}, {0, 22}}, 38);
    eng::UiStyle::Number(title, 40);
    for (int i = 0; i < authored.rows; ++i)
        rank.enemyRankPlayers.push_back(Row(scene, body, "rankRow" + std::to_string(i), i, eng::Color::Rgb(0x3b2f6e)));
    // Built last, so it draws over the rows it passes.
    rank.playerRankEntry = Row(scene, body, "rankPlayer", authored.rows - 1, eng::UiStyle::kOrange);
    rank.playerRankEntry.flag->color = eng::UiStyle::kGreen;
    // The player's row shares the place of the last ordinary row, so it stays hidden until it is
    // needed.
    rank.playerRankEntry.entryParent->SetActive(false);

    // The simple list: the stored rank and its neighbours.
    const float simpleTop = kRowTop + kRowPitch * authored.rows + 16;
    UiFactory::Text(scene, body, "rankNearTitle", "NEAR YOU", {{0.5f, 0}, {300, 30}, {0, simpleTop}}, 22);
    auto& scroller = root.AddComponent<ScrollerManager>();
    // The middle cell: 3 cells give index 1, and an even count such as 4 gives 2, right of the
    // middle. It is set before the loop, which uses it to pick the highlighted cell.
    scroller.PlayeCell = authored.simpleRows / 2;
    for (int i = 0; i < authored.simpleRows; ++i) {
        const std::string name = "rankCell" + std::to_string(i);
        // Centres the row of cells: three cells land at -108, 0 and 108, with gaps of 8 between
        // cells 100 wide.
        const float x = (static_cast<float>(i) - (authored.simpleRows - 1) / 2.0f) * 108;
        eng::UiImage& cell = UiFactory::Image(scene, body, name, {{0.5f, 0}, {100, 40}, {x, simpleTop + 36}},
                                              i == scroller.PlayeCell ? eng::UiStyle::kOrange : eng::Color::Rgb(0x3b2f6e));
        Cell c;
        c.RankNoTxt = &UiFactory::Text(scene, cell.object(), name + "Rank", "", {{0.5f, 0.5f}, {96, 36}, {}}, 20);
        scroller.Cells.push_back(c);
    }

    eng::UiButton& close =
        UiFactory::Button(scene, body, "RankCloseButton", "X", {{1.0f, 0}, {64, 64}, {-14, 14}}, eng::UiStyle::kRed, 34);
    close.object().AddComponent<ClickSound>().Close = true;
    close.AddListener([&root] { root.SetActive(false); });
    // Registers the panel with the UI manager as a screen that blocks the board.
    ui.boardBlockingScreens.push_back(&root);

    eng::UiButton& open =
        SideButton::Build(scene, hud, "RankButton", "RANK", 352, eng::UiStyle::kBlue, [](eng::Painter& p, eng::Rect r) {
            // A podium.
            p.FillRect({r.x, r.y + r.h * 0.55f, r.w / 3, r.h * 0.45f}, eng::Color::Rgb(0xc0c0c0));
            // For each step the top offset and the height add up to one, here 0.25 and 0.75, so
            // all three stand on the bottom edge.
            p.FillRect({r.x + r.w / 3, r.y + r.h * 0.25f, r.w / 3, r.h * 0.75f}, eng::UiStyle::kGold);
            p.FillRect({r.x + 2 * r.w / 3, r.y + r.h * 0.7f, r.w / 3, r.h * 0.3f}, eng::Color::Rgb(0xcd7f32));
        });
    // The captures are references to components on the panel's root, so they stay valid after
    // Build returns, for as long as the panel exists.
    open.AddListener([&rank, &scroller] {
        rank.ShowList();
        scroller.Fill();
    });
}
