#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/GameRandom.h"
#include "platform/device/Device.h"

// Shared formatting and small random helpers. Stateless apart from two
// sources the application wires at boot: the device culture (decimal
// separator) and the application's version text.
class Extension {
public:
    // Durations with millisecond resolution; days, hours, minutes and seconds
    // are its components as with any std::chrono duration.
    using TimeSpan = std::chrono::milliseconds;

    // The game's amount format: 75 -> "75", 1500 -> "1.5K", with
    // shouldBeMultiplied 75 -> "75K" (main-mode coins are shown in thousands).
    static std::string FormatFloatWithPrefix(double value, bool shouldBeMultiplied, bool shouldUseTheSecondPrecision);
    // Characters before the culture's decimal separator in the number's
    // shortest text; the whole length when it has none. A minus sign counts.
    static int CountIntegerDigits(double number);
    static float ReMap(float val, float in1, float in2, float out1, float out2);
    // value / multipleOf rounded half to even, times multipleOf.
    static float RoundTo(float value, float multipleOf);
    // Truncates towards zero; saturates outside the int range; NaN gives 0.
    static int FloatToIntWithOverflowHandling(float x);
    // `count` distinct entries drawn without replacement, in draw order.
    static std::vector<std::string> GetRandomStrings(const std::vector<std::string>& inputArray, int count);
    static bool StringToBool(std::string_view input);

    // Fisher-Yates with the game's generator: element i swaps with a uniform
    // j in i..count-1.
    template <typename T>
    static void ShuffleList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count - 1; ++i) {
            const int j = GameRandom::Get().Range(i, count);
            std::swap(list[i], list[j]);
        }
    }

    // "dd:hh:mm:ss" (four decimal integers); anything else logs and gives `fallback`.
    static TimeSpan ConvertStringToTimeSpan(const std::string& text, TimeSpan fallback);
    // "HH:MM:SS" from the span's hours component (0-23), minutes and seconds.
    static std::string ConvertTimeSpanToString(TimeSpan span);
    static std::string GetVersionNumber();
    // Subtractive Roman numerals for 1..3999; other numbers in decimal.
    static std::string NumberToRoman(int number);

    static void SetCulture(const eng::Culture& culture);
    static const eng::Culture& GetCulture();
    // Where GetVersionNumber() reads the application's version; empty restores
    // the built-in "1.0" of a fresh device.
    static void SetVersionSource(std::function<std::string()> source);
};

// "{0:00}" / "D2": at least two digits, a minus sign in front of them.
std::string AtLeastTwoDigits(long long n);
