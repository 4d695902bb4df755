/*
 * Turns a map of int32, float and text values into a line-based text file and reads it back,
 * collecting problems instead of stopping at the first bad entry. EncodeStore() writes a header,
 * the entries in map order and a counted end line; it escapes control bytes, backslashes and, in
 * keys, spaces, so newlines and the first space after a key can act only as separators.
 * DecodeStore() checks the header, splits the lines and hands entries to DecodeEntry(), which
 * undoes the escapes. What AppendEscaped() writes and what UnescapeStoreText() accepts must
 * therefore change together.
 */
#include "platform/storage/StoreText.h"

#include <charconv>
#include <cstdio>

namespace eng {
namespace {

constexpr std::string_view kHeader = "spinners-store 1";
// Lets DecodeStore() tell another format version from a file of some other kind: 'spinners-store
// 2' is reported as version '2'.
constexpr std::string_view kHeaderPrefix = "spinners-store ";

std::string ValueText(const KeyValueStore::Value& v) {
    if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v)) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, *f);
        return std::string(buf, r.ptr);
    }
    return EscapeStoreText(std::get<std::string>(v), false);
}

char TypeLetter(const KeyValueStore::Value& v) {
    return std::holds_alternative<int32_t>(v) ? 'i' : std::holds_alternative<float>(v) ? 'f' : 's';
}

// Accepts text only when the number uses all of it: '12' parses, while '12x', ' 12', '+12' and a
// value out of range for T fail.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Parses one entry line into `entries`; returns an empty string or why not.
std::string DecodeEntry(std::string_view line, std::map<std::string, KeyValueStore::Value>& entries) {
    if (line.size() < 2 || line[1] != ' ' || (line[0] != 'i' && line[0] != 'f' && line[0] != 's'))
        return "not an entry";
    std::string_view rest = line.substr(2);
    // Only the first space splits, so text keeps its own: 's a b c' gives key 'a' and text 'b c'.
    size_t space = rest.find(' ');
    std::string_view keyText = rest.substr(0, space);
    // Without a space the whole rest is the key and the value is empty: a number then fails to
    // parse, but a text entry decodes to an empty string.
    std::string_view valueText = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    std::string key;
    if (!UnescapeStoreText(keyText, key)) return "bad escape in key";
    if (line[0] == 'i') {
        int32_t v = 0;
        if (!ParseNumber(valueText, v)) return "value is not an int32";
        // A repeated key overwrites the earlier value, so the last line wins.
        entries[key] = v;
    } else if (line[0] == 'f') {
        float v = 0;
        if (!ParseNumber(valueText, v)) return "value is not a float";
        entries[key] = v;
    } else {
        std::string v;
        if (!UnescapeStoreText(valueText, v)) return "bad escape in text";
        entries[key] = std::move(v);
    }
    return {};
}

// The returned views point into `text`, which must outlive them. A final newline adds no empty
// line: 'a\nb\n' gives two lines with lastTerminated true, 'a\nb' the same two with it false.
std::vector<std::string_view> SplitLines(std::string_view text, bool& lastTerminated) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // edited on another system
        lines.push_back(line);
        start = end + 1;
    }
    lastTerminated = text.empty() || text.back() == '\n';
    return lines;
}

std::string LineNo(size_t index) { return "line " + std::to_string(index + 1) + ": "; }

}  // namespace

namespace {

bool NeedsEscape(unsigned char u, bool escapeSpace) {
    return u == '\\' || u < 0x20 || u == 0x7f || (escapeSpace && u == ' ');
}

// Appends `raw` escaped; runs of plain characters go in whole (a commit
// encodes every key and value of the store).
void AppendEscaped(std::string& out, std::string_view raw, bool escapeSpace) {
    // Start of the run not yet copied. For 'a', tab, 'b' the loop copies 'a', writes \t and sets
    // this to 2; the append after the loop adds 'b'.
    size_t plain = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        const auto u = static_cast<unsigned char>(raw[i]);
        if (!NeedsEscape(u, escapeSpace)) continue;
        out.append(raw.data() + plain, i - plain);
        plain = i + 1;
        switch (u) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case ' ': out += "\\s"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\x%02x", u);
                out += buf;
            }
        }
    }
    out.append(raw.data() + plain, raw.size() - plain);
}

}  // namespace

std::string EscapeStoreText(std::string_view raw, bool escapeSpace) {
    std::string out;
    out.reserve(raw.size());
    AppendEscaped(out, raw, escapeSpace);
    return out;
}

bool UnescapeStoreText(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has no letter to go with it. On failure `out` keeps what was
        // decoded so far, so callers must check the result.
        if (++i >= text.size()) return false;
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 's': out += ' '; break;
            case 'x': {
                unsigned v = 0;
                std::string_view hex = text.substr(i + 1, 2);
                auto r = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
                // Both digits must be present and used: '\x4' and '\x4g' fail, '\x41' gives 'A'.
                if (hex.size() != 2 || r.ec != std::errc() || r.ptr != hex.data() + 2) return false;
                out += static_cast<char>(v);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return true;
}

std::string EncodeStore(const std::map<std::string, KeyValueStore::Value>& entries) {
    std::string out(kHeader);
    out += '\n';
    out.reserve(32 * entries.size() + 64);
    for (const auto& [key, value] : entries) {
        out += TypeLetter(value);
        out += ' ';
        // Spaces in the key become \s, so the key 'a b' with int 5 is written as 'i a\sb 5'.
        AppendEscaped(out, key, true);
        out += ' ';
        if (const auto* text = std::get_if<std::string>(&value))
            AppendEscaped(out, *text, false);
        else
            out += ValueText(value);
        out += '\n';
    }
    out += "end " + std::to_string(entries.size()) + "\n";
    return out;
}

StoreDecodeResult DecodeStore(std::string_view text) {
    StoreDecodeResult result;
    bool lastTerminated = true;
    auto lines = SplitLines(text, lastTerminated);
    if (lines.empty() || lines[0] != kHeader) {
        if (lines.empty()) result.problems.push_back("file is empty");
        else if (lines[0].substr(0, kHeaderPrefix.size()) == kHeaderPrefix)
            result.problems.push_back("unsupported format version '" + std::string(lines[0].substr(kHeaderPrefix.size())) + "'");
        else result.problems.push_back("not a store file (bad header)");
        return result;
    }
    bool sawEnd = false;
    size_t entryLines = 0;
    for (size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        if (line.empty()) continue;
        if (sawEnd) {
            result.problems.push_back(LineNo(n) + "content after the end line");
            break;
        }
        // No valid entry can be mistaken for this line, since an entry's second character is a
        // space.
        if (line.substr(0, 4) == "end ") {
            size_t expected = 0;
            if (!ParseNumber(line.substr(4), expected)) result.problems.push_back(LineNo(n) + "bad end line");
            else if (expected != entryLines)
                result.problems.push_back("entry count mismatch: end line says " + std::to_string(expected) +
                                          ", found " + std::to_string(entryLines));
            sawEnd = true;
            continue;
        }
        // Counted before decoding, so an unreadable entry is reported once and does not cause a
        // count mismatch too.
        ++entryLines;
        // A cut line might still parse, such as 'i a 12' left from 'i a 123', so it is dropped
        // instead of decoded.
        if (n + 1 == lines.size() && !lastTerminated) {
            // Every line is written with its newline, so this one was cut off.
            result.problems.push_back(LineNo(n) + "incomplete last line (truncated file)");
            break;
        }
        std::string why = DecodeEntry(line, result.entries);
        if (!why.empty()) result.problems.push_back(LineNo(n) + why);
    }
    if (!sawEnd) result.problems.push_back("no end line (truncated file)");
    return result;
}

}  // namespace eng
