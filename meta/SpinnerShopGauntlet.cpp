/*
 * Fills the gem shop's cards and carries out purchases. EnablePanel shows the panel and sets up a
 * card for each offered level, and a card's BuyIt comes back to BuySpinner. The stored gem balance
 * is read afresh each time, so texts and cards must be refreshed after it changes.
 */
#include "meta/SpinnerShopGauntlet.h"

#include <cstdlib>

#include "content/SpinnerCatalog.h"
#include "foundation/Extension.h"
#include "foundation/SoundManager.h"
#include "foundation/VibratePop.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/StoredRange.h"
#include "main_mode/BalanceManager.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "meta/SpinnerShopItem.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

namespace {
constexpr int kMaxGems = 1000000000;
int Gems() { return StoredRange::Read(GameSettings::GauntletTotalGems, 0, kMaxGems); }
int Templates() { return SpinnerCatalog::Shipped().PlayerCount(); }
}  // namespace

// Both inputs count from 0 and the results from 1: a spawn value of 3 and a highest of 5 give 4, 5
// and 6, or just 4 and 5 with two cards. Equal inputs still offer one level.
std::vector<int> SpinnerShopGauntlet::OfferedLevels(int spawnBlade, int highest, size_t cards) {
    std::vector<int> levels;
    const int n = std::abs(spawnBlade - highest) + 1;
    for (int i = 0; i < n && levels.size() < cards; ++i) levels.push_back(spawnBlade + 1 + i);
    return levels;
}

void SpinnerShopGauntlet::EnablePanel() {
    if (parent) parent->SetActive(true);
    SetGemText();
    SetUpItems();
}

void SpinnerShopGauntlet::DisablePanel() {
    if (parent) parent->SetActive(false);
    if (floatingText) floatingText->SetActive(false);
}

void SpinnerShopGauntlet::SetGemText() {
    if (gemCountText) gemCountText->text = Extension::FormatFloatWithPrefix(Gems(), false, true);
}

void SpinnerShopGauntlet::SetUpItems() {
    // Stored levels are limited to the indices that have a template.
    const int last = Templates() - 1;
    const std::vector<int> levels = OfferedLevels(StoredRange::Read(GameSettings::SpawnBlade, 0, last),
                                                  StoredRange::Read(GameSettings::Spinner, 0, last), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Cards without a level are hidden and keep their old contents.
        items[i]->object().SetActive(i < levels.size());
        if (i < levels.size()) items[i]->SetUpCard(levels[i], Gems());
    }
}

void SpinnerShopGauntlet::BuySpinner(SpinnerShopItem& item) {
    // Checked again here, as a card's button state reflects the balance at its last setup.
    if (Gems() < item.gemCost) return;
    SpinnerManager* board = SpinnerManager::instance();
    // A missing board also gives -1, so board is not null past the check below. Nothing has been
    // charged at that point.
    const int cell = board ? board->CheckIfGridAvaliable() : -1;
    if (cell < 0) {
        if (floatingText) {
            floatingText->SetActive(true);
            Invoke("HideBoardFull", kFullBoardMessageSeconds, [this] { floatingText->SetActive(false); }, false);
        }
        return;
    }
    if (SpinnerMergeEventManager* events = SpinnerMergeEventManager::instance()) events->SpinnerShopBuySpinner(item.gemCost);
    if (SoundManager* s = SoundManager::instance()) s->GauntletPurchaseSound();
    BalanceManager::SetGems(Gems() - item.gemCost);
    VibratePop::Vibrate();
    // The card's level counts from 1, the board's index from 0.
    board->SpawnPlayerSpinner(cell, item.spinnerLevel - 1);
    SetGemText();
    if (UIManager* ui = UIManager::instance()) ui->SetGemText();
    // Comes last because it can give this same item another level and cost.
    SetUpItems();
}
