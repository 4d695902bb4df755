/*
 * Creates the main scene's backdrops and its win confetti, and hands both to GameManager. The
 * backdrops go into its backgrounds list in palette order, with the first one active. The confetti
 * is one full-screen image whose drawing depends on the time since the last start; the
 * playConfetti callback only stores that time.
 */
#include "scenes/ui/SceneDressingBuilder.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "scenes/ui/UiFactory.h"
#include "main_mode/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/render/Visual.h"
#include "platform/ui/UiImage.h"

namespace {

struct Palette {
    eng::Color top, bottom, dots;
};
// One backdrop per ten levels: dusk, ocean, jungle, lava, candy.
constexpr std::array<Palette, 5> kPalettes{{
    {eng::Color::Rgb(0x3B1C7A), eng::Color::Rgb(0x120A2E), eng::Color::Rgb(0x9F7BFF)},
    {eng::Color::Rgb(0x0E4C8A), eng::Color::Rgb(0x061A33), eng::Color::Rgb(0x5CE1FF)},
    {eng::Color::Rgb(0x1F6B3A), eng::Color::Rgb(0x0A2414), eng::Color::Rgb(0x9CFF7A)},
    {eng::Color::Rgb(0x8A2414), eng::Color::Rgb(0x2A0A06), eng::Color::Rgb(0xFFB347)},
    {eng::Color::Rgb(0x9C2A7A), eng::Color::Rgb(0x2E0A24), eng::Color::Rgb(0xFF9BE0)},
}};

// A full-screen gradient with soft bokeh dots, drawn first of the floor band
// (it stands far behind the arena).
class Backdrop : public eng::Visual {
public:
    // Set once by the builder; Draw reads nothing else that could change.
    Palette palette{};
    void Draw(const eng::WorldPainter& wp) override {
        eng::Painter& p = wp.painter();
        p.FillRectGradient({0, 0, 540, 960}, palette.top, palette.bottom);
        for (int i = 0; i < 18; ++i) {
            // Index times a constant, wrapped to the screen, scatters the dots without random
            // numbers, so each frame is the same. Dot 5 lands at x = 687.5 - 540 = 147.5 and y =
            // 1056.5 - 960 = 96.5.
            const float x = std::fmod(static_cast<float>(i) * 137.5f, 540.0f);
            const float y = std::fmod(static_cast<float>(i) * 211.3f, 960.0f);
            const float r = 10.0f + static_cast<float>(i % 5) * 9.0f;
            // Alpha cycles through 18, 28 and 38, which keeps the dots faint.
            p.FillCircle({x, y}, r, palette.dots.WithAlpha(static_cast<uint8_t>(18 + (i % 3) * 10)));
        }
    }
};

// Confetti: pieces fall from above the screen for a few seconds of game time
// after each start. Positions follow from the time alone.
constexpr int kPieces = 70;
constexpr double kConfettiSeconds = 3.0;
constexpr std::array<eng::Color, 5> kConfettiColors{eng::Color::Rgb(0xFFD23F), eng::Color::Rgb(0xFF4D5E),
                                                    eng::Color::Rgb(0x4CD964), eng::Color::Rgb(0x3FA9F5),
                                                    eng::Color::Rgb(0xFF9BE0)};

// Keeps no state per piece: place, speed and size follow from the index and the age in seconds.
void DrawConfetti(eng::Painter& p, eng::Rect r, double age) {
    // The age alone ends the effect, so pieces still on the screen then disappear together.
    if (age < 0 || age > kConfettiSeconds) return;
    const auto t = static_cast<float>(age);
    for (int i = 0; i < kPieces; ++i) {
        const float fi = static_cast<float>(i);
        const float x0 = std::fmod(fi * 97.13f, r.w);
        const float speed = 260.0f + std::fmod(fi * 53.7f, 220.0f);
        // Pieces start 40 to 340 units above the top and fall at 260 to 480 units a second, so
        // they arrive spread out. Piece 0 starts at -40 and is at 220 after one second.
        const float y = r.y - 40.0f - std::fmod(fi * 71.9f, 300.0f) + speed * t;
        const float x = r.x + x0 + std::sin(t * 3.0f + fi) * 24.0f;
        const float w = 8.0f + std::fmod(fi, 3.0f) * 3.0f;
        // The height swings between 40% and 100% of the width, which looks like a tumbling piece
        // of paper.
        const float h = w * (0.4f + 0.6f * std::fabs(std::sin(t * 6.0f + fi * 0.7f)));
        p.FillRect({x - w / 2, y - h / 2, w, h}, kConfettiColors[static_cast<size_t>(i) % kConfettiColors.size()]);
    }
}

}  // namespace

void SceneDressingBuilder::Build(eng::Scene& scene, eng::Object& popupCanvas, GameManager& gm) {
    for (size_t i = 0; i < kPalettes.size(); ++i) {
        eng::Object& bg = scene.CreateObject("background" + std::to_string(i));
        bg.transform.SetPosition({0, -1, 80});  // far behind the arena
        auto& look = bg.AddComponent<Backdrop>();
        look.order = eng::Visual::Floor;
        // Caching works because the drawing does not depend on time.
        look.cacheable = true;
        look.screenSpace = true;
        look.palette = kPalettes[i];
        // One backdrop is active at the start, so they do not paint over each other.
        bg.SetActive(i == 0);
        gm.backgrounds.push_back(&bg);
    }

    auto& confetti = UiFactory::Image(scene, popupCanvas, "confetti", {{0.5f, 0.5f}, {540, 960}, {}}, {0, 0, 0, 0});
    confetti.shape = eng::UiImage::Shape::None;
    // The image covers the whole screen and would otherwise catch touches meant for the popups.
    confetti.raycastTarget = false;
    // Shared by the two closures below, which outlive this call. The start far in the past makes
    // the age huge, so nothing is drawn before the first play; zero would show confetti in the
    // first three seconds of game time.
    auto startedAt = std::make_shared<double>(-1e9);
    confetti.customDraw = [startedAt](eng::Painter& p, eng::Rect r) {
        DrawConfetti(p, r, eng::Engine::Current().time.time - *startedAt);
    };
    // Uses the same clock as the drawing, which the age needs. A second call while pieces fall
    // restarts the effect.
    gm.playConfetti = [startedAt] { *startedAt = eng::Engine::Current().time.time; };
}
