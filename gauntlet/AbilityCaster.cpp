/*
 * Runs the ability bar during a fight. The constructor registers two hooks, so that landed hits
 * reach the unlocked cards as charge and a tap on a full card comes back as a cast. Update follows
 * the run's state and opens or closes the bar; opening it lays the abilities out on the cards and
 * fixes the charge rate for that fight. A cast covers the card again first, then informs the
 * lessons and events, and last applies the effect to the run's fighters.
 */
#include "gauntlet/AbilityCaster.h"

#include "arena/BattleEffects.h"
#include "content/visuals/SkillBuffVisual.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "gauntlet/AbilityItem.h"
#include "gauntlet/AbilityManager.h"
#include "gauntlet/PlayerSpinnerGauntlet.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/TutorialManagerGauntlet.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "services/EventManagerGauntlet.h"

namespace {
constexpr float kIconHeight = 1.6f;
RunState* Gm() { return RunState::instance(); }
}  // namespace

AbilityCaster::AbilityCaster() {
    // Both hooks look the bar up when they are called instead of keeping a pointer to it, so a
    // call while instance() is null does nothing.
    AbilityManager::SetChargeHook([] {
        if (AbilityCaster* caster = instance()) caster->ChargeAbilities();
    });
    AbilityItem::SetCastHook([](AbilityItem& card) {
        if (AbilityCaster* caster = instance()) caster->CastAbilityEasyToUse(card);
    });
}

void AbilityCaster::Update() {
    // Shown from each fight's start (and a revive's) to its end.
    const bool fighting = Gm() && Gm()->currentGameState == GameStates::fight;
    // shown_ makes each of these run once per change of state; without it the cards would be set
    // up again every frame.
    if (fighting && !shown_) EnableCanvas();
    else if (!fighting && shown_) DisableCanvas();
}

void AbilityCaster::EnableCanvas() {
    shown_ = true;
    if (parent) parent->SetActive(true);
    AbilityManager& owned = AbilityManager::Get();
    const auto& catalog = owned.Catalog().abilities;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // Cards below the size of selectedAbilities show the owned ability at their index, the
        // others preview the catalogue entry at their index as locked. With one ability selected,
        // card 0 is unlocked and cards 1 and 2 show catalogue entries 1 and 2. The bound comes
        // from selectedAbilities but the entry from abilities, so abilities must never be the
        // shorter list.
        if (i < owned.selectedAbilities.size()) {
            if (const AbilityInfo* info = owned.GetAbilityInfo(owned.abilities[i])) items[i]->SetUpCard(*info, true, false);
        } else if (i < catalog.size()) {
            items[i]->SetUpCard(catalog[i], false, false);
        }
    }
    // Read once a fight: the run's attempts do not change while it runs.
    const RunState* gm = Gm();
    // Only a run without recorded attempts, up to wave 2, charges at the plain rate. A missing run
    // state counts as boosted, and testing it first keeps Wave() from being called on null.
    boosted_ = SaveManagerGauntlet::Get().GetRunNumOfAttempts() != 0 || !gm || gm->Wave() > kGentleWaves;
    OfferToTheCastLesson();
}

void AbilityCaster::OfferToTheCastLesson() {
    TutorialManagerGauntlet* lessons = TutorialManagerGauntlet::instance();
    if (!lessons) return;
    // Both callbacks capture this, so they may be called only while the bar exists.
    lessons->abilityBarShown = [this] { return shown_; };
    lessons->chargeFirstCardFully = [this] {
        if (items[0] && items[0]->cardType != AbilityItem::CardType::locked) items[0]->ChargeFully();
    };
}

void AbilityCaster::DisableCanvas() {
    shown_ = false;
    if (parent) parent->SetActive(false);
}

// The second stacked value is the charge of one hit. If it is 0.1, the boost makes it 0.15, and
// ChargeUp then takes twice that, 0.3, off the cover. While a lessons object exists, boosted_ has
// no say.
float AbilityCaster::ChargePerHit(const AbilityInfo& info, int level) const {
    const float c = info.GetSecondStackedValue(level);
    // With the lessons in the scene their rule decides: gentle until the
    // cast lesson has triggered.
    if (const TutorialManagerGauntlet* lessons = TutorialManagerGauntlet::instance())
        return c * lessons->ChargeRateMultiplier();
    return boosted_ ? c * kChargeBoost : c;
}

void AbilityCaster::ChargeAbilities() {
    AbilityManager& owned = AbilityManager::Get();
    for (AbilityItem* item : items) {
        if (!item || item->cardType == AbilityItem::CardType::locked) continue;
        const AbilityInfo* info = owned.GetAbilityInfo(item->abilityType);
        if (info) item->ChargeUp(ChargePerHit(*info, owned.GetAbilityLevel(item->abilityType)));
    }
}

// Readiness is not tested here: ClickOnItem does that before it calls the hook, so a direct call
// casts a card in any state. CastIt comes first, which leaves the card covered and saved even if
// the effect returns early.
void AbilityCaster::CastAbilityEasyToUse(AbilityItem& item) {
    item.CastIt();
    ++casts;
    if (TutorialManagerGauntlet* lessons = TutorialManagerGauntlet::instance()) lessons->DisableCastAbilityTutorial();
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletAbilityUse(AbilityTypeName(item.abilityType));
    ApplyEffectEasyToUse(item.abilityType);
}

void AbilityCaster::ApplyEffectEasyToUse(AbilityTypes type) {
    VibratePop::Vibrate();
    RunState* gm = Gm();
    AbilityManager& owned = AbilityManager::Get();
    const AbilityInfo* info = owned.GetAbilityInfo(type);
    if (!gm || !info) return;
    const int level = owned.GetAbilityLevel(type);
    SoundManager* sound = SoundManager::instance();
    switch (type) {
    case AbilityTypes::freeze: {
        if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletFTUEFreezeAbilityApply();
        if (sound) sound->GauntletFreezeEffectSound();
        const float seconds = info->GetStackedValue(level);
        // Walks a copy of the pointer list, so an enemy added to or removed from the run's list
        // during the loop does not invalidate the iteration.
        for (SpinnerBaseGauntlet* e : std::vector(gm->spawnedEnemySpinners)) {
            if (e->dead) continue;
            e->FreezeIt(seconds);
            BattleEffects::Get().StateIcon(e->object(), StateIconKind::freeze, kIconHeight, seconds);
            Buff(e->object(), static_cast<int>(SkillBuffVisual::Kind::ice));
        }
        break;
    }
    case AbilityTypes::heal: {
        if (sound) sound->GauntletHealEffectSound();
        const float share = info->GetStackedValue(level);
        for (PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) {
            if (p->dead) continue;
            p->Heal(share);
            Buff(p->object(), static_cast<int>(SkillBuffVisual::Kind::heal));
        }
        // Saved once after the loop, not once per healed spinner.
        gm->SavePlayerSpinners();
        break;
    }
    case AbilityTypes::frenzy: {
        if (sound) sound->GauntletFrenzyEffectSound();
        // Frenzy takes its speed from the first stacked value and its bonus from the third,
        // because the second is the charge per hit.
        const float speed = info->GetStackedValue(level), bonus = info->GetThirdStackedValue(level);
        for (PlayerSpinnerGauntlet* p : gm->spawnedPlayerSpinners) {
            if (p->dead) continue;
            p->FrenzyMode(kFrenzySeconds, speed, bonus);
            BattleEffects::Get().StateIcon(p->object(), StateIconKind::frenzy, kIconHeight, kFrenzySeconds);
            Buff(p->object(), static_cast<int>(SkillBuffVisual::Kind::rage));
        }
        break;
    }
    case AbilityTypes::fireBlast: break;
    }
}

// The kind travels as an int so that the header needs no SkillBuffVisual; it is cast back below.
void AbilityCaster::Buff(eng::Object& fighter, int kind) {
    eng::Scene* scene = object().scene();
    if (!scene) return;
    // A one-second mark at the fighter's feet, gone with the scene.
    eng::Object& mark = scene->CreateObject("abilityBuff");
    mark.transform.SetPosition(fighter.transform.position());
    auto& v = mark.AddComponent<SkillBuffVisual>();
    v.kind = static_cast<SkillBuffVisual::Kind>(kind);
    v.Restart();
    eng::Object* made = &mark;
    Invoke("DropBuff", v.duration, [this, made] { engine().Destroy(made); });
}
