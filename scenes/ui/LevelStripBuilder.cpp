/*
 * Builds the level strip under the HUD: a line, a glow, the node images and a number pill at
 * either end. Build prepares one drawing function for each pair of node kind and state and stores
 * them in a table on LevelProgressionUI, which also receives the images to use them on. Node makes
 * these functions, with FaceOf choosing the colour and Check or Skull adding the mark. The two
 * number texts go to the UIManager instead.
 */
#include "scenes/ui/LevelStripBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include "scenes/ui/UiFactory.h"
#include "main_mode/LevelProgressionUI.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {

using Kind = LevelProgressionUI::NodeKind;
using State = LevelProgressionUI::NodeState;
// Shared by the strip node, its line, the component and the number pills, so a change here keeps
// them all in step.
constexpr float kStripWidth = 360;
constexpr eng::Color kInk = eng::UiStyle::kInk;
constexpr eng::Color kDone = eng::Color::Rgb(0x4CD964);
constexpr eng::Color kLocked = eng::Color::Rgb(0x4A4270);

// Completed is tested first, so a beaten boss turns the same green as any other node. Upcoming
// boss and hard nodes are mixed 45 percent towards their bright colour to stay recognisable: for
// the boss, red goes from 74 towards 255 and lands at about 155. Upcoming normal nodes use the
// plain locked colour.
eng::Color FaceOf(Kind kind, State state) {
    if (state == State::completed) return kDone;
    const eng::Color bright = kind == Kind::boss   ? eng::Color::Rgb(0xFF3B4E)
                              : kind == Kind::hard ? eng::UiStyle::kOrange
                                                   : eng::Color::Rgb(0xFFFFFF);
    if (state == State::current) return bright;
    return kind == Kind::normal ? kLocked : eng::Color::Lerp(kLocked, bright, 0.45f);
}

// Two strokes form the tick. They share the point at x - 0.1 s, y + 0.35 s, so an edit to that
// elbow must be made in both lines.
void Check(eng::Painter& p, eng::Vec2 c, float s) {
    p.Line({c.x - s * 0.45f, c.y}, {c.x - s * 0.1f, c.y + s * 0.35f}, s * 0.22f, eng::Color::Rgb(0xFFFFFF));
    p.Line({c.x - s * 0.1f, c.y + s * 0.35f}, {c.x + s * 0.5f, c.y - s * 0.35f}, s * 0.22f, eng::Color::Rgb(0xFFFFFF));
}

// A skull: the boss and hard nodes' mark.
void Skull(eng::Painter& p, eng::Vec2 c, float s, eng::Color ink) {
    // The caller picks the ink, which lets a locked node show a fainter skull; the eyes stay near
    // white on top of it.
    p.FillCircle({c.x, c.y - s * 0.1f}, s * 0.42f, ink);
    p.FillRoundedRect({c.x - s * 0.26f, c.y + s * 0.12f, s * 0.52f, s * 0.3f}, s * 0.08f, ink);
    const eng::Color hole = eng::Color::Rgb(0xFFFFFF, 230);
    p.FillCircle({c.x - s * 0.16f, c.y - s * 0.1f}, s * 0.11f, hole);
    p.FillCircle({c.x + s * 0.16f, c.y - s * 0.1f}, s * 0.11f, hole);
}

// Returns a function that keeps kind and state by value, so it can be stored and called long after
// this returns. All geometry comes from the rectangle passed at paint time; for a node of 45 by
// 50, s is 45.
LevelProgressionUI::Picture Node(Kind kind, State state) {
    return [kind, state](eng::Painter& p, eng::Rect r) {
        const eng::Vec2 c = r.Center();
        const float s = std::min(r.w, r.h);
        const eng::Color face = FaceOf(kind, state);
        if (kind == Kind::boss) {
            // A round badge with two horns.
            const std::vector<eng::Vec2> hornL{{r.x + r.w * 0.08f, r.y}, {r.x + r.w * 0.42f, r.y + r.h * 0.35f},
                                               {r.x + r.w * 0.16f, r.y + r.h * 0.5f}};
            const std::vector<eng::Vec2> hornR{{r.x + r.w * 0.92f, r.y}, {r.x + r.w * 0.84f, r.y + r.h * 0.5f},
                                               {r.x + r.w * 0.58f, r.y + r.h * 0.35f}};
            // The horns go first so that the badge disc covers their lower ends.
            p.FillPolygon(hornL, kInk);
            p.FillPolygon(hornR, kInk);
            // The disc is moved down by 8 percent of the height, 4 units at 50, to leave room for
            // the horns. Radii of 0.46 and 0.40 leave an ink rim of 0.06 s.
            p.FillCircle({c.x, c.y + r.h * 0.08f}, s * 0.46f, kInk);
            p.FillCircle({c.x, c.y + r.h * 0.08f}, s * 0.40f, face);
        } else if (kind == Kind::hard) {
            // A diamond drawn twice: at s = 45 the outer one reaches 22.5 from the centre and the
            // inner one 18.45, and the difference is the ink rim.
            const float h = s * 0.5f;
            const std::vector<eng::Vec2> outer{{c.x, c.y - h}, {c.x + h, c.y}, {c.x, c.y + h}, {c.x - h, c.y}};
            p.FillPolygon(outer, kInk);
            const float g = h * 0.82f;
            const std::vector<eng::Vec2> inner{{c.x, c.y - g}, {c.x + g, c.y}, {c.x, c.y + g}, {c.x - g, c.y}};
            p.FillPolygon(inner, face);
        } else {
            p.FillCircle(c, s * 0.48f, kInk);
            p.FillCircle(c, s * 0.38f, face);
        }
        // The mark follows the boss disc's lowered centre; with the plain centre it would sit too
        // high on the badge.
        const eng::Vec2 mark{c.x, kind == Kind::boss ? c.y + r.h * 0.08f : c.y};
        // A completed node gets the tick whatever its kind. Otherwise only boss and hard nodes
        // carry a skull, and a normal node stays blank.
        if (state == State::completed) Check(p, mark, s * 0.5f);
        else if (kind != Kind::normal) Skull(p, mark, s * 0.42f, state == State::current ? kInk : kInk.WithAlpha(150));
    };
}

eng::UiText& LevelNumber(eng::Scene& scene, eng::Object& strip, const char* name, float x, eng::Color pill) {
    auto& back = UiFactory::Image(scene, strip, std::string(name) + "Pill", {{0.5f, 0.5f}, {52, 52}, {x, 0}}, pill);
    // Half of the 52 size, which turns the square into a circle.
    back.cornerRadius = 26;
    back.outlineWidth = 3;
    back.raycastTarget = false;
    auto& text = UiFactory::Text(scene, back.object(), name, "1", {{0.5f, 0.5f}, {52, 48}, {}}, 30);
    eng::UiStyle::Number(text, 30);
    return text;
}

}  // namespace

void LevelStripBuilder::Build(eng::Scene& scene, eng::Object& hud, UIManager& ui) {
    eng::Object& strip = UiFactory::Node(scene, hud, "LevelProgressionUI", {{0.5f, 0}, {kStripWidth, 104}, {0, 158}});
    auto& line = UiFactory::Image(scene, strip, "levelStripLine", {{0.5f, 0.5f}, {kStripWidth - 30, 10}, {}}, kInk);
    line.raycastTarget = false;
    auto& strip_ = strip.AddComponent<LevelProgressionUI>();
    strip_.stripWidth = kStripWidth;
    // The table index is state * 3 + kind, so state 2 with kind 1 lands in slot 7. Readers must
    // use the same formula, and both enums must keep their values within 0 to 2.
    for (int st = 0; st < 3; ++st)
        for (int k = 0; k < 3; ++k)
            strip_.nodePictures[static_cast<size_t>(st * 3 + k)] = Node(static_cast<Kind>(k), static_cast<State>(st));
    auto& glow = UiFactory::Image(scene, strip, "selectedNodeGlow", {{0.5f, 0.5f}, {60, 60}, {}}, {255, 242, 168, 255});
    glow.shape = eng::UiImage::Shape::None;
    glow.raycastTarget = false;
    eng::UiImage* glowPtr = &glow;
    // Reads the colour through the pointer at every paint, so a change to glow.color shows without
    // a new closure. Four faint discs of 1, 0.84, 0.68 and 0.52 times the radius overlap, which
    // makes the glow strongest in the middle.
    glow.customDraw = [glowPtr](eng::Painter& p, eng::Rect r) {
        const eng::Color c = glowPtr->color;
        const float radius = std::min(r.w, r.h) * 0.5f;
        for (int i = 0; i < 4; ++i) p.FillCircle(r.Center(), radius * (1.0f - 0.16f * static_cast<float>(i)), c.WithAlpha(40));
    };
    strip_.selectedNodeGlow = &glow;
    // Every node starts at the strip's centre with nothing to draw. Spreading them over stripWidth
    // and giving each a picture is left to LevelProgressionUI.
    for (int n = 0; n < LevelProgressionUI::kNodes; ++n) {
        auto& node = UiFactory::Image(scene, strip, "levelNode" + std::to_string(n), {{0.5f, 0.5f}, {45, 50}, {}}, {0, 0, 0, 0});
        node.shape = eng::UiImage::Shape::None;
        node.raycastTarget = false;
        strip_.nodeImages[static_cast<size_t>(n)] = &node;
    }
    // The pills sit outside the strip: the centre is at -180 - 44 = -224, so the pill's inner edge
    // is at -198, 18 clear of the strip's end. The next level's pill mirrors this on the right.
    ui.currentLevelText = &LevelNumber(scene, strip, "currentLevelText", -kStripWidth / 2 - 44, eng::UiStyle::kBlue);
    ui.nextLevelText = &LevelNumber(scene, strip, "nextLevelText", kStripWidth / 2 + 44, kLocked);
}
