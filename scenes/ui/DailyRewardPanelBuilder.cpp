/*
 * Builds the daily reward pop-up once, as a tree of images, texts and buttons, and records the
 * parts that change later in a DailyRewardPanel component on the panel's root. Day lays out one
 * tile and returns pointers to its root, frame and tick, which Build collects in catalogue order.
 * Presses do not go through the panel: the button listeners look up DailyRewardsManager when they
 * run. The root is also listed with the UIManager among the screens that block the board.
 */
#include "scenes/ui/DailyRewardPanelBuilder.h"

#include <string>

#include "content/DailyRewardCatalog.h"
#include "foundation/ClickSound.h"
#include "foundation/Extension.h"
#include "main_mode/UIManager.h"
#include "meta/DailyRewardPanel.h"
#include "meta/DailyRewardsManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"

namespace {

// Four tiles and three gaps take 4 * 100 + 3 * 12 = 436, which fits the 500 wide panel.
constexpr int kPerRow = 4;
constexpr float kDayW = 100, kDayH = 120, kGap = 12;

// Draws a white check mark of two strokes that meet at the low point, on a green disc. The disc's
// radius comes from the width alone, so the rectangle should be square.
void Tick(eng::Painter& p, eng::Rect r) {
    p.FillCircle({r.x + r.w / 2, r.y + r.h / 2}, r.w / 2, eng::UiStyle::kGreen);
    p.Line({r.x + r.w * 0.25f, r.y + r.h * 0.52f}, {r.x + r.w * 0.43f, r.y + r.h * 0.72f}, 5, eng::Color::Rgb(0xffffff));
    p.Line({r.x + r.w * 0.43f, r.y + r.h * 0.72f}, {r.x + r.w * 0.76f, r.y + r.h * 0.3f}, 5, eng::Color::Rgb(0xffffff));
}

// Draws an arrow pointing up, from its tip round the outline and back. The head takes the upper
// 55% of the height and the shaft the middle 36% of the width.
void Upward(eng::Painter& p, eng::Rect r) {
    const eng::Vec2 pts[] = {{r.x + r.w / 2, r.y}, {r.x + r.w, r.y + r.h * 0.55f}, {r.x + r.w * 0.68f, r.y + r.h * 0.55f},
                             {r.x + r.w * 0.68f, r.y + r.h}, {r.x + r.w * 0.32f, r.y + r.h}, {r.x + r.w * 0.32f, r.y + r.h * 0.55f},
                             {r.x, r.y + r.h * 0.55f}};
    p.FillPolygon(pts, eng::UiStyle::kGreen);
}

DailyRewardPanel::Day Day(eng::Scene& scene, eng::Object& body, size_t index, const DailyRewardDay& reward) {
    const std::string name = "dailyDay" + std::to_string(index);
    const int row = static_cast<int>(index) / kPerRow, col = static_cast<int>(index) % kPerRow;
    // The second row is centred as a row of three, which holds only because Build stops at seven
    // days. Index 0 gives x = (0 - 1.5) * 112 = -168 and y = 150; index 5 is row 1, column 1, so x
    // = 0 and y = 150 + 132 = 282.
    const int inRow = row == 0 ? kPerRow : 3;
    const float x = (static_cast<float>(col) - (inRow - 1) / 2.0f) * (kDayW + kGap);
    const float y = 150 + static_cast<float>(row) * (kDayH + kGap);
    eng::UiImage& tile = UiFactory::Image(scene, body, name, {{0.5f, 0}, {kDayW, kDayH}, {x, y}}, eng::Color::Rgb(0x3b2f6e));
    eng::Object& o = tile.object();
    UiFactory::Text(scene, o, name + "Label", "DAY " + std::to_string(index + 1), {{0.5f, 0}, {90, 24}, {0, 6}}, 18);
    auto& icon = UiFactory::Image(scene, o, name + "Icon", {{0.5f, 0.5f}, {44, 44}, {0, 2}}, eng::UiStyle::kGold);
    icon.shape = eng::UiImage::Shape::None;
    const bool upgrade = reward.itemType == DailyRewardItemType::upgrade;
    // Only an upgrade gets the arrow. Any other type shows the coin, and one that is not coins
    // either has an empty amount below it.
    icon.customDraw = upgrade ? Icons::Draw(&Upward) : Icons::Coin();
    const std::string amount = upgrade ? "+1 LEVEL"
                               : reward.itemType == DailyRewardItemType::coins
                                   ? Extension::FormatFloatWithPrefix(reward.balanceRewards, true, true)
                                   : "";
    UiFactory::Text(scene, o, name + "Text", amount, {{0.5f, 1}, {94, 26}, {0, -6}}, 19);
    DailyRewardPanel::Day day;
    day.root = &o;
    // The frame is 10 larger than the tile each way, so it stands out 5 on every side. With gaps
    // of 12, two neighbouring frames would still be 2 apart.
    eng::Object& frame = UiFactory::Node(scene, o, name + "Frame", {{0.5f, 0.5f}, {kDayW + 10, kDayH + 10}, {}});
    auto& frameImage = frame.AddComponent<eng::UiImage>(eng::UiStyle::kGold);
    frameImage.shape = eng::UiImage::Shape::None;
    frameImage.raycastTarget = false;
    frameImage.customDraw = [](eng::Painter& p, eng::Rect r) { p.StrokeRoundedRect(r, 12, 5, eng::UiStyle::kGold); };
    day.selectedFrame = &frame;
    auto& tick = UiFactory::Image(scene, o, name + "Tick", {{1, 0}, {40, 40}, {6, -6}}, eng::UiStyle::kGreen);
    tick.shape = eng::UiImage::Shape::None;
    tick.customDraw = &Tick;
    tick.raycastTarget = false;
    day.clearedIcon = &tick.object();
    // Frame and tick start hidden; the returned Day holds the pointers through which they can be
    // shown.
    frame.SetActive(false);
    tick.object().SetActive(false);
    return day;
}

}  // namespace

void DailyRewardPanelBuilder::Build(eng::Scene& scene, eng::Object& popups, UIManager& ui) {
    eng::Object& body = UiFactory::ModalPanel(scene, popups, "DailyRewardPanel", "dailyDimmer", {500, 560});
    // ModalPanel hands back the inner body. The component goes on its parent, so that view.panel
    // names the whole pop-up and not just its contents.
    eng::Object& root = *body.parent();
    auto& view = root.AddComponent<DailyRewardPanel>();
    view.panel = &root;
    auto& title = UiFactory::Text(scene, body, "dailyTitle", "DAILY REWARDS", {{0.5f, 0}, {400, 60}, {0, 22}}, 38);
    eng::UiStyle::Number(title, 40);
    view.rewardText = &UiFactory::Text(scene, body, "dailyRewardText", "YOUR REWARD", {{0.5f, 0}, {420, 44}, {0, 88}}, 26);
    const auto& days = DailyRewardCatalog::Shipped().days();
    // A shorter catalogue simply gives fewer tiles. An eighth day would land in row 1, column 3 at
    // x = (3 - 1) * 112 = 224, and its right edge at 274 would pass the panel's half width of 250.
    for (size_t i = 0; i < days.size() && i < 7; ++i) view.items.push_back(Day(scene, body, i, days[i]));
    // All three buttons get the same rectangle at the foot of the panel, so they overlap whenever
    // more than one is active. The view keeps a pointer to each one's object for switching them.
    auto button = [&](const std::string& name, const std::string& label, eng::Color face) -> eng::UiButton& {
        eng::UiButton& b = UiFactory::Button(scene, body, name, label, {{0.5f, 1}, {220, 72}, {0, -28}}, face, 30);
        b.object().AddComponent<ClickSound>();
        return b;
    };
    eng::UiButton& claim = button("DailyClaimButton", "CLAIM", eng::UiStyle::kGreen);
    eng::UiButton& ret = button("DailyReturnButton", "LATER", eng::UiStyle::kBlue);
    eng::UiButton& close = button("DailyCloseButton", "CONTINUE", eng::UiStyle::kOrange);
    view.claimButton = &claim.object();
    view.returnButton = &ret.object();
    view.closeButton = &close.object();
    // The manager is looked up at each press instead of being captured, so a press with no manager
    // does nothing and no stale pointer is kept.
    claim.AddListener([] {
        if (auto* m = DailyRewardsManager::instance()) m->ClaimButtonPressed();
    });
    // LATER and CONTINUE differ only in face and label: both run the same manager call.
    for (eng::UiButton* b : {&ret, &close})
        b->AddListener([] {
            if (auto* m = DailyRewardsManager::instance()) m->ReturnButtonPressed();
        });
    ui.boardBlockingScreens.push_back(&root);
}
