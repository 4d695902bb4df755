/*
 * Takes a level-up from the card draw to the hand-back. Opening the screen starts the shuffle and
 * fills the cards, ChooseCard claims one, and slotMachineType picks what follows: option1 leads to
 * the free offer, option0 to closing. ContinueXPBarAnimations ends a level-up by raising
 * levelUpPowerUpEffectDone, the flag the experience bar gets control back through; waveStartPanel
 * marks a run-start choice, which has closing paths that leave the flag alone. Steps that follow a
 * choice are delayed with Invoke so its animation can be seen.
 */
#include "gauntlet/LevelUpCanvasGauntlet.h"

#include <algorithm>

#include "foundation/GameRandom.h"
#include "foundation/SoundManager.h"
#include "gauntlet/CardText.h"
#include "gauntlet/LevelUpCardDraw.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/PowerUpItem.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SlotMachineGauntlet.h"
#include "gauntlet/XPBar.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/EventManagerGauntlet.h"
#include "services/ReportContext.h"
#include "services/VandrelSDK.h"

using Types = SlotMachineGauntlet::SlotMachineTypes;

namespace {
constexpr float kRunStartDelay = 1.0f;
constexpr float kShuffleWait = 0.4f;
// Shorter than kChoiceDelay (0.3 s against 0.4 s), so the cards finish shrinking before the next
// phase replaces them.
constexpr float kShrinkSeconds = 0.3f;

RunState* Gm() { return RunState::instance(); }
EventManagerGauntlet* Events() { return EventManagerGauntlet::instance(); }
int OwnedLevel(const PowerUpInfo& p) { return PowerUpManager::Get().GetPowerUpLevel(p.type); }
}  // namespace

void LevelUpCanvasGauntlet::Awake() {
    // Both hooks look the screen up when they are called instead of capturing this, so a call
    // without a screen does nothing or gives an empty string.
    PowerUpManager::Get().oneShotRunner = [](PowerUpTypes type) {
        if (LevelUpCanvasGauntlet* c = LevelUpCanvasGauntlet::instance()) c->RunOneShot(type);
    };
    ReportContext::currentFreePowerUp = [] {
        const LevelUpCanvasGauntlet* c = LevelUpCanvasGauntlet::instance();
        const PowerUpInfo* p = c ? c->phaseOnePowerUpInfo : nullptr;
        // The name with the owned level appended, so a power-up owned at level 2 ends in 2. The
        // entry is kept when the offer closes, so this goes on naming the last one offered.
        return p ? p->powerUpName + std::to_string(OwnedLevel(*p)) : std::string();
    };
}

void LevelUpCanvasGauntlet::OnDestroy() {
    PowerUpManager::Get().oneShotRunner = nullptr;
    ReportContext::currentFreePowerUp = nullptr;
}

void LevelUpCanvasGauntlet::Update() {
    // Every fight's start readies the machine for the level-ups it may bring.
    const bool fighting = Gm() && Gm()->currentGameState == GameStates::fight;
    // True only on the frame a fight begins, since wasFighting_ holds the previous frame's answer.
    // A missing RunState counts as not fighting.
    if (fighting && !wasFighting_) {
        levelUpPowerUpEffectDone = false;
        if (slotMachine) slotMachine->ResetSlotMachine();
    }
    wasFighting_ = fighting;
}

bool LevelUpCanvasGauntlet::Open() const { return parent && parent->activeSelf(); }
bool LevelUpCanvasGauntlet::FreeOfferOpen() const { return Open() && offerOpen_; }

int LevelUpCanvasGauntlet::XPLevel() const {
    const XPBar* bar = XPBar::instance();
    return bar ? bar->shownLevel : 1;
}

void LevelUpCanvasGauntlet::EnableBackground() {
    if (!backgroundImage) return;
    backgroundImage->object().SetActive(true);
    backgroundImage->color.a = kBackgroundAlpha;
}

// Same image as the background but fully transparent: it is active without darkening the view.
void LevelUpCanvasGauntlet::EnableBackgroundMask() {
    if (!backgroundImage) return;
    backgroundImage->object().SetActive(true);
    backgroundImage->color.a = 0;
}

void LevelUpCanvasGauntlet::EnableLevelEndCanvas() {
    if (parent) parent->SetActive(true);
    EnableBackground();
}

// Closing the screen also ends any free offer, so a video still running for it can no longer grant
// its card.
void LevelUpCanvasGauntlet::DisableLevelEndCanvas() {
    if (backgroundImage) backgroundImage->object().SetActive(false);
    if (parent) parent->SetActive(false);
    CloseFreeOffer();
}

void LevelUpCanvasGauntlet::ContinueXPBarAnimations() {
    levelUpPowerUpEffectDone = true;
    DisableLevelEndCanvas();
}

void LevelUpCanvasGauntlet::EnableLevelUpSlotMachine() {
    if (EventManagerGauntlet* e = Events()) {
        e->GauntletFTUEPowerUpsShowed();
        e->GauntletXPLevelUp(XPLevel());
    }
    EnableBackground();
    waveStartPanel = false;
    if (parent) parent->SetActive(true);
    if (slotMachine) slotMachine->StartTheSuffle(kShuffleWait);
    RandomizeCards();
    if (SoundManager* s = SoundManager::instance()) s->GauntletLevelUpSound();
}

void LevelUpCanvasGauntlet::EnableRunStartSlotMachine() {
    EnableBackground();
    waveStartPanel = true;
    if (parent) parent->SetActive(true);
    if (slotMachine) slotMachine->StartTheSuffle(kShuffleWait);
    RandomizeCards();
}

void LevelUpCanvasGauntlet::OfferRunStartChoice() {
    RunState* gm = Gm();
    if (!gm || gm->Wave() != 1 || PowerUpManager::Get().OwnsAny() || SaveManagerGauntlet::Get().GetRunNumOfAttempts() < 1)
        return;
    if (parent) parent->SetActive(true);
    if (phases[0]) phases[0]->SetActive(false);  // only the mask until the machine opens
    EnableBackgroundMask();
    // The first phase was hidden above and must be active again before the machine opens, or the
    // cards would stay out of sight.
    Invoke("RunStartChoice", kRunStartDelay, [this] {
        if (phases[0]) phases[0]->SetActive(true);
        EnableRunStartSlotMachine();
    });
}

void LevelUpCanvasGauntlet::RandomizeCards() {
    RunState* gm = Gm();
    LevelUpCardDraw::Situation s;
    s.xpLevel = XPLevel();
    s.numOfAttempts = SaveManagerGauntlet::Get().GetRunNumOfAttempts();
    s.spawnIndexWithBonus = gm ? gm->GetSpawnIndexWithPowerUpBonus() : 0;
    s.allAtFullHealth = !gm || gm->IsAllPlayerSpinnersAtFullHp();
    eng::Random& random = GameRandom::Get();
    // The reels' other cards are decoration: they come from the whole catalogue, whatever is
    // owned, and may repeat. They use the same generator as the real draw, so changing how many
    // there are shifts the random cards drawn after them.
    const auto& catalog = PowerUpManager::Get().Catalog().powerUps;
    for (PowerUpItem* deco : nonSelectableItems)
        deco->SetUpCard(&catalog[static_cast<size_t>(random.Range(0, static_cast<int>(catalog.size())))]);
    const LevelUpCardDraw::Result r = LevelUpCardDraw::Draw(PowerUpManager::Get(), s, random);
    // A drawn card is null when the pool ran out before it was filled; ChooseCard turns away a
    // card without info.
    for (size_t i = 0; i < selectableItems.size(); ++i)
        if (selectableItems[i]) selectableItems[i]->SetUpCard(r.cards[i]);
    finalPowerUps = r.finalPowerUps;
}

// Serves both the three cards and the free offer's card. A card already taken, one without an
// entry, or a tap while the reels still turn is ignored, so nothing is claimed twice or unseen.
void LevelUpCanvasGauntlet::ChooseCard(PowerUpItem& card) {
    if (card.clicked || !card.info || !slotMachine || !slotMachine->shuffleFinished) return;
    card.ClickedOn();
    // The re-roll is gone once a card is taken: it would offer a second pick.
    if (slotMachine->reRollButton) slotMachine->reRollButton->object().SetActive(false);
    LevelUpCardDraw::RemoveDuplicatedCards(finalPowerUps, card.powerUpType);
    if (EventManagerGauntlet* e = Events()) {
        e->GauntletFTUEPowerUpClaimed();
        e->GauntletSelectPowerUp(XPLevel(), card.info->powerUpName);
    }
    // The free card skips this: the other cards are no longer in play, and the first choice has
    // already marked the level-up as answered.
    if (&card != phase1PowerUpItem) {
        AnimateChoice(card);
        // A restart from here on does not offer this level-up again.
        if (!waveStartPanel) PlayerManagerGauntlet::LevelUpAnswered(XPLevel());
    }
    // Read before the claim, because a one-shot claimed below may hand back at once and switch the
    // machine from option1 to option0. Read afterwards, a first choice would pass for the last
    // one.
    const Types type = slotMachine->slotMachineType;
    // The claim names the level to reach, not the one held: a card at level 2 claims level 3.
    const PowerUpSaveData claim{static_cast<int>(card.powerUpType), PowerUpItem::GetCardLevel(card.powerUpType) + 1, false};
    const bool oneShot = PowerUpManager::Get().ClaimPowerUpCard(claim);
    if (type == Types::option1) {
        if (!waveStartPanel && oneShot) return;  // the effect hands back itself
        slotMachine->slotMachineType = Types::option0;
        Invoke("EnablePhaseOne", kChoiceDelay, [this] { EnablePhaseOne(); });
    } else if (type == Types::option0) {
        // A level-up's one-shot is left out here because its effect closes the screen when it
        // ends; a healing, for example, takes longer than this delay.
        if (waveStartPanel) Invoke("CloseRunStart", kChoiceDelay, [this] { DisableLevelEndCanvas(); });
        else if (!oneShot) Invoke("ContinueXPBar", kChoiceDelay, [this] { ContinueXPBarAnimations(); });
    }
}

void LevelUpCanvasGauntlet::AnimateChoice(PowerUpItem& chosen) {
    for (PowerUpItem* other : selectableItems) {
        if (!other || other == &chosen) continue;
        if (other->button) other->button->interactable = false;
        if (other->particalParent) other->particalParent->SetActive(false);
        if (auto* rect = other->object().GetComponent<eng::RectTransform>()) eng::TweenScale(*rect, 0, kShrinkSeconds);
    }
    if (auto* rect = chosen.object().GetComponent<eng::RectTransform>()) {
        // Puts the card back to full size first, so the punch does not start from a scale left by
        // an earlier tween.
        rect->localScale = 1;
        eng::PunchScale(*rect, 0.1f, kShrinkSeconds, 10, 1);
    }
}

void LevelUpCanvasGauntlet::EnablePhaseOne() {
    // Nothing left to offer: the bar goes on.
    if (finalPowerUps.empty()) {
        if (waveStartPanel) DisableLevelEndCanvas();
        else ContinueXPBarAnimations();
        return;
    }
    if (confettiBurst) confettiBurst->SetActive(false);
    if (phases[0]) phases[0]->SetActive(false);
    if (phases[1]) {
        phases[1]->SetActive(true);
        if (auto* rect = phases[1]->GetComponent<eng::RectTransform>()) eng::ScaleIn(*rect);
    }
    // The list is not empty here, as the early return above ensures. With 4 entries left the index
    // runs from 0 to 3.
    const PowerUpInfo* entry = finalPowerUps[static_cast<size_t>(GameRandom::Get().Range(0, static_cast<int>(finalPowerUps.size())))];
    phaseOnePowerUpInfo = entry;
    if (phase1PowerUpItem) {
        // The same card object serves every offer, and both GetFreePowerUp and ChooseCard refuse a
        // clicked one, so the mark of the previous offer has to go.
        phase1PowerUpItem->clicked = false;
        phase1PowerUpItem->SetUpCard(entry);
    }
    if (phaseOneDescription) phaseOneDescription->text = CardText::Wrap(PowerUpManager::Get().GetDescription(*entry), 34);
    // Opening and closing both raise the number. An offer opened as 7 becomes 8 on closing, so a
    // video started under 7 no longer matches, even if another offer has opened since.
    ++offer_;
    offerOpen_ = true;
    if (EventManagerGauntlet* e = Events()) {
        e->GauntletFTUEFreePowerUpShowed();
        e->FreePowerUpShowed(entry->powerUpName, OwnedLevel(*entry));
    }
}

void LevelUpCanvasGauntlet::CloseFreeOffer() {
    offerOpen_ = false;
    ++offer_;
}

void LevelUpCanvasGauntlet::GetFreePowerUp() {
    if (!FreeOfferOpen() || !phase1PowerUpItem || phase1PowerUpItem->clicked) return;
    // The callback keeps this number instead of the screen's pointer, because the video may end
    // after the screen is gone.
    const uint64_t visit = offer_;
    if (EventManagerGauntlet* e = Events(); e && phaseOnePowerUpInfo) {
        e->FreePowerUpRVClick(phaseOnePowerUpInfo->powerUpName, OwnedLevel(*phaseOnePowerUpInfo));
        e->RVRequestedFreePowerUp(phaseOnePowerUpInfo->powerUpName, OwnedLevel(*phaseOnePowerUpInfo));
    }
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletFreePowerUp", [visit](bool success) {
        LevelUpCanvasGauntlet* c = LevelUpCanvasGauntlet::instance();
        // A result that comes after the offer closed (declined, or the
        // screen gone) grants nothing.
        if (!success || !c || c->offer_ != visit || !c->FreeOfferOpen() || !c->phase1PowerUpItem) return;
        if (EventManagerGauntlet* e = Events(); e && c->phaseOnePowerUpInfo) {
            const PowerUpInfo& p = *c->phaseOnePowerUpInfo;
            e->FreePowerUpClaim(p.powerUpName, OwnedLevel(p));
            e->RVRSucceedFreePowerUp(p.powerUpName, OwnedLevel(p));
        }
        c->ChooseCard(*c->phase1PowerUpItem);
        // ChooseCard can refuse, so the offer ends only if the card was really taken. From then on
        // neither a decline nor a second video result has any effect, though the screen is still
        // visible during the closing delay.
        if (c->phase1PowerUpItem->clicked) c->offerOpen_ = false;
    });
}

void LevelUpCanvasGauntlet::NoThanksClicked() {
    if (!FreeOfferOpen()) return;
    if (EventManagerGauntlet* e = Events(); e && phaseOnePowerUpInfo)
        e->FreePowerUpNoThanks(phaseOnePowerUpInfo->powerUpName, OwnedLevel(*phaseOnePowerUpInfo));
    // Closed now, not after the delay, so a second tap or a late video result in those 0.4 s finds
    // no open offer.
    CloseFreeOffer();
    Invoke("ContinueXPBar", kChoiceDelay, [this] {
        if (waveStartPanel) DisableLevelEndCanvas();
        else ContinueXPBarAnimations();
    });
}
