/*
 * Runs the card reveal as a routine: the reels get a random start and spin, and after a fixed time
 * FinishShuffle unlocks the cards. The counter shuffles_ ties a routine to its own shuffle, so
 * ResetSlotMachine or a newer shuffle makes a waiting one stop without touching the cards. ReRoll
 * plays a rewarded video and, on success, draws new cards, resets the machine and starts the same
 * path again. shuffleFinished opens the way to a re-roll, and reRolled closes it after one.
 */
#include "gauntlet/SlotMachineGauntlet.h"

#include <cctype>

#include "foundation/GameRandom.h"
#include "foundation/SoundManager.h"
#include "gauntlet/LevelUpScreen.h"
#include "gauntlet/PowerUpItem.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SlotPartGauntlet.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"
#include "platform/ui/UiTweens.h"
#include "services/EventManagerGauntlet.h"
#include "services/VandrelSDK.h"

void SlotMachineGauntlet::StartTheSuffle(float waitTime) { StartRoutine(ShuffleRoutine(waitTime)); }

bool SlotMachineGauntlet::Spinning() const {
    for (const SlotPartGauntlet* p : parts)
        if (p->Spinning()) return true;
    return false;
}

// The reels run to 9 x 267.78 = 2410, the offset at which SlotPartGauntlet places strip entry 9 at
// y = 0, the middle of the window. The random start shifts where a reel begins, not where it
// lands.
eng::Routine SlotMachineGauntlet::ShuffleRoutine(float waitTime) {
    const uint64_t mine = ++shuffles_;
    eng::Random& random = GameRandom::Get();
    for (SlotPartGauntlet* p : parts) p->SetOffset(length * static_cast<float>(random.Range(0, 2)));
    // Drawn before the waits, so the game's sequence does not depend on
    // what else runs meanwhile.
    std::vector<std::pair<float, float>> spins;
    for (size_t i = 0; i < parts.size(); ++i)
        spins.push_back({random.Range(kSpinSecondsMin, kSpinSecondsMax), random.Range(0.0f, kStartDelayMax)});
    if (waitTime > 0) co_await eng::WaitForSeconds{waitTime};
    // A reset during the wait has raised shuffles_, and this routine must not spin reels that now
    // belong to another shuffle.
    if (mine != shuffles_) co_return;
    if (SoundManager* s = SoundManager::instance()) s->GauntletSlotMachineSound();
    // Each reel a little longer than the one before, so they land one after another.
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i]->Spin(kReelSteps * length, spins[i].first, spins[i].second + 0.25f * static_cast<float>(i));
    co_await eng::WaitForSeconds{kRevealSeconds};
    if (mine != shuffles_) co_return;
    FinishShuffle();
}

void SlotMachineGauntlet::FinishShuffle() {
    // A card without info stays locked, since there is nothing to choose on it.
    if (canvas)
        for (PowerUpItem* card : canvas->selectableItems)
            if (card && card->button) card->button->interactable = card->info != nullptr;
    // Stays hidden on the first attempt (count 0) and after a re-roll has been used.
    if (!reRolled && reRollButton && SaveManagerGauntlet::Get().GetRunNumOfAttempts() != 0) {
        reRollButton->object().SetActive(true);
        if (auto* rect = reRollButton->object().GetComponent<eng::RectTransform>()) eng::ScaleIn(*rect);
    }
    shuffleFinished = true;
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->GauntletModePowerUpShown(reRolled ? 1 : 0, GetPowerUpNames());
    if (canvas && canvas->tapToKnowMore) canvas->tapToKnowMore->SetActive(true);
}

// Brings the machine to its state before a spin: reels at offset 0, cards untaken and locked until
// FinishShuffle. It leaves reRolled alone, so a reset does not grant another re-roll.
void SlotMachineGauntlet::ResetSlotMachine() {
    ++shuffles_;
    slotMachineType = SlotMachineTypes::option1;
    shuffleFinished = false;
    if (reRollButton) reRollButton->object().SetActive(false);
    for (SlotPartGauntlet* p : parts) p->SetOffset(0);
    if (!canvas) return;
    if (canvas->phase1PowerUpItem) canvas->phase1PowerUpItem->clicked = false;
    if (canvas->phases[0]) canvas->phases[0]->SetActive(true);
    if (canvas->phases[1]) canvas->phases[1]->SetActive(false);
    if (canvas->confettiBurst) canvas->confettiBurst->SetActive(true);
    if (canvas->tapToKnowMore) canvas->tapToKnowMore->SetActive(false);
    for (PowerUpItem* card : canvas->selectableItems) {
        if (!card) continue;
        card->clicked = false;
        if (card->button) card->button->interactable = false;
        if (card->particalParent) card->particalParent->SetActive(true);
        if (auto* rect = card->object().GetComponent<eng::RectTransform>()) rect->localScale = 1;
    }
}

void SlotMachineGauntlet::ReRoll() {
    if (reRolled || !shuffleFinished || !canvas) return;
    for (const PowerUpItem* card : canvas->selectableItems)
        if (card && card->clicked) return;  // a card is already taken
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) {
        e->GauntletReRollClick();
        e->RVRequestedReroll();
    }
    // The result may arrive after the scene or the screen has changed, so the callback looks up
    // the current instance instead of holding this one, and repeats the checks made before the
    // video. A failed video leaves reRolled false, and the button can be tried again.
    VandrelSDK::Monetization::ShowRewardedVideo("GauntletReRoll", [](bool success) {
        SlotMachineGauntlet* s = SlotMachineGauntlet::instance();
        if (!success || !s || s->reRolled || !s->canvas || !s->canvas->Open() || !s->shuffleFinished) return;
        for (const PowerUpItem* card : s->canvas->selectableItems)
            if (card && card->clicked) return;
        if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) {
            e->RVRSucceedReroll();
            e->GauntletReRollSuccsess();
        }
        s->canvas->RandomizeCards();
        // Set before the new shuffle starts, so that its FinishShuffle keeps the button hidden and
        // reports 1 instead of 0.
        s->reRolled = true;
        s->ResetSlotMachine();
        s->StartTheSuffle(0);
    });
}

// A missing card or label gives an empty string, which keeps the names aligned with the card
// positions.
std::vector<std::string> SlotMachineGauntlet::GetPowerUpNames() const {
    std::vector<std::string> out;
    if (canvas)
        for (const PowerUpItem* card : canvas->selectableItems)
            out.push_back(card && card->cardName ? card->cardName->text : "");
    return out;
}
