/*
 * Loads the name list, draws one entry with the game's generator and gives it to the object and
 * its text component. The list is rebuilt on each pick, so a changed textFile takes effect at the
 * next call.
 */
#include "foundation/RandomNameNew.h"

#include "content/NameLists.h"
#include "foundation/GameRandom.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/UiText.h"

void RandomNameNew::SetAfterCharacterSelection() {
    names = textFile.empty() ? NameLists::ShippedNames() : NameLists::SplitLines(textFile);
    if (names.empty()) {
        eng::Log::Warning("RandomNameNew: no names to pick from on " + object().name);
        return;
    }
    // The upper bound is exclusive, and the return above keeps the range from being empty.
    const std::string& picked = names[GameRandom::Get().Range(0, static_cast<int>(names.size()))];
    object().name = picked;
    if (auto* text = object().GetComponent<eng::UiText>()) text->text = picked;
}
