/*
 * Fills and shows the new-spinner panel from one stored number, the highest spinner level, so that
 * level has to be stored before EnablePanel runs. The pictures, the label and the figures with
 * their rise all derive from it; DisablePanel only hides the objects, and IsShowing asks the panel
 * object itself.
 */
#include "main_mode/UnlockBladeScript.h"

#include <algorithm>
#include <string>

#include "foundation/Extension.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/EnemySpawnLogic.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"

namespace {
void Write(eng::UiText* text, const std::string& value) {
    if (text) text->text = value;
}
std::string Plain(float v) { return Extension::FormatFloatWithPrefix(v, false, true); }
}  // namespace

void UnlockBladeScript::EnablePanel() {
    if (dimmer) dimmer->SetActive(true);
    if (panel) panel->SetActive(true);
    if (panelBody)
        if (auto* rect = panelBody->GetComponent<eng::RectTransform>()) eng::ScaleIn(*rect);

    const int level = CheckedSettings::HighestSpinner();  // template index of the new level
    // Clamps the index into bladeImages, so a level past the last picture repeats the last one and
    // an index of -1 gives the first. With no pictures the result is an empty function.
    const auto picture = [this](int i) -> Picture {
        if (bladeImages.empty()) return {};
        return bladeImages[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(bladeImages.size()) - 1))];
    };
    for (eng::UiImage* small : {smallSpinnerOne, smallSpinnerTwo})
        if (small) small->customDraw = picture(level - 1);
    if (bigSpinner) bigSpinner->customDraw = picture(level);

    // Levels are stored from 0 and shown from 1, so index 4 reads "Level 5".
    Write(spinnerLevelText, "Level " + std::to_string(level + 1));
    const float hp = EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(level);
    const float atk = EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(level);
    Write(HP, Plain(hp));
    Write(DMG, Plain(atk));
    // Each rise is the new template's value minus the one before it: 120 after 100 is a rise of
    // 20.
    Write(HPIncrease, "+" + Plain(hp - EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(level - 1)));
    Write(DMGIncrease, "+" + Plain(atk - EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(level - 1)));
}

void UnlockBladeScript::DisablePanel() {
    if (dimmer) dimmer->SetActive(false);
    if (panel) panel->SetActive(false);
}

bool UnlockBladeScript::IsShowing() const { return panel && panel->activeInHierarchy(); }
