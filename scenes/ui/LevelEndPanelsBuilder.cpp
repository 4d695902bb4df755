#include "scenes/ui/LevelEndPanelsBuilder.h"

#include <string>

#include "scenes/ui/Icons.h"
#include "scenes/ui/MultiplierDial.h"
#include "scenes/ui/UiFactory.h"
#include "foundation/ClickSound.h"
#include "main_mode/CashMultiplier.h"
#include "main_mode/LevelEndRewards.h"
#include "main_mode/LevelEndScript.h"
#include "main_mode/RewardPiece.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {

using UiFactory::Place;
constexpr eng::Color kDarkPill = eng::Color::Rgb(0x141033, 220);
// The vertical offsets below are fitted to this height of 800: rewards take 200 to 360, the bonus
// row 370 to 418 and the arrow view 428 to 798. Making one block taller means moving those under
// it.
constexpr eng::Vec2 kBodySize{480, 800};

// The corner radius is half the height, which gives fully round ends: a pill 48 tall gets a radius
// of 24. It is worked out once, so a later change of size needs a new radius.
eng::UiImage& Pill(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place, eng::Color c) {
    auto& pill = UiFactory::Image(scene, parent, name, place, c);
    pill.cornerRadius = place.size.y * 0.5f;
    pill.outlineWidth = 3;
    return pill;
}

// The image has a clear colour and no shape of its own, so what shows is what the draw function
// paints into its rectangle.
eng::UiImage& Icon(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place,
                   Icons::Draw draw) {
    auto& icon = UiFactory::Image(scene, parent, name, place, {0, 0, 0, 0});
    icon.shape = eng::UiImage::Shape::None;
    icon.customDraw = std::move(draw);
    return icon;
}

// One reward: a dark tile with the icon, the amount and a hidden bonus badge.
RewardPiece& Piece(eng::Scene& scene, eng::Object& row, const std::string& name, const Place& place,
                   Icons::Draw icon, float appearDelay) {
    // The component goes on this outer node and not on the tile, so that moving or scaling
    // rewardParent takes tile, icon, amount and badge along.
    eng::Object& parent = UiFactory::Node(scene, row, name, place);
    auto& tile = UiFactory::Image(scene, parent, name + "Tile", {{0.5f, 0.5f}, place.size, {}}, kDarkPill);
    tile.outlineWidth = 3;
    tile.bevel = 6;
    Icon(scene, parent, name + "Icon", {{0.5f, 0}, {70, 70}, {0, 14}}, std::move(icon));
    auto& amount = UiFactory::Text(scene, parent, name + "Text", "0", {{0.5f, 1}, {place.size.x - 12, 52}, {0, -12}}, 40);
    eng::UiStyle::Number(amount, 40);
    // The badge starts 18 above the tile's top edge, so about half of its 34 height sticks out.
    auto& badge = Pill(scene, parent, name + "Bonus", {{0.5f, 0}, {150, 34}, {0, -18}}, eng::UiStyle::kRed);
    auto& label = UiFactory::Text(scene, badge.object(), name + "BonusText", "", {{0.5f, 0.5f}, {144, 30}, {}}, 20);
    badge.object().SetActive(false);

    auto& piece = parent.AddComponent<RewardPiece>();
    piece.rewardParent = &parent;
    piece.tweenAnimation.delay = appearDelay;
    piece.counter = &amount;
    // The label sits inside the hidden badge. Setting its text alone shows nothing; the badge
    // object must be switched on as well.
    piece.multiplierText = &label;
    return piece;
}

// What the result pays: a loss pays no gems, so its panel shows none.
LevelEndRewards& Rewards(eng::Scene& scene, eng::Object& body, bool win) {
    // The row is 450 wide, and the piece sizes below are chosen to fit that width with gaps
    // between them.
    eng::Object& row = UiFactory::Node(scene, body, "rewards", {{0.5f, 0}, {450, 160}, {0, 200}});
    auto& rewards = row.AddComponent<LevelEndRewards>();
    // On a loss two wide pieces share the row: 215 + 215 leaves a gap of 20. The gems pointer is
    // not set on this path, so code using these rewards must cope without a gem piece.
    if (!win) {
        rewards.coins = &Piece(scene, row, "levelEndCoin", {{0, 0}, {215, 160}, {}}, Icons::Coin(), 0.05f);
        rewards.scraps = &Piece(scene, row, "levelEndScrap", {{1, 0}, {215, 160}, {}}, Icons::Scrap(), 0.15f);
        return rewards;
    }
    // The coin piece covers x 0 to 200 and the scrap piece 340 to 450. The gem piece is centred at
    // 225 and pushed right by 45, so it covers 215 to 325 and leaves a gap of 15 on both sides.
    // The delays rise by 0.1 to make the pieces appear one after another.
    rewards.coins = &Piece(scene, row, "levelEndCoin", {{0, 0}, {200, 160}, {}}, Icons::Coin(), 0.05f);
    rewards.gems = &Piece(scene, row, "levelEndGem", {{0.5f, 0}, {110, 160}, {45, 0}}, Icons::Gem(), 0.15f);
    rewards.scraps = &Piece(scene, row, "levelEndScrap", {{1, 0}, {110, 160}, {}}, Icons::Scrap(), 0.25f);
    return rewards;
}

// Fits between the title, which ends at 106, and the rewards at 200. It starts hidden with no
// text, so both the text and the object have to be set before a boss is announced. The lose panel
// never calls this, which leaves its script without these two pointers.
void BossNotice(eng::Scene& scene, eng::Object& body, LevelEndScript& script) {
    auto& notice = Pill(scene, body, "subPannel", {{0.5f, 0}, {440, 64}, {0, 112}}, eng::UiStyle::kRed);
    notice.bevel = 6;
    auto& text = UiFactory::Text(scene, notice.object(), "bossFightTxt", "", {{0.5f, 0.5f}, {420, 60}, {}}, 36);
    eng::UiStyle::Number(text, 36);
    notice.object().SetActive(false);
    script.subPannel = &notice.object();
    script.bossFightTxt = &text;
}

void BonusScrap(eng::Scene& scene, eng::Object& body, LevelEndScript& script) {
    // Label and amount in their own columns: a bonus of three digits still
    // leaves a gap between them.
    auto& row = Pill(scene, body, "bonusScrap", {{0.5f, 0}, {340, 48}, {0, 370}}, kDarkPill);
    Icon(scene, row.object(), "bonusScrapIcon", {{0, 0.5f}, {52, 52}, {-6, 0}}, Icons::Scrap());
    // The label column runs from x 52 to 222 and the amount column from 228 to 324. Left and right
    // alignment keep the two apart whatever the number of digits, as long as each stays in its
    // column.
    auto& label = UiFactory::Text(scene, row.object(), "bonusScrapLabel", "LEVEL BONUS", {{0, 0.5f}, {170, 40}, {52, 0}}, 24);
    label.color = eng::UiStyle::kGold;
    label.alignment = {eng::HAlign::Left, eng::VAlign::Middle};
    auto& amount = UiFactory::Text(scene, row.object(), "bonusScrapCount", "0", {{1, 0.5f}, {96, 44}, {-16, 0}}, 30);
    amount.alignment = {eng::HAlign::Right, eng::VAlign::Middle};
    eng::UiStyle::Number(amount, 30);
    script.bonusScrapCount = &amount;
}

// The claim control: ad icon, caption, multiplied amount and the multiple.
eng::UiButton& ClaimButton(eng::Scene& scene, eng::Object& arrow, CashMultiplier& multiplier) {
    // The button gets an empty caption because its face carries separate texts for caption, amount
    // and multiple, which CashMultiplier can change one by one.
    eng::UiButton& button = UiFactory::Button(scene, arrow, "coinMultiplierButton", "",
                                              {{0.5f, 0}, {400, 100}, {0, 210}}, eng::UiStyle::kGreen);
    eng::Object& face = button.object();
    auto& ad = Pill(scene, face, "adIcon", {{0, 0.5f}, {64, 44}, {18, 0}}, eng::UiStyle::kOrange);
    // Draws a play triangle pointing right. It is sized from the height alone, so a wider pill
    // does not stretch it: at 44 tall, s is about 11.4 and the triangle about 19 wide.
    ad.customDraw = [](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = r.h * 0.26f;
        const std::vector<eng::Vec2> play{{c.x - s * 0.7f, c.y - s}, {c.x + s, c.y}, {c.x - s * 0.7f, c.y + s}};
        p.FillPolygon(play, eng::Color::Rgb(0xFFFFFF));
    };
    auto& caption = UiFactory::Text(scene, face, "lcGetRewardTxt", "CLAIM", {{0.42f, 0}, {180, 44}, {0, 8}}, 32);
    eng::UiStyle::Number(caption, 32);
    // Icon and amount share this node so that they can be moved or hidden together. In its width
    // of 200 the icon takes 0 to 40 and the amount 50 to 200.
    eng::Object& coinParent = UiFactory::Node(scene, face, "coinParent", {{0.42f, 1}, {200, 48}, {0, -10}});
    Icon(scene, coinParent, "lcCoinIcon", {{0, 0.5f}, {40, 40}, {}}, Icons::Coin());
    auto& amount = UiFactory::Text(scene, coinParent, "lcGetRewardCashTxt", "0", {{1, 0.5f}, {150, 44}, {}}, 32);
    eng::UiStyle::Number(amount, 32);
    // Set after the Number styling, so that the gold stays whatever colour that call may apply.
    amount.color = eng::UiStyle::kGold;
    auto& multipleBadge = Pill(scene, face, "lcRewardCashBtnImg", {{1, 0.5f}, {96, 70}, {-12, 0}}, eng::UiStyle::kGold);
    auto& multiple = UiFactory::Text(scene, multipleBadge.object(), "lcMultipleTxt", "x2", {{0.5f, 0.5f}, {90, 64}, {}}, 42);
    eng::UiStyle::Number(multiple, 42);
    button.object().AddComponent<ClickSound>().Click = true;

    multiplier.coinMultiplierButton = &button;
    multiplier.lcGetRewardTxt = &caption;
    multiplier.lcGetRewardCashTxt = &amount;
    multiplier.lcMultipleTxt = &multiple;
    multiplier.lcRewardCashBtnImg = &multipleBadge.object();
    multiplier.coinParent = &coinParent;
    multiplier.adIcon = &ad.object();
    return button;
}

// The arrow view: dial, claim and decline. Hidden until the coins are counted.
void ArrowView(eng::Scene& scene, eng::Object& body, LevelEndScript& script, RewardPiece& coins) {
    eng::Object& arrow = UiFactory::Node(scene, body, "Arrow", {{0.5f, 0}, {460, 370}, {0, 428}});
    auto& multiplier = arrow.AddComponent<CashMultiplier>();
    auto [dial, pivot] = MultiplierDial::Add(scene, arrow, {{0.5f, 0}, {420, 204}, {}});

    // Must come before the listeners below: it fills multiplier.coinMultiplierButton, which is
    // dereferenced to attach the claim action.
    ClaimButton(scene, arrow, multiplier);
    eng::UiButton& decline =
        UiFactory::Button(scene, arrow, "noThanksButton", "NO THANKS", {{0.5f, 0}, {240, 50}, {0, 318}},
                          eng::Color::Rgb(0x6A6488), 26);
    decline.object().AddComponent<ClickSound>().Click = true;

    multiplier.arrowAnchor = &pivot;
    multiplier.startRotBtnImg = &dial;
    multiplier.noThanksButton = &decline;
    // This is the same text object as the coin piece's counter, not a copy. What CashMultiplier
    // writes to it shows up in the coin tile, so two components share one label.
    multiplier.FinalRewardCashTxt = coins.counter;
    multiplier.levelEndScript = &script;
    // Declining continues the level with the reward as counted.
    multiplier.coinMultiplierButton->AddListener([&multiplier] { multiplier.GetLvlCompleteRewardCash(); });
    // The local name multiplier is itself a reference, so the capture binds to the component and
    // stays valid after this function returns. The component sits on the arrow object, the parent
    // of both buttons.
    decline.AddListener([&multiplier] {
        multiplier.NoThanksClicked();
        multiplier.DelayInNext();
    });
    arrow.SetActive(false);
    script.Arrow = &arrow;
    script.cashMultiplier = &multiplier;
}

// Both panels use the same child names, such as "levelEndCoin" and "Arrow", so a search by name
// has to start from one panel. Only the root, dimmer and title names carry the panel's name.
LevelEndScript& Panel(eng::Scene& scene, eng::Object& canvas, const std::string& name, bool win) {
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, name, name + "Dimmer", kBodySize);
    // ModalPanel returns the inner body. Its parent is the root, which has to be the object
    // switched on and off, since the dimmer would otherwise stay behind.
    eng::Object& root = *body.parent();
    auto& script = root.AddComponent<LevelEndScript>();
    script.win = win;
    script.panel = &root;
    script.panelBody = &body;
    // The dimmer lives inside the root, so it shows and hides with it.
    script.dimmer = nullptr;

    auto& title = UiFactory::Text(scene, body, name + "Title", win ? "VICTORY!" : "DEFEAT", {{0.5f, 0}, {420, 80}, {0, 26}}, 64);
    eng::UiStyle::Number(title, 64);
    title.color = win ? eng::UiStyle::kGold : eng::UiStyle::kRed;
    if (win) BossNotice(scene, body, script);
    LevelEndRewards& rewards = Rewards(scene, body, win);
    script.endRewards = &rewards;
    if (win) BonusScrap(scene, body, script);
    // Dereferencing coins is fine here because both branches of Rewards set it.
    ArrowView(scene, body, script, *rewards.coins);
    return script;
}

}  // namespace

// The returned pointers do not own anything: the components belong to objects in the scene and are
// valid only as long as those exist.
LevelEndPanelsBuilder::Panels LevelEndPanelsBuilder::Build(eng::Scene& scene, eng::Object& canvas) {
    Panels panels;
    panels.win = &Panel(scene, canvas, "WinPanel", true);
    panels.lose = &Panel(scene, canvas, "LosePanel", false);
    return panels;
}
