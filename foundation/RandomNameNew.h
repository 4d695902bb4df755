#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// Gives its object (and the object's text, if any) a random username: an
// opponent's name on the versus screen.
class RandomNameNew : public eng::Component {
public:
    // One name a line; empty means the shipped names.txt.
    std::string textFile;
    std::vector<std::string> names;

    // Picks again, e.g. after the player has chosen a character.
    void SetAfterCharacterSelection();

    void Awake() override { SetAfterCharacterSelection(); }
};
