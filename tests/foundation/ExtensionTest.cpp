/*
 * Pins down the results of the general helper functions: short amount texts, digit counts,
 * rounding, Roman numerals, shuffling, time spans and the version number. Most checks are plain
 * input and output pairs. The culture and the version source are set for the whole process, so the
 * tests that change them put the default back at the end. Random tests seed the generator first,
 * which makes their results repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "foundation/Extension.h"
#include "foundation/GameRandom.h"
#include "platform/core/Log.h"

namespace {

struct FormatCase {
    // The amount before any scaling. With multiplied set it counts in thousands, so 75 reads "75K"
    // and 1234 reads "1.23M".
    double value;
    bool multiplied;
    // Chooses the finer rounding: 1234 gives "1.2K" without it, while 1234567 gives "1.23M" with
    // it.
    bool secondPrecision;
    const char* text;
};

TEST(ExtensionFormatTest, AmountsReadAsTheGameShowsThem) {
    // Halves go to the even neighbour, so 2.5 reads "2" and 3.5 reads "4". This happens before
    // scaling, which is why 2.5 thousand reads "2K". Exact multiples drop their decimals ("12K"),
    // but 1999 is rounded and keeps them ("2.00K"). About three digits are shown: 12345 gives
    // "12.3K" and 123456 gives "123K". Sx is the last suffix, so 1e24 reads "1000Sx". Negative
    // amounts get no suffix.
    const FormatCase cases[] = {
        {75, true, true, "75K"},        {1234, true, true, "1.23M"},   {1500, false, true, "1.5K"},
        {1500, false, false, "1.5K"},   {1234, false, false, "1.2K"},  {999, false, true, "999"},
        {12, false, true, "12"},        {0.4, false, true, "0"},       {0.5, false, true, "0"},
        {2.5, false, true, "2"},        {3.5, false, true, "4"},       {1999, false, true, "2.00K"},
        {999.6, false, true, "1K"},     {1000, false, true, "1K"},     {12345, false, true, "12.3K"},
        {12000, false, true, "12K"},    {123456, false, true, "123K"}, {1234567, false, true, "1.23M"},
        {2e9, false, true, "2B"},       {1e12, false, true, "1T"},     {1e15, false, true, "1Q"},
        {1e18, false, true, "1Qu"},     {1.5e21, false, true, "1.5Sx"}, {1e24, false, true, "1000Sx"},
        {-1500, false, true, "-1500"},  {-0.4, false, true, "0"},      {0, true, true, "0"},
        {2.5, true, true, "2K"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Extension::FormatFloatWithPrefix(c.value, c.multiplied, c.secondPrecision), c.text)
            << c.value << " " << c.multiplied << c.secondPrecision;
}

TEST(ExtensionFormatTest, UsesTheCulturesDecimalSeparator) {
    eng::Culture german;
    german.name = "de-DE";
    german.decimalSeparator = ',';
    Extension::SetCulture(german);
    EXPECT_EQ(Extension::FormatFloatWithPrefix(1234, true, true), "1,23M");
    EXPECT_EQ(Extension::FormatFloatWithPrefix(1500, false, false), "1,5K");
    // Counting stops at the decimal part under a comma culture too: 12.5 has two integer digits.
    EXPECT_EQ(Extension::CountIntegerDigits(12.5), 2);
    // Without this reset, later tests in the same process would format with a comma.
    Extension::SetCulture(eng::Culture{});
    EXPECT_EQ(Extension::FormatFloatWithPrefix(1500, false, false), "1.5K");
}

TEST(ExtensionMathTest, DigitsRoundingAndSaturation) {
    EXPECT_EQ(Extension::CountIntegerDigits(1234), 4);
    // The minus sign is counted, so -3.25 gives 2. A value below one still counts its leading
    // zero.
    EXPECT_EQ(Extension::CountIntegerDigits(-3.25), 2);
    EXPECT_EQ(Extension::CountIntegerDigits(0.75), 1);
    // 5 is halfway through 0..10 and so lands halfway through 100..200.
    EXPECT_FLOAT_EQ(Extension::ReMap(5, 0, 10, 100, 200), 150.0f);
    EXPECT_FLOAT_EQ(Extension::ReMap(-5, 0, 10, 0, 1), -0.5f);  // no clamping
    EXPECT_FLOAT_EQ(Extension::RoundTo(12.5f, 5), 10.0f);        // 2.5 -> 2
    EXPECT_FLOAT_EQ(Extension::RoundTo(17.5f, 5), 20.0f);        // 3.5 -> 4
    EXPECT_EQ(Extension::FloatToIntWithOverflowHandling(3e9f), INT_MAX);
    // This is 2 to the power 31, one more than INT_MAX and exactly representable as a float. It
    // must saturate, since converting it directly to int would be undefined.
    EXPECT_EQ(Extension::FloatToIntWithOverflowHandling(2147483648.0f), INT_MAX);
    EXPECT_EQ(Extension::FloatToIntWithOverflowHandling(-3e9f), INT_MIN);
    // Inside the range the fraction is cut off towards zero, so -2.7 gives -2 and not -3.
    EXPECT_EQ(Extension::FloatToIntWithOverflowHandling(-2.7f), -2);
    EXPECT_EQ(Extension::FloatToIntWithOverflowHandling(2.7f), 2);
}

TEST(ExtensionTextTest, RomanNumeralsAndBooleans) {
    EXPECT_EQ(Extension::NumberToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Extension::NumberToRoman(3999), "MMMCMXCIX");
    EXPECT_EQ(Extension::NumberToRoman(4), "IV");
    // Numerals cover 1 to 3999; numbers outside that range come back as ordinary digits.
    EXPECT_EQ(Extension::NumberToRoman(4000), "4000");
    EXPECT_EQ(Extension::NumberToRoman(0), "0");
    EXPECT_EQ(Extension::NumberToRoman(-3), "-3");
    EXPECT_TRUE(Extension::StringToBool("True"));
    EXPECT_FALSE(Extension::StringToBool("true"));
    EXPECT_FALSE(Extension::StringToBool("1"));
}

TEST(ExtensionRandomTest, ShuffleOfTwoSwapsAboutHalfTheTime) {
    GameRandom::Seed(20240611);
    int swaps = 0;
    for (int n = 0; n < 10000; ++n) {
        std::vector<int> pair = {0, 1};
        Extension::ShuffleList(pair);
        // The first element is 1 exactly when the pair was swapped, so adding it counts the swaps.
        swaps += pair[0];
    }
    // A fair shuffle gives about 5000 swaps in 10000 rounds with a standard deviation of 50, so
    // the limits lie six deviations away on each side.
    EXPECT_GT(swaps, 4700);
    EXPECT_LT(swaps, 5300);

    std::vector<int> none, one = {7}, many(20);
    std::iota(many.begin(), many.end(), 0);
    // Lists with no element or one element have nothing to swap and must come back unchanged.
    Extension::ShuffleList(none);
    Extension::ShuffleList(one);
    Extension::ShuffleList(many);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_FALSE(std::is_sorted(many.begin(), many.end()));
    std::sort(many.begin(), many.end());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(many[i], i);  // same elements, only moved
}

TEST(ExtensionRandomTest, RandomStringsAreDistinctOrEmptyWhenTooMany) {
    GameRandom::Seed(7);
    const std::vector<std::string> input = {"a", "b", "c", "d", "e"};
    const auto picked = Extension::GetRandomStrings(input, 3);
    ASSERT_EQ(picked.size(), 3u);
    for (const auto& s : picked) {
        EXPECT_NE(std::find(input.begin(), input.end(), s), input.end());
        // The input has no repeated text, so a count of 1 proves that no entry was picked twice.
        EXPECT_EQ(std::count(picked.begin(), picked.end(), s), 1);
    }
    EXPECT_EQ(Extension::GetRandomStrings(input, 5).size(), 5u);

    eng::Log::Clear();
    // Asking for 6 out of 5 gives an empty list and a log entry, not a shorter selection.
    EXPECT_TRUE(Extension::GetRandomStrings(input, 6).empty());
    EXPECT_TRUE(eng::Log::Contains(
        "Number of random strings requested is greater than the total number of input strings."));
}

TEST(ExtensionTimeTest, TimeSpanTextRoundTrip) {
    using namespace std::chrono;
    const Extension::TimeSpan fallback = minutes(42);
    // The fields are days, hours, minutes and seconds: one day and 12 hours make 36 hours. The
    // next line gives 5 * 60 + 30 = 330 seconds.
    EXPECT_EQ(Extension::ConvertStringToTimeSpan("01:12:00:00", fallback), hours(36));
    EXPECT_EQ(Extension::ConvertStringToTimeSpan("00:00:05:30", fallback), seconds(330));

    eng::Log::Clear();
    for (const char* bad : {"12:00:00", "1:2:3:4:5", "a:b:c:d", "", "01:00:00:0x", "01::00:00"})
        EXPECT_EQ(Extension::ConvertStringToTimeSpan(bad, fallback), fallback) << bad;
    // The log was cleared before the loop, so the count shows one message for each of the six bad
    // texts.
    EXPECT_EQ(eng::Log::Count("Invalid time string format. Expected dd:hh:mm:ss"), 6);

    // Whole days are not written, so the text does not read back as a span.
    const auto span = days(1) + hours(5) + minutes(3) + seconds(7);
    EXPECT_EQ(Extension::ConvertTimeSpanToString(duration_cast<Extension::TimeSpan>(span)), "05:03:07");
}

TEST(ExtensionVersionTest, VersionComesFromTheWiredSource) {
    Extension::SetVersionSource([] { return std::string("4.7.1"); });
    EXPECT_EQ(Extension::GetVersionNumber(), "4.7.1");
    // With no source set, the version falls back to "1.0".
    Extension::SetVersionSource(nullptr);
    EXPECT_EQ(Extension::GetVersionNumber(), "1.0");
}

}  // namespace
