/*
 * Small reading steps over a string view, which date parsers chain with ||: each step tests the
 * text at pos and moves past what it takes. A failed digit run may already have moved pos, so a
 * caller gives up rather than trying another form from there. The viewed characters must outlive
 * the cursor.
 */
#pragma once
#include <cctype>
#include <string_view>

namespace eng {

// A forward-only reader for the small date-time grammars.
struct TextCursor {
    std::string_view text;
    size_t pos = 0;

    // Leading and trailing white space removed.
    static TextCursor Trimmed(std::string_view s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
        return TextCursor{s};
    }

    bool AtEnd() const { return pos >= text.size(); }
    // The '\0' at the end is no digit, so the digit loops stop there without a bounds check of
    // their own.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    void SkipSpaces() {
        while (!AtEnd() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    }
    bool Accept(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Case-insensitive word.
    bool AcceptWord(std::string_view word) {
        // This matches a prefix: "AMx" is accepted as "AM", and the x is left for the caller's end
        // check.
        if (text.size() - pos < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            if (std::toupper(static_cast<unsigned char>(text[pos + i])) != std::toupper(static_cast<unsigned char>(word[i])))
                return false;
        }
        pos += word.size();
        return true;
    }
    // Between minCount and maxCount decimal digits.
    bool Digits(int minCount, int maxCount, int& out) {
        int count = 0;
        out = 0;
        // Extra digits stay unread: with a maximum of 2, "123" gives 12 and leaves the 3 for the
        // next step.
        while (count < maxCount && std::isdigit(static_cast<unsigned char>(Peek()))) {
            out = out * 10 + (text[pos++] - '0');
            ++count;
        }
        return count >= minCount;
    }
    // ".fff…" after the seconds: milliseconds from the first three digits.
    bool Fraction(int& millisecond) {
        if (!Accept('.')) return true;
        int digits = 0;
        millisecond = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            // Digits after the third are consumed but cut off, not rounded: .9996 gives 999.
            if (digits < 3) millisecond = millisecond * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        // Short fractions are scaled up: .5 reads as 5 and becomes 500. A dot without digits fails
        // below.
        for (int d = digits; d < 3; ++d) millisecond *= 10;
        return digits > 0;
    }
};

}  // namespace eng
