/*
 * Builds the boss and hard level announcements from one shared routine, with a small Look record
 * supplying what differs. Each panel gets a banner, a drawn emblem, a subtitle and a skip button,
 * plus a list of named animations that its LevelStartPanel plays on opening or on a skip. Build
 * stores both panels in the UIManager first and then registers their roots as screens that block
 * the board.
 */
#include "scenes/ui/LevelStartPanelsBuilder.h"

#include <string>
#include <vector>

#include "scenes/ui/UiFactory.h"
#include "foundation/ClickSound.h"
#include "main_mode/LevelStartPanel.h"
#include "main_mode/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {

// The name does more than label the root: it prefixes the child names and animation ids and
// decides the skip button's name, so it must differ between panels. The pointers refer to string
// literals, which live for the whole run.
struct Look {
    const char* name;
    const char* title;
    const char* subtitle;
    eng::Color accent;
};

// A big horned skull badge on a burst of rays.
void DrawEmblem(eng::Painter& p, eng::Rect r, eng::Color accent) {
    const eng::Vec2 c = r.Center();
    // All sizes scale with half the shorter side, so the emblem stays round in any rectangle; at
    // 230 by 230, s is 115.
    const float s = std::min(r.w, r.h) * 0.5f;
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart. Each is 0.16 radians wide, about 9 degrees, which
        // leaves about 21 degrees open between neighbours.
        const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
        const float b = a + 0.16f;
        const std::vector<eng::Vec2> ray{c, {c.x + std::cos(a) * s, c.y + std::sin(a) * s},
                                         {c.x + std::cos(b) * s, c.y + std::sin(b) * s}};
        p.FillPolygon(ray, accent.WithAlpha(90));
    }
    const eng::Color ink = eng::UiStyle::kInk;
    // Later fills cover earlier ones, so the order matters: the ink disc hides the inner ends of
    // the rays, and the smaller accent disc leaves a ring of 0.08 s, about 9 units at s = 115.
    p.FillCircle(c, s * 0.62f, ink);
    p.FillCircle(c, s * 0.54f, accent);
    const std::vector<eng::Vec2> hornL{{c.x - s * 0.5f, c.y - s * 0.2f}, {c.x - s * 0.85f, c.y - s * 0.8f},
                                       {c.x - s * 0.2f, c.y - s * 0.45f}};
    // Mirror image of hornL about the centre; change both together.
    const std::vector<eng::Vec2> hornR{{c.x + s * 0.5f, c.y - s * 0.2f}, {c.x + s * 0.85f, c.y - s * 0.8f},
                                       {c.x + s * 0.2f, c.y - s * 0.45f}};
    p.FillPolygon(hornL, ink);
    p.FillPolygon(hornR, ink);
    const eng::Color bone = eng::Color::Rgb(0xFFF6E5);
    p.FillCircle({c.x, c.y - s * 0.06f}, s * 0.32f, bone);
    p.FillRoundedRect({c.x - s * 0.2f, c.y + s * 0.12f, s * 0.4f, s * 0.22f}, s * 0.05f, bone);
    p.FillCircle({c.x - s * 0.12f, c.y - s * 0.06f}, s * 0.09f, ink);
    p.FillCircle({c.x + s * 0.12f, c.y - s * 0.06f}, s * 0.09f, ink);
}

LevelStartPanel& Panel(eng::Scene& scene, eng::Object& canvas, const Look& look) {
    const std::string name = look.name;
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, name, name + "Dimmer", {460, 520});
    eng::Object& root = *body.parent();
    auto& panel = root.AddComponent<LevelStartPanel>();
    panel.panel = &root;

    // The banner is 500 wide on a body of 460 and starts 30 above it, so it hangs over by 20 on
    // each side. It takes no touches.
    auto& banner = UiFactory::Image(scene, body, name + "Banner", {{0.5f, 0}, {500, 96}, {0, -30}}, look.accent);
    banner.outlineWidth = 4;
    banner.bevel = 8;
    banner.gloss = true;
    banner.raycastTarget = false;
    auto& title = UiFactory::Text(scene, banner.object(), name + "Title", look.title, {{0.5f, 0.5f}, {480, 80}, {0, -4}}, 60);
    eng::UiStyle::Number(title, 60);
    auto& emblem = UiFactory::Image(scene, body, name + "Emblem", {{0.5f, 0}, {230, 230}, {0, 90}}, {0, 0, 0, 0});
    emblem.shape = eng::UiImage::Shape::None;
    emblem.raycastTarget = false;
    // The accent is copied into the closure. The Look is a temporary in Build and is gone by the
    // time the emblem is painted.
    emblem.customDraw = [accent = look.accent](eng::Painter& p, eng::Rect r) { DrawEmblem(p, r, accent); };
    auto& subtitle = UiFactory::Text(scene, body, name + "Subtitle", look.subtitle, {{0.5f, 0}, {420, 50}, {0, 330}}, 32);
    eng::UiStyle::Number(subtitle, 32);
    subtitle.color = eng::UiStyle::kGold;

    // Any name other than "BossLevelPanel" gets the hard level's button name, so a third kind of
    // panel would need a case of its own here.
    eng::UiButton& skip = UiFactory::Button(scene, body, name == "BossLevelPanel" ? "BossLevelSkipButton" : "HardLevelSkipButton",
                                            "LET'S GO!", {{0.5f, 1}, {280, 96}, {0, -30}}, eng::UiStyle::kGreen, 40);
    skip.object().AddComponent<ClickSound>().Click = true;
    skip.AddListener([&panel] { panel.SkipPanelButtonPressed(); });
    panel.skipButton = &skip;

    // Starts with the panel: the emblem throbs. Starts with a skip: the
    // body shrinks away.
    auto* emblemRect = emblem.object().GetComponent<eng::RectTransform>();
    auto* bodyRect = body.GetComponent<eng::RectTransform>();
    // The ids carry the panel's name, so stopping one panel's tween by id leaves the other panel
    // alone.
    const std::string pulseId = name + "Pulse", exitId = name + "Exit";
    // The closures copy the rect pointers and ids, since these locals end with this function. The
    // scale is reset to 1 first, so a replay does not start from wherever an earlier pulse
    // stopped. The emblem then swings between 1 and 1.12, 0.45 each way, without end until the
    // tween is stopped.
    panel.animations.push_back({pulseId, true, [emblemRect, pulseId] {
                                    emblemRect->localScale = 1;
                                    eng::TweenScale(*emblemRect, 1.12f, 0.45f)
                                        .SetLoops(-1, eng::LoopType::Yoyo)
                                        .SetEase(eng::Ease::InOutSine)
                                        .SetId(pulseId);
                                }});
    panel.animations.push_back({pulseId + "In", true, [bodyRect] { eng::ScaleIn(*bodyRect); }});
    // InBack swells the body slightly before it shrinks. It ends at scale 0, so a later opening
    // depends on the "In" entry to bring the body back.
    panel.animations.push_back(
        {exitId, false, [bodyRect, exitId] { eng::TweenScale(*bodyRect, 0, 0.25f).SetEase(eng::Ease::InBack).SetId(exitId); }});
    return panel;
}

}  // namespace

void LevelStartPanelsBuilder::Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui) {
    ui.bossLevelStartPanel = &Panel(scene, canvas, {"BossLevelPanel", "BOSS LEVEL!", "Coins x3 if you win!", eng::Color::Rgb(0xFF3B4E)});
    ui.hardLevelStartPanel = &Panel(scene, canvas, {"HardLevelPanel", "HARD LEVEL!", "Coins x2 if you win!", eng::UiStyle::kOrange});
    // Reads through the pointers set just above, so both panels must be built before they are
    // registered.
    ui.boardBlockingScreens.push_back(ui.bossLevelStartPanel->panel);
    ui.boardBlockingScreens.push_back(ui.hardLevelStartPanel->panel);
}
