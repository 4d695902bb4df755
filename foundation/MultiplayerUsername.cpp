/*
 * Draws the opponent's entry when the component is enabled and writes its flag and one of its
 * names to the screen. The index stays in rand, which CheckName() later uses to take the player's
 * fallback name from the following entry. Both names come from RandomNameOf(), which uses the
 * game's generator, so each draw moves the seeded sequence on.
 */
#include "foundation/MultiplayerUsername.h"

#include "content/NameLists.h"
#include "foundation/GameRandom.h"
#include "platform/core/Log.h"
#include "platform/ui/UiText.h"

void MultiplayerUsername::Awake() {
    if (nameswithflags.empty()) nameswithflags = NameLists::ShippedNamesWithFlags();
}

void MultiplayerUsername::OnEnable() {
    const int count = static_cast<int>(nameswithflags.size());
    if (count < 2) {
        eng::Log::Warning("MultiplayerUsername: need at least 2 name entries, have " + std::to_string(count));
        return;
    }
    // The upper bound is exclusive: with 5 entries this draws 0 to 3, so rand + 1 is at most 4.
    rand = GameRandom::Get().Range(0, count - 1);
    if (opponentFlag) opponentFlag->text = nameswithflags[rand].flag;
    const std::string name = RandomNameOf(rand);
    if (opponentNameText && !name.empty()) opponentNameText->text = name;
}

void MultiplayerUsername::CheckName() {
    std::string name = playerNameInput.empty() ? RandomNameOf(static_cast<size_t>(rand) + 1) : playerNameInput;
    if (playerNameText && !name.empty()) playerNameText->text = std::move(name);
}

std::string MultiplayerUsername::RandomNameOf(size_t index) const {
    // The bounds check matters to CheckName(), which may run after OnEnable() returned early with
    // fewer than two entries.
    if (index >= nameswithflags.size() || nameswithflags[index].names.empty()) {
        eng::Log::Warning("MultiplayerUsername: name entry " + std::to_string(index) + " has no names");
        return {};
    }
    const auto& names = nameswithflags[index].names;
    return names[GameRandom::Get().Range(0, static_cast<int>(names.size()))];
}
