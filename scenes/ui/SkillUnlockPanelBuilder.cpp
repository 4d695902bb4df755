/*
 * Builds the new-skill popup and connects it to its users. SkillManager receives a callback that
 * opens it for a skill after a delay, and UIManager's list of board-blocking screens receives its
 * root. There is one card for every skill: showCard recolours and relabels it, so the panel can be
 * reused for each unlock.
 */
#include "scenes/ui/SkillUnlockPanelBuilder.h"

#include "foundation/ClickSound.h"
#include "main_mode/SkillManager.h"
#include "main_mode/SkillUnlockPanel.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"
#include "scenes/ui/SkillIcons.h"
#include "scenes/ui/UiFactory.h"

namespace {
// An image that ignores presses, for parts that are there just to be looked at.
eng::UiImage& Deco(eng::Scene& scene, eng::Object& parent, const char* name, const UiFactory::Place& place, eng::Color c) {
    auto& img = UiFactory::Image(scene, parent, name, place, c);
    img.raycastTarget = false;
    return img;
}
}  // namespace

void SkillUnlockPanelBuilder::Build(eng::Scene& scene, eng::Object& canvas, UIManager& ui, SkillManager& skills) {
    eng::Object& body = UiFactory::ModalPanel(scene, canvas, "SkillUnlockPanel", "SkillUnlockDimmer", {470, 640});
    eng::Object& root = *body.parent();
    // On a holder that stays active: the panel's timed steps run while the root is hidden.
    auto& panel = scene.CreateObject("SkillUnlockPanelScript").AddComponent<SkillUnlockPanel>();
    panel.panel = &root;
    auto& title = UiFactory::Text(scene, body, "skillUnlockTitle", "NEW SKILL!", {{0.5f, 0}, {440, 70}, {0, 24}}, 50);
    eng::UiStyle::Number(title, 50);
    title.color = eng::UiStyle::kGold;
    // The card, under the title, above its description.
    eng::Object& parent = UiFactory::Node(scene, body, "skillUnlockCard", {{0.5f, 0}, {200, 240}, {0, 110}});
    // Glow, face and shine share this parent, so the card can be moved or scaled as one piece.
    panel.parent = &parent;
    // Shares the face's centre but is 50 larger each way, so a rim of 25 shows around the 200 by
    // 240 face.
    auto& glow = Deco(scene, parent, "cardBackgroundLoopVFX", {{0.5f, 0.5f}, {250, 290}, {}}, eng::Color::Rgb(0xfde047, 150));
    glow.cornerRadius = 40;
    panel.glow = &glow.object();
    auto& face = Deco(scene, parent, "skillUnlockFace", {{0.5f, 0.5f}, {200, 240}, {}}, eng::UiStyle::kBlue);
    face.cornerRadius = 24;
    face.outlineWidth = 5;
    face.bevel = 8;
    // Transparent and shapeless, so nothing is painted until showCard gives it a picture.
    auto& icon = Deco(scene, face.object(), "skillUnlockIcon", {{0.5f, 0}, {130, 130}, {0, 24}}, {0, 0, 0, 0});
    icon.shape = eng::UiImage::Shape::None;
    auto& name = UiFactory::Text(scene, face.object(), "skillUnlockName", "freeze", {{0.5f, 1}, {180, 50}, {0, -18}}, 38);
    eng::UiStyle::Number(name, 38);
    auto& shine = Deco(scene, parent, "shinnyVFX", {{0.5f, 0}, {160, 18}, {0, 14}}, eng::Color::Rgb(0xffffff, 190));
    shine.cornerRadius = 9;
    panel.shine = &shine.object();
    // The lambda holds references to parts under the popup's root but is stored on the script's
    // separate object, so those parts must live as long as it can be called. It replaces the
    // "freeze" text given above.
    panel.showCard = [&face, &icon, &name](SkillTypes type) {
        face.color = SkillIcons::CardColor(type);
        icon.customDraw = SkillIcons::Of(type);
        name.text = SkillName(type);
    };
    auto& description = UiFactory::Text(scene, body, "skillDescription", "", {{0.5f, 0}, {420, 110}, {0, 380}}, 30);
    panel.description = &description;
    eng::UiButton& ok = UiFactory::Button(scene, body, "okButton", "GET IT!", {{0.5f, 1}, {280, 92}, {0, -26}},
                                          eng::UiStyle::kGreen, 40);
    ok.object().AddComponent<ClickSound>().Click = true;
    ok.AddListener([&panel] { panel.GetItButtonPressed(); });
    // The panel also keeps the button itself, besides receiving its press.
    panel.okButton = &ok;
    // The list holds a plain pointer to the root, the object that is shown and hidden, not to the
    // script's holder.
    ui.boardBlockingScreens.push_back(&root);
    // This assignment replaces an earlier callback if there was one, so the manager opens a single
    // unlock panel.
    skills.openUnlockPanel = [&panel](SkillTypes type, float delay) { panel.LateEnablePanel(type, delay); };
}
