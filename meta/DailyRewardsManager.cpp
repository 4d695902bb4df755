/*
 * Decides whether a daily reward is due, offers it and pays it out. SetupPanel gets the day from
 * CheckForAvaliableRewards, keeps it in currentItem and fills the DailyRewardPanel;
 * ClaimButtonPressed passes that day to Claim, which stores the claim time and the next day before
 * paying; ReturnButtonPressed closes the panel. The stored claim text and day counter outlast a
 * session, while currentItem and claimed_ guard the claim button.
 */
#include "meta/DailyRewardsManager.h"

#include <algorithm>

#include "content/DailyRewardCatalog.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/GameManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "meta/DailyClaimTime.h"
#include "meta/DailyRewardPanel.h"
#include "platform/device/Device.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

int DayCount() { return static_cast<int>(DailyRewardCatalog::Shipped().days().size()); }

double NowUtc() { return GameServices::device().NowUtc().ToEpochSeconds(); }

// Seconds since the last claim; an empty or unreadable text counts as a
// claim seven days ago.
double SinceLastClaim(const std::string& text) {
    const auto last = DailyClaimTime::Parse(text, GameServices::device());
    // Seven days exceed the 24-hour wait, so a player without a stored claim is offered a reward
    // at once.
    return last ? NowUtc() - *last : 7 * DailyRewardsManager::kDaySeconds;
}

void SetActive(eng::Object* o, bool active) {
    if (o) o->SetActive(active);
}

void PayCoins(float coins) {
    if (GameManager* gm = GameManager::instance()) {
        // The live wallet follows, so the next purchase does not undo the reward.
        gm->coinCount = BalanceManager::CappedCoins(gm->coinCount + coins);
        BalanceManager::SetCoin(gm->coinCount);
        if (UIManager* ui = UIManager::instance()) {
            ui->SetCoinText(gm->coinCount);
            ui->SetRVButton();
        }
    } else {
        // Without a GameManager there is no live wallet to keep in step, so BalanceManager gets
        // the amount to add instead of a new total.
        BalanceManager::GainCoin(coins);
    }
}

}  // namespace

int DailyRewardsManager::GetConsucativeDaysPref() {
    const IntSetting days{ConsucativeDaysKey, 0};
    return StoredRange::Read(days, 0, DayCount() - 1);
}

void DailyRewardsManager::IncreaseConsucativeDaysPref() {
    SettingsStore::Get().SetInt(ConsucativeDaysKey, (GetConsucativeDaysPref() + 1) % DayCount());
}

void DailyRewardsManager::ResetConsucativeDaysPref() { SettingsStore::Get().SetInt(ConsucativeDaysKey, 0); }

std::string DailyRewardsManager::LastClaimText() const { return SettingsStore::Get().GetString(LastClaimKey, ""); }

int DailyRewardsManager::CheckForAvaliableRewards() {
    const double since = SinceLastClaim(LastClaimText());
    // A clock set back reads as a claim just now, never as more than a day to wait.
    currentTimeDifference = std::max(since, 0.0);
    // The comparison is strict: at exactly 86400 seconds the reward is not yet due.
    return since > kDaySeconds ? GetConsucativeDaysPref() : -1;
}

double DailyRewardsManager::SecondsUntilNext() {
    if (CheckForAvaliableRewards() >= 0) return 0;
    // The check above has just refreshed currentTimeDifference; 3600 seconds since the claim leave
    // 82800.
    return std::clamp(kDaySeconds - currentTimeDifference, 0.0, kDaySeconds);
}

bool DailyRewardsManager::SetupPanel() {
    const int day = CheckForAvaliableRewards();
    DailyRewardPanel* view = DailyRewardPanel::instance();
    if (day < 0 || !view) {
        // A missing view is treated like no reward due, so the caller goes on with the level
        // start. The -1 makes a later claim press return early.
        currentItem = -1;
        return false;
    }
    currentItem = day;
    claimed_ = false;
    GameSettings::DailyRewardShown.Set(1);
    view->Show(true);
    SetActive(view->returnButton, false);
    // Neither way out is offered until the claim, which brings back the close button.
    SetActive(view->closeButton, false);
    SetActive(view->claimButton, true);
    for (size_t i = 0; i < view->items.size(); ++i) {
        const auto d = static_cast<int>(i);
        // With day 2 due, days 0 and 1 show as claimed, 2 as current and later ones as next.
        view->SetStatus(i, d < day    ? DailyRewardItemStatus::claimed
                           : d == day ? DailyRewardItemStatus::currentReward
                                      : DailyRewardItemStatus::nextReward);
    }
    if (view->rewardText) view->rewardText->text = "YOUR REWARD";
    return true;
}

void DailyRewardsManager::Claim(int day) {
    const auto& days = DailyRewardCatalog::Shipped().days();
    if (day < 0 || day >= static_cast<int>(days.size())) return;
    // The day and the claim time land in the same commit.
    const eng::Device& device = GameServices::device();
    SettingsStore::Get().SetString(LastClaimKey, DailyClaimTime::Format(NowUtc(), DailyClaimTime::OffsetOf(device)));
    // Counts on from the day that was shown, not from a fresh read of the counter, and wraps: in a
    // cycle of 7, day 6 leads to day 0.
    SettingsStore::Get().SetInt(ConsucativeDaysKey, (day + 1) % DayCount());
    const DailyRewardDay& reward = days[static_cast<size_t>(day)];
    if (reward.itemType == DailyRewardItemType::upgrade) {
        if (SpinnerManager* sm = SpinnerManager::instance()) sm->UpgradeSpawnSpinner();
    } else if (reward.itemType == DailyRewardItemType::coins) {
        PayCoins(reward.balanceRewards);
    }
}

void DailyRewardsManager::ClaimButtonPressed() {
    if (claimed_ || currentItem < 0) return;
    // Set before paying, so a second press before the next SetupPanel pays nothing.
    claimed_ = true;
    Claim(currentItem);
    if (auto* events = SpinnerMergeEventManager::instance()) events->FTUE_DailyRewardsClaim();
    DailyRewardPanel* view = DailyRewardPanel::instance();
    if (!view) return;
    SetActive(view->claimButton, false);
    SetActive(view->returnButton, false);
    SetActive(view->closeButton, true);
    if (SoundManager* sound = SoundManager::instance()) sound->CollectSound();
    view->PopClearedIcon(static_cast<size_t>(currentItem));
}

void DailyRewardsManager::ReturnButtonPressed() {
    if (DailyRewardPanel* view = DailyRewardPanel::instance()) view->Show(false);
    currentItem = -1;
    // When SetupPanel returned true, its caller skipped these steps; they run here once the panel
    // is hidden.
    if (UIManager* ui = UIManager::instance()) {
        ui->CheckForAnnouncements();
        ui->SetWinPanel();
    }
}

void DailyRewardsManager::DailyRewardCheat() {
    // The offset 0 is written as +00:00, so Parse gets the same instant back in any time zone. The
    // day counter stays as it is.
    SettingsStore::Get().SetString(LastClaimKey, DailyClaimTime::Format(NowUtc() - 7 * kDaySeconds, 0));
}
