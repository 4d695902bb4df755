/*
 * Builds the fight's overlay as two nested objects: an outer holder that stays active and carries
 * the LevelProgressionFiller, and an inner HUD that is switched on and off. EnemyBar gives the
 * filler the image it works on, and ScrapCounter gives the UIManager its text. Build then hides
 * the inner HUD and hands it to the UIManager, so later code reaches everything through those
 * pointers.
 */
#include "scenes/ui/FightHudBuilder.h"

#include "scenes/ui/Icons.h"
#include "scenes/ui/UiFactory.h"
#include "main_mode/LevelProgressionFiller.h"
#include "main_mode/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace {
constexpr eng::Color kTrack = eng::Color::Rgb(0x141033, 230);
constexpr eng::Color kEnemyRed = eng::Color::Rgb(0xFF4D5E);

void EnemyBar(eng::Scene& scene, eng::Object& hud, LevelProgressionFiller& filler) {
    auto& track = UiFactory::Image(scene, hud, "enemyHealthBar", {{0.5f, 0}, {400, 44}, {20, 40}}, kTrack);
    // The radius is half the height of 44, which rounds the ends fully; the fill does the same
    // with 15 of 30. The fill is 16 narrower and 14 lower than the track, leaving a rim of 8 at
    // the sides and 7 above and below.
    track.cornerRadius = 22;
    track.outlineWidth = 4;
    track.raycastTarget = false;
    auto& fill = UiFactory::Image(scene, track.object(), "levelProgressionFill", {{0.5f, 0.5f}, {384, 30}, {}}, kEnemyRed);
    fill.cornerRadius = 15;
    fill.fill = eng::UiImage::Fill::Horizontal;
    fill.fillAmount = 1;  // the enemies' health, whole until the first hit
    fill.gloss = true;
    fill.raycastTarget = false;
    // This pointer is the only link made here between the filler on the holder and the image
    // inside the HUD.
    filler.fill = &fill;
    auto& badge = UiFactory::Image(scene, track.object(), "enemyHealthIcon", {{0, 0.5f}, {64, 64}, {-34, 0}}, kEnemyRed);
    badge.shape = eng::UiImage::Shape::Circle;
    badge.outlineWidth = 4;
    badge.raycastTarget = false;
    auto& label = UiFactory::Text(scene, badge.object(), "enemyHealthIconText", "VS", {{0.5f, 0.5f}, {60, 50}, {}}, 28);
    eng::UiStyle::Number(label, 28);
}

void ScrapCounter(eng::Scene& scene, eng::Object& hud, UIManager& ui) {
    auto& pill = UiFactory::Image(scene, hud, "scrapPill", {{0, 0}, {150, 56}, {34, 100}}, kTrack);
    pill.cornerRadius = 28;
    pill.outlineWidth = 3;
    pill.raycastTarget = false;
    // The colour is fully transparent and the shape is None, so what shows is what customDraw
    // paints.
    auto& icon = UiFactory::Image(scene, pill.object(), "scrapIcon", {{0, 0.5f}, {60, 60}, {-10, 0}}, {0, 0, 0, 0});
    icon.shape = eng::UiImage::Shape::None;
    icon.customDraw = Icons::Scrap();
    icon.raycastTarget = false;
    auto& text = UiFactory::Text(scene, pill.object(), "scrapText", "0", {{0.5f, 0.5f}, {90, 48}, {18, 0}}, 32);
    eng::UiStyle::Number(text, 32);
    // The UIManager keeps the text itself, so the counter can be rewritten without a search by
    // name.
    ui.scrapText = &text;
}
}  // namespace

void FightHudBuilder::Build(eng::Scene& scene, eng::Object& safeArea, UIManager& ui) {
    // The filler lives on an always-active holder, so it is found and
    // updated whether or not its bar shows.
    eng::Object& holder = UiFactory::Stretch(scene, safeArea, "FightHUDHolder");
    // The filler has to exist before EnemyBar runs, because EnemyBar stores the fill image in it.
    auto& filler = holder.AddComponent<LevelProgressionFiller>();
    eng::Object& hud = UiFactory::Stretch(scene, holder, "FightHUD");
    EnemyBar(scene, hud, filler);
    ScrapCounter(scene, hud, ui);
    // Only the inner object is switched off. Hiding the holder instead would also take the filler
    // out of the active objects.
    hud.SetActive(false);
    ui.fightHUD = &hud;
}
