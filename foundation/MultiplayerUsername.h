#pragma once
#include <string>
#include <vector>

#include "content/RandomName.h"
#include "platform/core/Component.h"

namespace eng {
class UiText;
}

// The versus screen's names: each time it is shown it draws an opponent (a
// country and one of its names); CheckName() fills in the player's side.
class MultiplayerUsername : public eng::Component {
public:
    // Empty at creation means the shipped nameswithflags.json.
    std::vector<RandomName> nameswithflags;
    // What the player typed into the name field.
    std::string playerNameInput;
    eng::UiText* playerNameText = nullptr;
    eng::UiText* opponentNameText = nullptr;
    // Flags are shown as their country codes. The player's flag belongs to
    // the screen and is not changed here.
    eng::UiText* playerFlag = nullptr;
    eng::UiText* opponentFlag = nullptr;
    // The opponent's entry: 0 .. count - 2, so entry rand + 1 always exists
    // for the player's fallback name.
    int rand = 0;

    // The typed name, or when it is empty a random name of entry rand + 1.
    void CheckName();

    void Awake() override;
    void OnEnable() override;

private:
    // A random name of entry `index`; empty (with a log line) when there is
    // none.
    std::string RandomNameOf(size_t index) const;
};
