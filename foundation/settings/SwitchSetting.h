#pragma once
#include "foundation/settings/StoredSetting.h"

// A device switch stored as the text "True" or "False" (default "True").
// It is on only when the text is exactly "True"; anything else, including
// "true", is off. SetOn() and Toggle() always store one of the two texts.
class SwitchSetting : public TextSetting {
public:
    static constexpr std::string_view onText = "True";
    static constexpr std::string_view offText = "False";

    constexpr explicit SwitchSetting(std::string_view key) : TextSetting(key, onText) {}

    bool IsOn() const { return Get() == onText; }
    void SetOn(bool on) const { Set(std::string(on ? onText : offText)); }
    void Toggle() const { SetOn(!IsOn()); }
};
