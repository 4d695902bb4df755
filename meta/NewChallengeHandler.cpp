/*
 * Takes missions from waiting through play to done and back. Progress reports arrive through the
 * callback added in Awake, change the stored list, and are then copied to the slots. A slot holds
 * a copy of its mission and is tied to the list by description alone, so list changes have to come
 * before the slot refresh. Claiming and skipping both pay through PayAndRaise, mark the list for
 * saving and refill the slots with LoadChallenges.
 */
#include "meta/NewChallengeHandler.h"

#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "main_mode/ChallengeProgress.h"
#include "main_mode/GameManager.h"
#include "main_mode/UIManager.h"
#include "meta/ChallengeItem.h"
#include "meta/ChallengePanel.h"
#include "meta/ChallengeRules.h"
#include "meta/PersistableSO.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "services/ReportContext.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDK.h"

namespace {
SpinnerMergeEventManager* Events() { return SpinnerMergeEventManager::instance(); }
}  // namespace

// Slots hold the upper-cased description, so the match goes through SameDescription instead of
// plain equality. With duplicate descriptions the earliest entry wins.
int NewChallengeHandler::FindMission(const Challenge& list, const std::string& description) {
    for (size_t i = 0; i < list.Challenges.size(); ++i)
        if (ChallengeRules::SameDescription(list.Challenges[i].MissionDescription, description))
            return static_cast<int>(i);
    return -1;
}

// Both callbacks capture this object. The handle is kept so that OnDestroy can take the first one
// out again.
void NewChallengeHandler::Awake() {
    reportHandle_ = ChallengeProgress::OnReported().Add([this](ChallengeType type, int progress) {
        CheckLevelProgression(type, progress);
    });
    ReportContext::currentMissionDescription = [this] { return currentMissionDescription; };
}

// Undoes Awake: a report or a description request arriving after this object is gone would
// otherwise call into freed memory.
void NewChallengeHandler::OnDestroy() {
    ChallengeProgress::OnReported().Remove(reportHandle_);
    ReportContext::currentMissionDescription = nullptr;
}

void NewChallengeHandler::Start() {
    LoadChallenges();
    NotificationImageCheck();
}

// Marks the list as changed; its bytes are built later, in WritePending. Changes made after this
// call but before that write are therefore saved too. Without a PersistableSO nothing is marked.
void NewChallengeHandler::Commit() {
    if (PersistableSO* p = PersistableSO::instance()) p->SaveData();
}

// Runs for each report, for a watched skip video and once per counted play second. The list is
// changed first because RefreshSlotProgress and NotificationImageCheck both read it.
void NewChallengeHandler::CheckLevelProgression(ChallengeType type, int progress) {
    bool shown = false;
    for (const ChallengeItem* slot : Items) shown = shown || (slot && slot->HasMission() && slot->Type == type);
    if (!shown) return;  // a kind no slot shows gains nothing
    // One mission per kind (checked when the list loads): progress is added once.
    for (ChallengeInfo& m : PersistableSO::Missions().Challenges) {
        if (m.Type != type) continue;
        // A Streak at 3 goes to 0 on a report of 0 and to 4 on a report of 1. Other kinds take the
        // report as a plain sum with a floor of 0, so 2 with a report of -5 ends at 0.
        if (type == ChallengeType::Streak && progress < 1)
            m.ProgressQuantity = 0;
        else
            m.ProgressQuantity = std::max(0, ChallengeRules::SaturatingAdd(m.ProgressQuantity, progress));
        break;
    }
    Commit();
    RefreshSlotProgress();
    NotificationImageCheck();
}

void NewChallengeHandler::RefreshSlotProgress() {
    // The slots keep their missions until the next fill; only their progress
    // follows, so a mission that reaches its target can be claimed at once.
    const Challenge& list = PersistableSO::Missions();
    for (ChallengeItem* slot : Items) {
        if (!slot || !slot->HasMission()) continue;
        // The slot stores no list index, so its mission is looked up by description. A slot
        // without a match keeps its old progress.
        const int i = FindMission(list, slot->MissionDescription);
        if (i < 0) continue;
        slot->ProgressQuantity = list.Challenges[static_cast<size_t>(i)].ProgressQuantity;
        slot->UpdateChallengeInfo();
        // Read after UpdateChallengeInfo has run with the new progress, so the play-time count
        // stops as soon as the mission can be claimed.
        if (slot->Type == ChallengeType::PlayTime) TimeMission = !slot->CanClaim;
    }
}

// Sorts the list positions into three queues, active, waiting and done, and deals them to the
// slots in that order. Every non-null slot is dealt again, so one whose mission was just paid gets
// another, and a mission can move to a different slot.
void NewChallengeHandler::LoadChallenges() {
    Challenge& list = PersistableSO::Missions();
    isPlaying.clear();
    CanPlay.clear();
    Played_CanPlay.clear();
    for (size_t i = 0; i < list.Challenges.size(); ++i) {
        const ChallengeInfo& m = list.Challenges[i];
        if (m.active()) isPlaying.push_back(i);
        else if (m.waiting()) CanPlay.push_back(i);
        else if (m.done()) Played_CanPlay.push_back(i);
    }
    // The done missions are reset in the list, but their positions stay in Played_CanPlay and can
    // still be dealt in this same pass. With three slots, one active mission, none waiting and
    // five done, the first slot takes the active one and the others the first two done ones.
    if (CanPlay.empty())  // a cycle ends: every done mission waits again
        for (size_t i : Played_CanPlay) list.Challenges[i].Played = false, list.Challenges[i].Lock = true;
    const int level = CheckedSettings::LevelIndex();
    for (ChallengeItem* slot : Items) {
        if (!slot) continue;
        // Chosen anew for each slot, so a queue that runs out hands over to the next one in the
        // middle of the fill.
        std::vector<size_t>* from = !isPlaying.empty() ? &isPlaying : !CanPlay.empty() ? &CanPlay : &Played_CanPlay;
        if (from->empty()) continue;  // the slot keeps its content
        const size_t i = from->front();
        // Removing the position keeps one mission from landing in two slots.
        from->erase(from->begin());
        ChallengeInfo& m = list.Challenges[i];
        m.Lock = false;
        m.Played = false;
        slot->Type = m.Type;
        slot->Quantity = m.Quantity;
        slot->ProgressQuantity = m.ProgressQuantity;
        slot->MissionDescription = ChallengeRules::Upper(m.MissionDescription);
        // The prize is fixed at fill time from the level and the list position. PayAndRaise pays
        // this stored value, so a level change in between does not alter it until the next fill.
        slot->Prize = ChallengeRules::SlotPrize(m.MissionDescription, m.Type, level, static_cast<int>(i), m.Quantity);
        slot->Lock = m.Lock;
    }
    // Cleared before the slots are looked through, so the play-time count stays off when no slot
    // holds a PlayTime mission.
    TimeMission = false;
    for (ChallengeItem* slot : Items) {
        if (!slot) continue;
        slot->UpdateChallengeInfo();
        if (slot->HasMission() && slot->Type == ChallengeType::PlayTime) {
            TimeMission = !slot->CanClaim;
            if (slot->CanClaim) time = 0;
        }
    }
}

// Shared by claim and skip. It leaves the slot's own fields alone, so the caller has to run
// LoadChallenges afterwards to replace the paid mission.
bool NewChallengeHandler::PayAndRaise(ChallengeItem& slot, const char* claimType) {
    Challenge& list = PersistableSO::Missions();
    const int i = FindMission(list, slot.MissionDescription);
    if (i < 0) return false;  // pays nothing; the caller still saves and refills
    ChallengeInfo& m = list.Challenges[static_cast<size_t>(i)];
    // Copied before Raise works on the mission, so the coin report names the mission that was
    // paid.
    const std::string description = ChallengeRules::Upper(m.MissionDescription);
    AddMoney(slot.Prize);
    if (challengePanel) challengePanel->UpdateCoinText(static_cast<float>(slot.Prize));
    if (m.Type == ChallengeType::PlayTime) TimeMission = false, time = 0;
    ChallengeRules::Raise(m);
    if (auto* e = Events()) e->MissionCoinEarned(description, claimType, slot.Prize);
    // Set after Raise, these flags retire the mission, so the refill deals it again only once the
    // active and waiting queues are used up.
    m.Lock = true;
    m.Playing = false;
    m.Played = true;
    return true;
}

void NewChallengeHandler::CompleteLevel(ChallengeItem& slot) {
    if (!slot.CanClaim) return;  // the claim button shows only then
    if (ChallengeRules::SameDescription(slot.MissionDescription, ChallengeRules::kFirstMission))
        if (auto* e = Events()) e->FTUE_ClaimsFirstMission();
    eng::Log::Info("PRIZE " + std::to_string(slot.Prize));
    if (challengePanel && slot.claimButton) challengePanel->BurstCoinAnimation(slot.claimButton);
    const std::string description = slot.MissionDescription;
    if (PayAndRaise(slot, "earned"))
        if (auto* e = Events()) e->MissionClaimClicked(description);
    // Saving and refilling happen even when no mission matched. The refill's own flag changes
    // still reach the file, since this call just marks the list.
    Commit();
    LoadChallenges();
    NotificationImageCheck();
}

// Needs a mission in the slot but no reached target. Nothing is paid until the video reports
// success; the description is kept in a member because ReportContext reads it from there.
void NewChallengeHandler::SkipCompleteLevel(ChallengeItem& slot) {
    if (!slot.HasMission()) return;
    currentMissionDescription = slot.MissionDescription;
    if (auto* e = Events()) {
        e->MissionSkipClicked(currentMissionDescription);
        e->MissionSkipRVRequested(currentMissionDescription);
    }
    // The callback holds the slot's address and looks the handler up again, because either may be
    // gone when the video ends.
    ChallengeItem* slotPtr = &slot;
    VandrelSDK::Monetization::ShowRewardedVideo("SkipMission", [slotPtr](bool isSuccess) {
        NewChallengeHandler* self = NewChallengeHandler::instance();
        if (!isSuccess || !self) return;  // a failed video changes nothing
        bool known = false;
        // The address is compared with the present slots before it is dereferenced, so a slot from
        // a closed scene is dropped without being touched.
        for (ChallengeItem* s : self->Items) known = known || s == slotPtr;
        if (!known) return;  // the scene changed while the video played
        if (self->challengePanel && slotPtr->claimButton) self->challengePanel->BurstCoinAnimation(slotPtr->claimButton);
        // The video counts towards a Watch mission before the refill, while the slots still show
        // the missions the player saw when starting it.
        self->CheckLevelProgression(ChallengeType::Watch, 1);
        const std::string description = slotPtr->MissionDescription;
        self->PayAndRaise(*slotPtr, "skipped");
        self->Commit();
        if (auto* e = Events()) {
            e->MissionSkipRVSucceed(description);
            e->MissionSkipped(description);
        }
        self->LoadChallenges();
        self->NotificationImageCheck();
    });
}

void NewChallengeHandler::AddMoney(int prize) {
    if (GameManager* gm = GameManager::instance()) gm->AddMoney(prize);  // also refreshes the buy-by-video button
}

// Looks through the whole list, not just the slots. One mission at or above its target is enough;
// an empty list hides the marker.
void NewChallengeHandler::NotificationImageCheck() {
    bool any = false;
    for (const ChallengeInfo& m : PersistableSO::Missions().Challenges) any = any || m.ProgressQuantity >= m.Quantity;
    if (NotificationImg) NotificationImg->SetActive(any);
}

// Adds up frame time while a PlayTime mission is unfinished. The report can clear TimeMission
// through RefreshSlotProgress, which ends the count at the target.
void NewChallengeHandler::Update() {
    if (!TimeMission) return;
    time += engine().time.deltaTime;
    if (time < 1.0f) return;
    time = 0;  // the excess is dropped: a long frame adds one second
    CheckLevelProgression(ChallengeType::PlayTime, 1);
}
