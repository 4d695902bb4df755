/*
 * Turns rank.json into a checked rank list: start rank, row counts, flag colours and nicknames.
 * Load fills a local catalogue and moves it to the caller only on success, so a failed load leaves
 * the caller's object as it was. Shipped runs that load once, on first use, and falls back to the
 * header's defaults.
 */
#include "content/RankCatalog.h"

#include <cctype>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {
eng::Color ReadFlag(const json& v, const std::string& where) {
    const std::string text = Text(v, where);
    // The loop ends at the first character that is no hex digit, because hex is also its
    // condition. "#d62828" gives 0xd62828; "#fff" fails on its length.
    bool hex = text.size() == 7 && text[0] == '#';
    for (size_t i = 1; hex && i < text.size(); ++i) hex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!hex) throw FieldError(where, "expected a colour \"#rrggbb\"");
    return eng::Color::Rgb(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}
}  // namespace

bool RankCatalog::Load(const std::filesystem::path& file, RankCatalog& out, std::string& error) {
    RankCatalog loaded;
    const bool ok = LoadJsonFile(
        file,
        [&](const json& root) {
            RequireObject(root, "", {"startRank", "rows", "simpleRows", "flags", "nicknames"});
            loaded.startRank = Integer(Member(root, "startRank", ""), "startRank", 1, 1'000'000'000);
            const json& names = RequireArray(Member(root, "nicknames", ""), "nicknames", 1);
            // A new catalogue already holds one default nickname, which would otherwise stay in
            // front of the file's names.
            loaded.nicknames.clear();
            for (size_t i = 0; i < names.size(); ++i) loaded.nicknames.push_back(Text(names[i], Path("nicknames", i)));
            // Every row draws a nickname: no more rows than names.
            loaded.rows = Integer(Member(root, "rows", ""), "rows", 1, static_cast<long long>(names.size()));
            loaded.simpleRows = Integer(Member(root, "simpleRows", ""), "simpleRows", 1, 20);
            const json& flags = RequireArray(Member(root, "flags", ""), "flags", 1);
            // Drops the default red for the same reason.
            loaded.flags.clear();
            for (size_t i = 0; i < flags.size(); ++i) loaded.flags.push_back(ReadFlag(flags[i], Path("flags", i)));
        },
        error);
    if (ok) out = std::move(loaded);
    return ok;
}

const RankCatalog& RankCatalog::Shipped() {
    static const RankCatalog catalog = ShippedContent::Load("rank.json", &Load, RankCatalog{}, [] { return RankCatalog{}; });
    return catalog;
}
