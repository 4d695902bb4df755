/*
 * Rewrites the heads-up display every frame from the run state and the balances, so it needs no
 * change notices, and leaves the screen untouched while there is no run state.
 */
#include "gauntlet/UIManagerGauntlet.h"

#include <cmath>

#include "foundation/Extension.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/BalanceManagerGauntlet.h"
#include "gauntlet/RunState.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

std::string UIManagerGauntlet::WaveCounter(int wave, int waves) {
    return "BATTLE " + std::to_string(wave) + "/" + std::to_string(waves);
}

void UIManagerGauntlet::LateUpdate() {
    const RunState* gm = RunState::instance();
    if (!gm) return;
    const float coins = BalanceManagerGauntlet::Coins();
    const float price = GameSettingsGauntlet::GauntletSpawnCostFloat.Get();
    // Up to 1000 the fraction is dropped, so 999.7 is passed on as 999. Only the text is affected;
    // the price tests below use the exact balance.
    if (coinText) coinText->text = Extension::FormatFloatWithPrefix(coins <= 1000 ? std::trunc(coins) : coins, false, true);
    if (gemText) gemText->text = Extension::FormatFloatWithPrefix(BalanceManagerGauntlet::Gems(), false, true);
    if (priceText) priceText->text = Extension::FormatFloatWithPrefix(price, false, true);
    if (waveCounterText) waveCounterText->text = WaveCounter(gm->Wave(), gm->WaveCount());
    const bool merging = gm->currentGameState == GameStates::merge;
    if (HUD) HUD->SetActive(gm->currentGameState != GameStates::fight);
    // The two spawn buttons exclude each other while merging: at price 10, exactly 10 coins shows
    // the RV button and 10.5 shows the coin button.
    if (spawnSpinnerCoinButton) spawnSpinnerCoinButton->object().SetActive(merging && coins > price);
    if (spawnSpinnerRVButton) spawnSpinnerRVButton->object().SetActive(merging && coins <= price);
    if (fightButton) fightButton->object().SetActive(merging);
}
