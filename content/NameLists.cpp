/*
 * Loads two lists: plain names from a text file, and names grouped by flag from a JSON array.
 * LoadNames opens its file itself and cuts the text with SplitLines, while LoadNamesWithFlags goes
 * through LoadJsonFile and ReadEntry, where a bad field throws. Both end in the same contract of a
 * bool and an error text. Each Shipped accessor loads on its first call and then returns the same
 * list.
 */
#include "content/NameLists.h"

#include <fstream>
#include <sstream>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"
#include "platform/core/Log.h"

using namespace content;

namespace {

// The opponent picker draws from every entry but the last and the player's
// fallback name from the next one, so a shorter list cannot work.
constexpr size_t kMinFlagEntries = 2;

// Tests only the form, two ASCII capitals: US passes, us and USA fail, and a pair that belongs to
// no country, such as ZZ, passes.
bool IsCountryCode(const std::string& flag) {
    return flag.size() == 2 && flag[0] >= 'A' && flag[0] <= 'Z' && flag[1] >= 'A' && flag[1] <= 'Z';
}

std::string NonEmptyText(const json& value, const std::string& where) {
    std::string text = Text(value, where);
    if (text.empty()) throw FieldError(where, "empty text");
    return text;
}

RandomName ReadEntry(const json& value, const std::string& where) {
    RequireObject(value, where, {"flag", "names"});
    RandomName entry;
    const std::string flagWhere = Path(where, "flag");
    entry.flag = Text(Member(value, "flag", where), flagWhere);
    if (!IsCountryCode(entry.flag))
        throw FieldError(flagWhere, "'" + entry.flag + "' is not a two-letter country code");
    const std::string namesWhere = Path(where, "names");
    const json& names = RequireArray(Member(value, "names", where), namesWhere, 1);
    for (size_t i = 0; i < names.size(); ++i) entry.names.push_back(NonEmptyText(names[i], Path(namesWhere, i)));
    return entry;
}

}  // namespace

std::vector<std::string> NameLists::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t begin = 0;
    // `begin` may equal the size, where substr still gives a valid empty view. Without a further
    // line feed `end` becomes the size and `begin` the size plus one, which ends the loop. For
    // "a\r\n\nb" the ends are 2, 3 and 5, and the result is a and b.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(begin, end - begin);
        // The carriage return goes before the second empty test, so a line holding nothing else is
        // skipped too. Only one is removed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
        begin = end + 1;
    }
    return lines;
}

bool NameLists::LoadNames(const std::filesystem::path& file, std::vector<std::string>& out, std::string& error) {
    const std::string fileName = file.filename().string();
    // Binary mode keeps the line ends as stored, so SplitLines sees the same bytes on every
    // platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot open " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The string from text.str() lasts only for this statement. SplitLines returns copies, so the
    // names do not refer to it.
    std::vector<std::string> names = SplitLines(text.str());
    // A file of blank lines ends up here as well, not just an empty one.
    if (names.empty()) {
        error = fileName + ": (lines): no names";
        return false;
    }
    out = std::move(names);
    return true;
}

bool NameLists::LoadNamesWithFlags(const std::filesystem::path& file, std::vector<RandomName>& out,
                                   std::string& error) {
    std::vector<RandomName> loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            // The root is itself the list and has no field name, so the error text gets this label
            // instead.
            RequireArray(root, "(top level)", kMinFlagEntries);
            for (size_t i = 0; i < root.size(); ++i) loaded.push_back(ReadEntry(root[i], Path("", i)));
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const std::vector<std::string>& NameLists::ShippedNames() {
    static const std::vector<std::string> names =
        ShippedContent::Load("names.txt", &LoadNames, std::vector<std::string>{}, [] { return std::vector<std::string>{}; });
    return names;
}

const std::vector<RandomName>& NameLists::ShippedNamesWithFlags() {
    static const std::vector<RandomName> entries = ShippedContent::Load(
        "nameswithflags.json", &LoadNamesWithFlags, std::vector<RandomName>{}, [] { return std::vector<RandomName>{}; });
    return entries;
}
