/*
 * Placeholders are swapped for coloured numbers, and long lines are broken by turning a space into
 * a newline. The functions keep no state, and the wrap passes over rich tags, so it can take text
 * that has already been filled.
 */
#include "gauntlet/CardText.h"

#include <algorithm>
#include <cctype>

#include "content/JsonFields.h"

namespace {
std::string Colored(float v) { return "<color=#55FF53>" + content::NumberText(v) + "</color>"; }

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement holding the placeholder itself
    // could not loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}
}  // namespace

std::string CardText::Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

std::string CardText::Fill(const std::string& description, float x, float y) {
    std::string text = description;
    ReplaceAll(text, "<X>", Colored(x));
    ReplaceAll(text, "<Y>", Colored(y));
    return text;
}

std::string CardText::Wrap(const std::string& text, size_t width) {
    std::string out;
    size_t shown = 0, lastSpace = std::string::npos, shownAtSpace = 0;
    bool inTag = false;
    for (char ch : text) {
        out += ch;
        if (ch == '<') inTag = true;
        if (inTag) {
            if (ch == '>') inTag = false;
            continue;
        }
        if (ch == ' ') {
            lastSpace = out.size() - 1;
            shownAtSpace = shown;
        }
        ++shown;
        // With width 4, "ab cd" reaches five characters at 'd'. The space, met after two, becomes
        // the newline and the new line starts at 5 - (2 + 1) = 2. A word without an earlier space
        // runs over.
        if (shown > width && lastSpace != std::string::npos) {
            out[lastSpace] = '\n';
            shown -= shownAtSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}
