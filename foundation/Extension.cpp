#include "foundation/Extension.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace {

eng::Culture& CultureSlot() {
    static eng::Culture culture;
    return culture;
}

std::function<std::string()>& VersionSource() {
    static std::function<std::string()> source;
    return source;
}

// 1000^p as exact doubles (5^21 < 2^53, so all are representable).
constexpr std::array<double, 8> thousandPowers = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21};
constexpr std::array<const char*, 8> suffixes = {"", "K", "M", "B", "T", "Q", "Qu", "Sx"};

double RoundHalfEven(double v) { return std::nearbyint(v); }  // default rounding mode is to nearest, ties even

std::string WholeText(double whole) {
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), whole, std::chars_format::fixed, 0);
    return std::string(buf.data(), res.ptr);
}

// `wholeAmount` / `divisor` written with `decimals` digits after the culture's
// separator. The rounding works on the exact remainder rather than on the
// binary quotient, so 1.125 is a true tie and 1.265 is not mistaken for
// 1.2649999. Exact while wholeAmount < 2^53; larger amounts are approximate
// anyway. Needs wholeAmount >= 0 and a power-of-ten divisor >= 10^decimals.
std::string ScaledText(double wholeAmount, double divisor, int decimals) {
    const double unit = divisor / std::pow(10.0, decimals);  // exact: a power of ten
    const double remainder = std::fmod(wholeAmount, unit);
    double units = (wholeAmount - remainder) / unit;
    if (remainder * 2 > unit || (remainder * 2 == unit && std::fmod(units, 2.0) != 0.0)) units += 1;
    if (decimals == 0) return WholeText(units);

    const double scale = std::pow(10.0, decimals);
    const double fraction = std::fmod(units, scale);
    std::string fractionText = WholeText(fraction);
    fractionText.insert(0, static_cast<size_t>(decimals) - fractionText.size(), '0');
    return WholeText((units - fraction) / scale) + Extension::GetCulture().decimalSeparator + fractionText;
}

int DecimalsFor(double wholeAmount, double divisor, bool secondPrecision) {
    const int digits = Extension::CountIntegerDigits(wholeAmount / divisor);
    const bool whole = std::fmod(wholeAmount, divisor) == 0.0;
    if (digits >= 3 || whole) return 0;
    if (digits == 2) return 1;
    const bool tenthsWhole = std::fmod(wholeAmount, divisor / 10.0) == 0.0;
    return (secondPrecision && !tenthsWhole) ? 2 : 1;
}

bool ParseDecimalInt(std::string_view part, int& out) {
    if (part.empty()) return false;
    const auto res = std::from_chars(part.data(), part.data() + part.size(), out);
    return res.ec == std::errc() && res.ptr == part.data() + part.size();
}

}  // namespace

std::string AtLeastTwoDigits(long long n) {
    const std::string digits = std::to_string(n < 0 ? -n : n);
    return (n < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

std::string Extension::FormatFloatWithPrefix(double value, bool shouldBeMultiplied, bool shouldUseTheSecondPrecision) {
    if (!std::isfinite(value)) return "0";  // only a fault upstream makes these; show something sane
    double v = RoundHalfEven(value);
    if (shouldBeMultiplied) v = RoundHalfEven(v * 1000.0);
    if (!std::isfinite(v)) return "0";
    v += 0.0;  // -0 reads as 0

    // Amounts of 1000^8 and more keep "Sx" with a large number in front.
    size_t power = thousandPowers.size() - 1;
    while (power > 0 && !(v >= thousandPowers[power])) --power;
    if (power == 0) return WholeText(v);  // v is whole, so no decimals

    const double divisor = thousandPowers[power];
    const int decimals = DecimalsFor(v, divisor, shouldUseTheSecondPrecision);
    return ScaledText(v, divisor, decimals) + suffixes[power];
}

int Extension::CountIntegerDigits(double number) {
    std::array<char, 400> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), number, std::chars_format::fixed);
    // The culture's text differs only in the separator character (no digit
    // grouping), so the count is the same whatever the culture.
    const std::string_view text(buf.data(), static_cast<size_t>(res.ptr - buf.data()));
    const size_t point = text.find('.');
    return static_cast<int>(point == std::string_view::npos ? text.size() : point);
}

float Extension::ReMap(float val, float in1, float in2, float out1, float out2) {
    return (val - in1) * (out2 - out1) / (in2 - in1) + out1;
}

float Extension::RoundTo(float value, float multipleOf) { return std::nearbyint(value / multipleOf) * multipleOf; }

int Extension::FloatToIntWithOverflowHandling(float x) {
    // 2^31 itself does not fit an int either, so it saturates too.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(x)) return 0;
    if (x >= limit) return std::numeric_limits<int>::max();
    if (x < -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

std::vector<std::string> Extension::GetRandomStrings(const std::vector<std::string>& inputArray, int count) {
    if (count > static_cast<int>(inputArray.size())) {
        eng::Log::Warning("Number of random strings requested is greater than the total number of input strings.");
        return {};
    }
    std::vector<std::string> remaining = inputArray;
    std::vector<std::string> chosen;
    for (int i = 0; i < count; ++i) {
        const int index = GameRandom::Get().Range(0, static_cast<int>(remaining.size()));
        chosen.push_back(std::move(remaining[index]));
        remaining.erase(remaining.begin() + index);
    }
    return chosen;
}

bool Extension::StringToBool(std::string_view input) { return input == "True"; }

Extension::TimeSpan Extension::ConvertStringToTimeSpan(const std::string& text, TimeSpan fallback) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(':', start);
        parts.emplace_back(text.data() + start, (end == std::string::npos ? text.size() : end) - start);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::array<int, 4> values{};
    bool valid = parts.size() == values.size();
    for (size_t i = 0; valid && i < values.size(); ++i) valid = ParseDecimalInt(parts[i], values[i]);
    if (!valid) {
        eng::Log::Warning("Invalid time string format. Expected dd:hh:mm:ss");
        return fallback;
    }
    using namespace std::chrono;
    return duration_cast<TimeSpan>(days(values[0]) + hours(values[1]) + minutes(values[2]) + seconds(values[3]));
}

std::string Extension::ConvertTimeSpanToString(TimeSpan span) {
    using namespace std::chrono;
    // Components truncate towards zero, so a negative span has negative parts.
    const long long totalSeconds = duration_cast<seconds>(span).count();
    return AtLeastTwoDigits(totalSeconds / 3600 % 24) + ":" + AtLeastTwoDigits(totalSeconds / 60 % 60) + ":" +
           AtLeastTwoDigits(totalSeconds % 60);
}

std::string Extension::GetVersionNumber() {
    const auto& source = VersionSource();
    return source ? source() : std::string("1.0");
}

std::string Extension::NumberToRoman(int number) {
    if (number <= 0 || number >= 4000) return std::to_string(number);
    static constexpr std::array<std::pair<int, const char*>, 13> numerals = {{
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"},
    }};
    std::string text;
    for (const auto& [amount, letters] : numerals) {
        while (number >= amount) {
            text += letters;
            number -= amount;
        }
    }
    return text;
}

void Extension::SetCulture(const eng::Culture& culture) { CultureSlot() = culture; }

const eng::Culture& Extension::GetCulture() { return CultureSlot(); }

void Extension::SetVersionSource(std::function<std::string()> source) { VersionSource() = std::move(source); }
