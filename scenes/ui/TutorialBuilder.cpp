/*
 * Builds the tutorial's masks, hands and texts, switches them off, and hands them to
 * TutorialManager and TutorialCanvas. Hands receive functions instead of fixed points, so a
 * target's position is worked out when it is asked for. The buttons in UIManager and the cards in
 * SkillCaster are read once during Build, so they must be in place before it runs. Wire comes
 * last, when the manager's fields are filled.
 */
#include "scenes/ui/TutorialBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "arena/EnvironmentManager.h"
#include "arena/SpawnPoint.h"
#include "foundation/CameraManager.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SkillCard.h"
#include "main_mode/SkillCaster.h"
#include "main_mode/UIManager.h"
#include "meta/TutorialCanvas.h"
#include "meta/TutorialHand.h"
#include "meta/TutorialManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/SkillIcons.h"
#include "scenes/ui/UiFactory.h"

namespace {

constexpr eng::Color kShade = eng::Color::Rgb(0x0b0a1a, 170);
constexpr eng::Vec2 kHandSize{70, 90};

// A null object, or one without a RectTransform, gives (270, 480), the middle of the 540 by 960
// area the masks use, so callers may pass a missing button.
eng::Vec2 CentreOf(const eng::Object* o) {
    const auto* rect = o ? o->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->WorldRect().Center() : eng::Vec2{270, 480};
}

// Darkens the screen but a circle round `target`: four bands round the
// circle's square, and each corner of the square filled up to the arc.
void DrawMask(eng::Painter& g, eng::Rect screen, eng::Vec2 c, float r) {
    // For a 540 by 960 screen, centre (270, 800) and radius 120, the top band is 680 tall, the
    // bottom one 40, and the side bands are 150 by 240. The bands meet without overlapping, which
    // matters because the shade is translucent and would darken twice. The circle's square must
    // lie within the screen, or a band's size turns negative.
    g.FillRect({screen.x, screen.y, screen.w, c.y - r - screen.y}, kShade);
    g.FillRect({screen.x, c.y + r, screen.w, screen.y + screen.h - c.y - r}, kShade);
    g.FillRect({screen.x, c.y - r, c.x - r - screen.x, 2 * r}, kShade);
    g.FillRect({c.x + r, c.y - r, screen.x + screen.w - c.x - r, 2 * r}, kShade);
    constexpr int kSteps = 10;
    for (int q = 0; q < 4; ++q) {
        // The corner must lie in the same quarter as the angles below: q = 0 covers 0 to 90
        // degrees, where both offsets are positive, q = 1 has x negative, q = 2 both, and q = 3 y.
        const eng::Vec2 corner{c.x + (q == 0 || q == 3 ? r : -r), c.y + (q < 2 ? r : -r)};
        for (int k = 0; k < kSteps; ++k) {
            // Each quarter is a fan of ten triangles, 9 degrees apiece, from the corner to the
            // arc. Neighbours share an edge, so no part is shaded twice.
            const float a0 = (90.0f * static_cast<float>(q) + 90.0f * static_cast<float>(k) / kSteps) * eng::kDeg2Rad;
            const float a1 = (90.0f * static_cast<float>(q) + 90.0f * static_cast<float>(k + 1) / kSteps) * eng::kDeg2Rad;
            const std::array<eng::Vec2, 3> tri{{corner, c + eng::Vec2{std::cos(a0), std::sin(a0)} * r,
                                                c + eng::Vec2{std::cos(a1), std::sin(a1)} * r}};
            g.FillPolygon(tri, kShade);
        }
    }
    // Painted last to cover the fan's straight edges. At radius 120 they stray less than half a
    // pixel from the true arc, well within the ring's width of 4.
    g.StrokeCircle(c, r, 4, eng::UiStyle::kGold);
}

// Makes a pointing hand that gets its place from the given functions. Without `to` it has a single
// target; with both, it has a start and an end. The functions are stored, so whatever they capture
// must outlive the hand.
eng::Object& Hand(eng::Scene& scene, eng::Object& parent, const char* name, std::function<eng::Vec2()> from,
                  std::function<eng::Vec2()> to = {}, bool listed = true) {
    auto& img = UiFactory::Image(scene, parent, name, {{0, 0}, kHandSize, {}}, {0, 0, 0, 0});
    img.shape = eng::UiImage::Shape::None;
    img.raycastTarget = false;
    img.customDraw = SkillIcons::Hand();
    // The picture has its fingertip at the top middle, so the pivot goes there too; with a centred
    // pivot the palm would cover the target.
    if (auto* rect = img.object().GetComponent<eng::RectTransform>()) rect->pivot = {0.5f, 0};
    if (listed) img.object().AddComponent<eng::UiPanel>();  // listed by name while it shows
    auto& motion = img.object().AddComponent<TutorialHand>();
    motion.from = std::move(from);
    motion.to = std::move(to);
    return img.object();
}

// A spinner's (or else a slot's) place on screen.
eng::Vec2 BoardPoint(size_t i) {
    // The view pose is fetched on each call, so the point stays right when the camera moves.
    const eng::Camera camera(CameraManager::ViewPose());
    const GameManager* gm = GameManager::instance();
    // Size is checked before indexing, so a spinner that is not there yet falls through to the
    // slot with the same index, and then to a fixed point.
    if (gm && gm->players.size() > i) return camera.WorldToScreen(gm->players[i]->object().transform.position()).position;
    const EnvironmentManager* env = EnvironmentManager::instance();
    if (env && env->playerGridPositions.size() > i)
        return camera.WorldToScreen(env->playerGridPositions[i]->object().transform.position()).position;
    return {270, 700};
}

void CastLesson(eng::Scene& scene, eng::Object& root, TutorialCanvas& canvas, SkillCaster& caster) {
    eng::Object& parent = UiFactory::Stretch(scene, root, "castAbilityParent");
    // Taking the front of an empty list is undefined, hence the test; with no cards the pointer is
    // null and CentreOf supplies the screen's middle.
    const eng::Object* first = caster.skillCards.empty() ? nullptr : &caster.skillCards.front()->object();
    Hand(scene, parent, "castAbilityHand", [first] { return CentreOf(first) + eng::Vec2{10, 10}; });
    canvas.castAbilityParent = &parent;
    // Attached to the root beside castAbilityParent, not under it, so the message and the hand can
    // be shown separately.
    auto& pop = UiFactory::Image(scene, root, "castAbilityTextPopUp", {{0.5f, 1}, {440, 90}, {0, -300}}, eng::UiStyle::kPanel);
    pop.outlineWidth = 4;
    pop.object().AddComponent<eng::UiPanel>();
    pop.raycastTarget = false;
    auto& text = UiFactory::Text(scene, pop.object(), "castAbilityText", "TAP THE CARD TO CAST YOUR SKILL!",
                                 {{0.5f, 0.5f}, {420, 70}, {}}, 30);
    eng::UiStyle::Number(text, 30);
    canvas.castAbilityTextPopUp = &pop.object();
}

}  // namespace

void TutorialBuilder::Build(eng::Scene& scene, eng::Object& popups, UIManager& ui, GameManager& gm, SkillCaster& caster) {
    // The manager has its own object, outside the panel that is switched off below, so hiding the
    // panel does not switch it off.
    eng::Object& holder = scene.CreateObject("TutorialManager");
    auto& manager = holder.AddComponent<TutorialManager>();
    eng::Object& root = UiFactory::Stretch(scene, popups, "TutorialPanel");
    root.AddComponent<eng::UiPanel>();
    auto& canvas = root.AddComponent<TutorialCanvas>();
    canvas.panel = &root;
    manager.TutorialPanel = &canvas;

    // Either button may be missing; the null is passed on and handled in CentreOf.
    const eng::Object* spawn = ui.Spawn ? &ui.Spawn->object() : nullptr;
    const eng::Object* fight = ui.fightButton ? &ui.fightButton->object() : nullptr;
    auto& mask = UiFactory::Image(scene, root, "circleMask", {{0.5f, 0.5f}, {540, 960}, {}}, {0, 0, 0, 0});
    mask.shape = eng::UiImage::Shape::None;
    mask.raycastTarget = false;  // the buy button in its hole takes the press
    // The button's centre is looked up at each paint, so the hole follows it. The pointer is
    // captured by value, because the local variable is gone by then.
    mask.customDraw = [spawn](eng::Painter& g, eng::Rect r) { DrawMask(g, r, CentreOf(spawn), 120); };
    mask.object().AddComponent<eng::UiPanel>();
    canvas.circleMask = &mask.object();
    auto& band = UiFactory::Image(scene, root, "rectangleMask", {{0.5f, 0}, {540, 520}, {}}, kShade);
    band.raycastTarget = false;
    canvas.rectangleMask = &band.object();
    // The offset puts the fingertip 30 right of and 10 below the button's centre, leaving more of
    // its label in view.
    canvas.spawnHand = &Hand(scene, root, "spawnHand", [spawn] { return CentreOf(spawn) + eng::Vec2{30, 10}; });
    canvas.fightHand = &Hand(scene, root, "fightHand", [fight] { return CentreOf(fight) + eng::Vec2{30, 10}; });
    // The drag is shown from the second board place to the first, as indices count from 0.
    manager.mergeHand = &Hand(scene, root, "mergeHand", [] { return BoardPoint(1); }, [] { return BoardPoint(0); });
    CastLesson(scene, root, canvas, caster);
    // Parts are switched off one by one as well as the root, so showing the root alone brings up
    // none of them. The cast hand is not listed because it is a child of castAbilityParent.
    for (eng::Object* part : {canvas.circleMask, canvas.rectangleMask, canvas.spawnHand, canvas.fightHand,
                              manager.mergeHand, canvas.castAbilityParent, canvas.castAbilityTextPopUp, &root})
        part->SetActive(false);

    // The missions hand, over the missions button's corner. It takes no
    // presses: the missions button under it opens the panel and acknowledges
    // the hand (MissionTutOkay).
    // Centred on the missions button (60 x 60 at 4, 250), so a press on the
    // hand is a press on the button.
    eng::Object& missions = UiFactory::Node(scene, popups, "MissionTutHand", {{0, 0}, {120, 150}, {-26, 205}});
    missions.AddComponent<eng::UiPanel>();
    // Not listed by itself, because its parent already carries the UiPanel.
    Hand(scene, missions, "MissionTutHandPicture", [] { return eng::Vec2{60, 40}; }, {}, false);
    auto& label = UiFactory::Text(scene, missions, "MissionTutHandText", "MISSIONS!", {{0.5f, 1}, {120, 34}, {32, 0}}, 24);
    eng::UiStyle::Number(label, 24);
    label.raycastTarget = false;
    // This hand hangs under popups, not under the tutorial's root, so it needs its own switch and
    // can show while the tutorial panel is hidden.
    missions.SetActive(false);
    manager.MissionTutHand = &missions;
    ui.boardBlockingScreens.push_back(&missions);
    // The manager's panel, merge hand and missions hand must be set before this call, so keep it
    // at the end.
    manager.Wire(gm, &caster);
}
