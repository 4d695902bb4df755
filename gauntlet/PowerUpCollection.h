#pragma once
#include <functional>
#include <vector>

#include "content/PowerUpCatalog.h"
#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng
class PowerUpCollectionCard;

// The run's power-up collection: a card per catalogue place, the owned
// power-ups first in order of acquisition with their stars, the rest
// locked; a card's view button opens the power-up's details.
class PowerUpCollection : public CustomSingleton<PowerUpCollection> {
public:
    eng::Object* openButton = nullptr;  // shown on the board, before the fight
    eng::Object* parent = nullptr;
    eng::Object* gridParent = nullptr;
    std::vector<PowerUpCollectionCard*> items;  // made on first opening, kept for later ones
    eng::Object* unlockMoreSpinnersText = nullptr;
    // The details view: its root, header and description.
    eng::Object* powerUpInfoPanelGauntlet = nullptr;
    eng::UiText* infoHeader = nullptr;
    eng::UiText* infoDescription = nullptr;
    // Makes card `index` under the grid (the scene's builder knows the look).
    std::function<PowerUpCollectionCard&(int index)> makeCard;

    void EnableCanvas();
    void DisableCanvas();
    void OpenInfo(const PowerUpInfo& info);
    void DisablePanel();

    void Update() override;
};
