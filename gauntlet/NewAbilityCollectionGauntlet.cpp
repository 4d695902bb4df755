/*
 * Prices and sells permanent upgrades, and keeps the cards in step with what is stored. The static
 * helpers work out levels and costs afresh from the settings and the ability records on each call,
 * so the screen holds no copy that could go stale. EnableCanvas loads the save before drawing,
 * because those helpers read the records in memory. Each purchase follows one path: read level and
 * cost, refuse or report, take the payment, store the new level, then redraw through SetThemAll.
 */
#include "gauntlet/NewAbilityCollectionGauntlet.h"

#include <algorithm>
#include <cmath>

#include "content/GauntletCatalog.h"
#include "content/SpinnerCatalog.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoredRange.h"
#include "gauntlet/AbilityCollectionUpgradeItem.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "gauntlet/UpgradeAbilityTutorialGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

using GS = GameSettingsGauntlet;

namespace {
constexpr int kMaxPoints = 1000000000;
// The ability type whose level decides whether opening the screen starts the lesson's second
// phase.
constexpr int kFreeze = 0;
int Templates() { return SpinnerCatalog::Shipped().PlayerCount(); }
int Points() { return StoredRange::Read(GS::GauntletTotalAbilityPoints, 0, kMaxPoints); }
int SpawnUpgrades() { return StoredRange::Read(GS::GauntletSpawnSpinnerBonusIndex, 0, Templates() - 1); }
EventManagerGauntlet* Events() { return EventManagerGauntlet::instance(); }
const std::vector<AbilitySaveData>& Owned() { return SaveManagerGauntlet::Get().save.abilitySaveData; }
// Works in tens so that prices end in 0. With a = 100, b = 1.5 and n = 2 the power gives 225,
// scaled is 22.5, which rounds to 23, and the price is 230.
int RoundedTens(float a, float b, int n) {
    const float scaled = a * std::pow(b, static_cast<float>(n)) / 10.0f;
    return static_cast<int>(std::round(static_cast<double>(scaled)) * 10.0);
}
}  // namespace

// The hook looks the screen up when it is called instead of capturing this, so a call made while
// no screen exists does nothing.
NewAbilityCollectionGauntlet::NewAbilityCollectionGauntlet() {
    UpgradeAbilityTutorialGauntlet::SetFreeUpgradeHook([] {
        if (NewAbilityCollectionGauntlet* screen = instance()) screen->SetUpTutorialFreePowerUp();
    });
}

// The exponent is the number of levels already gained: level 1 pays a * b^0, level 3 pays a * b^2.
// The clamp keeps it within 0 to 9, so a level outside the range still gets a finite step on the
// curve.
int NewAbilityCollectionGauntlet::AbilityPrice(float a, float b, int ownedLevel) {
    return RoundedTens(a, b, std::clamp(ownedLevel - 1, 0, kMaxAbilityLevel - 1));
}

// Doubling comes after the rounding, so the price is a multiple of 20: a = 100, b = 1.5, k = 2
// gives 230 * 2 = 460, where doubling first would give 450. The inner max keeps the clamp's upper
// bound from falling below its lower one when there are no templates.
int NewAbilityCollectionGauntlet::SpawnPrice(float a, float b, int k, int templateCount) {
    return RoundedTens(a, b, std::clamp(k, 0, std::max(templateCount - 1, 0))) * 2;
}

// The first record of the type decides, and a stored level outside 1 to 10 is pulled into that
// range, so callers can use the result as a price step without checking it.
int NewAbilityCollectionGauntlet::AbilityLevel(int type) {
    for (const AbilitySaveData& a : Owned())
        if (a.abilitieType == type) return std::clamp(a.abilityLevel, 1, kMaxAbilityLevel);
    return 1;
}

int NewAbilityCollectionGauntlet::GetAbilityUpgradeCost(int type) {
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    return AbilityPrice(c.aValue_AbilityUpgrade, c.bValue_AbilityUpgrade, AbilityLevel(type));
}

// Shares the a and b values of the ability prices; the separate steps and the doubling in
// SpawnPrice are what set the two apart.
int NewAbilityCollectionGauntlet::GetSpawnSpinnerUpgradeCost() {
    const GauntletCatalog& c = GauntletCatalog::Shipped();
    return SpawnPrice(c.aValue_AbilityUpgrade, c.bValue_AbilityUpgrade, SpawnUpgrades(), Templates());
}

// Walks the owned records alone, so an ability the player lacks does not count although
// AbilityLevel reports 1 for it. Spawn upgrades, which cost gems, are left out too.
bool NewAbilityCollectionGauntlet::CheckIfAnyUpgradeAvaliable() {
    for (const AbilitySaveData& a : Owned())
        if (AbilityLevel(a.abilitieType) < kMaxAbilityLevel && Points() >= GetAbilityUpgradeCost(a.abilitieType)) return true;
    return false;
}

// Asks for activeInHierarchy, so the screen also counts as hidden when an ancestor of parent is
// inactive.
bool NewAbilityCollectionGauntlet::Showing() const { return parent && parent->activeInHierarchy(); }

void NewAbilityCollectionGauntlet::EnableCanvas() {
    // Must come before SetThemAll, whose cards are drawn from the loaded ability records.
    SaveManagerGauntlet::Get().Load();
    if (background) background->SetActive(true);
    if (parent) parent->SetActive(true);
    SetThemAll();
    // The lesson goes on just in iteration 1 and while the ability is still at level 1; once it
    // has been raised, opening the screen leaves the lesson alone.
    if (AbilityLevel(kFreeze) == 1 && GS::GauntletIteration.Get() == 1)
        if (UpgradeAbilityTutorialGauntlet* lesson = UpgradeAbilityTutorialGauntlet::instance()) lesson->PhaseTwo();
}

void NewAbilityCollectionGauntlet::DisableCanvas() {
    TutorialManagerGauntlet* tutorial = TutorialManagerGauntlet::instance();
    // While the tutorial's hand is shown the close request is ignored and the screen stays open.
    if (tutorial && tutorial->AbilityClickHandShown()) return;
    UpgradeAbilityTutorialGauntlet* lesson = UpgradeAbilityTutorialGauntlet::instance();
    // Closing the screen is what ends the lesson once it has reached phase three.
    if (lesson && lesson->currentPhase == UpgradeAbilityTutorialGauntlet::Phase::three) lesson->DisableTutorial();
    if (background) background->SetActive(false);
    if (parent) parent->SetActive(false);
}

void NewAbilityCollectionGauntlet::SetThemAll() {
    if (gemText) gemText->text = std::to_string(BalanceManagerGauntlet::Gems());
    if (abilityPointsText) abilityPointsText->text = " ABILITY POINTS: " + std::to_string(Points());
    SetItems();
}

void NewAbilityCollectionGauntlet::SetItems() {
    const std::vector<AbilitySaveData>& owned = Owned();
    for (size_t i = 0; i < items.size(); ++i) {
        AbilityCollectionUpgradeItem* item = items[i];
        if (!item) continue;
        // The spawn card is recognised by its type, not its position, and is finished here before
        // the ability index is worked out.
        if (item->collectionUpgradeItemType == AbilityCollectionUpgradeItem::CollectionUpgradeItemType::upgrade) {
            const int k = SpawnUpgrades();
            const int cost = GetSpawnSpinnerUpgradeCost();
            const bool maxed = k >= maxSpawnSpinnerUpgradeLevel;
            item->SetUpgradeCard(k, Templates(), cost, !maxed && BalanceManagerGauntlet::Gems() >= cost, maxed);
            continue;
        }
        // Cards beyond the owned abilities are hidden, never left stale.
        const size_t index = i - 1;
        // The test i >= 1 matters because index is unsigned: at i = 0 it wraps to a huge value.
        // With two owned abilities, positions 1 and 2 are shown and position 3 onwards is hidden.
        item->object().SetActive(i >= 1 && index < owned.size());
        if (i < 1 || index >= owned.size()) continue;
        const int type = owned[index].abilitieType;
        const int level = AbilityLevel(type);
        const int cost = GetAbilityUpgradeCost(type);
        item->SetAbilityCard(type, level, cost, Points() >= cost && level <= kMaxAbilityLevel - 1);
    }
}

// Raises one ability by a level. A free upgrade skips the points check and the charge but still
// stops at the top level. Level and cost are read once at the start, so the events and the stored
// level agree even after the points have been taken.
void NewAbilityCollectionGauntlet::UpgradeAbility(AbilityCollectionUpgradeItem& item, bool free) {
    const int type = item.abilityType;
    const int level = AbilityLevel(type);
    const int cost = GetAbilityUpgradeCost(type);
    if ((!free && Points() < cost) || level >= kMaxAbilityLevel) return;
    UpgradeAbilityTutorialGauntlet* lesson = UpgradeAbilityTutorialGauntlet::instance();
    // The lesson moves from phase two to three on an accepted upgrade; a refused one has already
    // returned.
    if (lesson && lesson->currentPhase == UpgradeAbilityTutorialGauntlet::Phase::two) lesson->PhaseThree();
    item.Highlight();
    std::string name = AbilityCollectionUpgradeItem::AbilityName(type);
    // Taking the character as unsigned char is required: toupper is undefined for the negative
    // values a plain char may hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (Events()) {
        Events()->GauntletAbilityPointsOutflowUpgradeAbility(name, cost, level + 1);
        if (free) {
            Events()->GauntletFTUEAbilityUpgrade();
            Events()->GauntletUEFirstAbilityUpgrade();
        } else {
            Events()->GauntletFTUESecondUpgrade();
            Events()->GauntletUESecondAbilityUpgrade();
        }
    }
    if (!free) GS::GauntletTotalAbilityPoints.Set(Points() - cost);
    if (SoundManager* s = SoundManager::instance()) s->GauntletPurchaseSound();
    if (Events()) Events()->GauntletUpgradeAbility(name, std::to_string(level + 1), cost);
    // Edits a copy of the freshly loaded records and hands back the whole list, so the other
    // abilities are saved with their levels unchanged.
    std::vector<AbilitySaveData> abilities = SaveManagerGauntlet::Get().Load().abilitySaveData;
    for (AbilitySaveData& a : abilities)
        if (a.abilitieType == type) a.abilityLevel = level + 1;
    SaveManagerGauntlet::Get().SaveAbilities(abilities);
    // Comes last, so the cards and the points text are rebuilt from the new values.
    SetThemAll();
}

// The stored index counts upgrades bought from 0, while the events get the level reached, counted
// from 1. The first purchase has k = 0: it reports level 2 and stores 1. The cost must be taken
// before the index is stored, since a later read would give the next step's price.
void NewAbilityCollectionGauntlet::UpgradeSpawnSpinner() {
    const int k = SpawnUpgrades();
    const int cost = GetSpawnSpinnerUpgradeCost();
    if (k >= maxSpawnSpinnerUpgradeLevel || BalanceManagerGauntlet::Gems() < cost) return;
    if (!items.empty() && items.front()) items.front()->Highlight();
    if (Events()) Events()->GauntletGemOutflowUpgradeSpawnSpinner(cost, k + 2);
    if (SoundManager* s = SoundManager::instance()) s->GauntletPurchaseSound();
    if (Events()) Events()->GauntletSpawnSpinnerUpgrade(k + 2, cost);
    BalanceManagerGauntlet::SpendGems(cost);
    GS::GauntletSpawnSpinnerBonusIndex.Set(k + 1);
    SetThemAll();
}

void NewAbilityCollectionGauntlet::Get100GemsButtonClicked() {
    if (Events()) {
        Events()->GauntletFreeAbilityPointsClicked();
        Events()->RVRRequestedFreeAbilityPoints();
    }
    // The callback goes through instance() when it runs, so the reward is granted even if the
    // screen has gone by then; just the redraw is skipped. An unsuccessful video returns before
    // anything is granted or reported as earned.
    VandrelSDK::Monetization::ShowRewardedVideo("Gauntlet100Gems", [](bool success) {
        if (!success) return;
        BalanceManagerGauntlet::GainAbilityPoints(kVideoAbilityPoints);
        if (Events()) {
            Events()->GauntletFreeAbilityPointsEarned();
            Events()->RVRSucceedFreeAbilityPoints();
            Events()->FreeAbilityPointsEarned();
        }
        if (NewAbilityCollectionGauntlet* screen = instance()) screen->SetThemAll();
    });
}

// Position 1 holds the first owned ability, since position 0 is the spawn card.
void NewAbilityCollectionGauntlet::SetUpTutorialFreePowerUp() {
    if (items.size() > 1 && items[1]) items[1]->SetUpFreePowerUp();
}
