/*
 * Shows the run's power-ups on a grid of cards that is built on demand and reused. EnableCanvas
 * creates missing cards, pairs them with the owned power-ups by position and locks the rest; a
 * card's click comes back through OpenInfo. Update ties the screen to the merge state, closing it
 * when that state ends.
 */
#include "gauntlet/PowerUpCollection.h"

#include <string>

#include "gauntlet/CardText.h"
#include "gauntlet/PowerUpCollectionCard.h"
#include "gauntlet/PowerUpItem.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/RunState.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/EventManagerGauntlet.h"

void PowerUpCollection::EnableCanvas() {
    if (parent) parent->SetActive(true);
    const PowerUpManager& owned = PowerUpManager::Get();
    const auto& catalog = owned.Catalog().powerUps;
    // Adds just the cards still missing, so a second opening makes none unless the catalogue has
    // grown. An unset makeCard skips the loop.
    while (makeCard && items.size() < catalog.size()) {
        PowerUpCollectionCard& card = makeCard(static_cast<int>(items.size()));
        card.collection = this;
        items.push_back(&card);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i < owned.powerUps.size()) {
            const PowerUpSaveData& p = owned.powerUps[i];
            items[i]->Show(owned.GetPowerUpInfo(p), p.powerUpLevel);
        } else {
            items[i]->Show(nullptr, 0);
        }
    }
    if (unlockMoreSpinnersText) unlockMoreSpinnersText->SetActive(items.empty());
    // Keeps details left open earlier from covering the grid.
    DisablePanel();
}

void PowerUpCollection::DisableCanvas() {
    DisablePanel();
    if (parent) parent->SetActive(false);
}

void PowerUpCollection::OpenInfo(const PowerUpInfo& info) {
    if (infoHeader) infoHeader->text = CardText::Upper(PowerUpTypeName(info.type));
    if (infoDescription) infoDescription->text = CardText::Wrap(PowerUpManager::Get().GetDescription(info), 30);
    if (powerUpInfoPanelGauntlet) powerUpInfoPanelGauntlet->SetActive(true);
    if (EventManagerGauntlet* e = EventManagerGauntlet::instance()) e->PowerUpInfoClicked(info.powerUpName);
}

void PowerUpCollection::DisablePanel() {
    if (powerUpInfoPanelGauntlet) powerUpInfoPanelGauntlet->SetActive(false);
}

void PowerUpCollection::Update() {
    const RunState* gm = RunState::instance();
    const bool onBoard = gm && gm->currentGameState == GameStates::merge;
    // Compares first, so SetActive is called on a change and not every frame.
    if (openButton && openButton->activeSelf() != onBoard) openButton->SetActive(onBoard);
    // Also closes the screen when there is no RunState at all.
    if (!onBoard && parent && parent->activeSelf()) DisableCanvas();
}
