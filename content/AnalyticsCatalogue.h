#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The table of every analytics event the game may publish
// (content/analytics_events.json), one row per reporting operation. The
// reporters build their events in code and never read it: the catalogue test
// and the funnel report check what was published against it.
//
// A part is a pattern: literal text with placeholders ({level} "level_N",
// {spinner}, {wave}, {chapter} "chapter_N_D", {xp_level}, {int}, {text} any
// non-empty text, {any}, {battle} "battle_active" or empty, {ability}
// "name_level" or empty), and "a|b" for either.
class AnalyticsCatalogue {
public:
    enum class Once { never, install, iteration };

    struct Row {
        std::string operation;
        std::string reporter;  // "main" or "gauntlet"
        std::string name, category, element, action;
        // Unset: the event must not carry that dimension.
        std::array<std::optional<std::string>, 3> dimensions;
        std::optional<std::string> unit;  // "Count" or "Seconds"; unset: no value
        Once once = Once::never;
    };

    // What a published event is, as far as the table tells.
    struct Match {
        // Every row whose four parts, dimensions and value fit (one row, but
        // some rows are alike: the teaser's and the intro's "show").
        std::vector<const Row*> rows;
        // Empty when `rows` is not; else why nothing fits, naming the rows
        // whose four parts fit and what differs.
        std::string problem;
    };

    std::vector<Row> rows;

    Match Find(const nlohmann::json& event) const;
    const Row* FindOperation(const std::string& operation) const;

    static bool Load(const std::filesystem::path& file, AnalyticsCatalogue& out, std::string& error);
    static const AnalyticsCatalogue& Shipped();

    // One part's pattern, parsed: alternatives of literal texts and
    // placeholders. Parse throws std::invalid_argument for an unknown
    // placeholder or an unclosed brace.
    class Pattern {
    public:
        static Pattern Parse(const std::string& text);
        bool Fits(std::string_view text) const;

    private:
        struct Token {
            std::string literal;              // when placeholder is empty
            bool (*placeholder)(std::string_view) = nullptr;
        };
        std::vector<std::vector<Token>> alternatives_;
        static bool FitsFrom(const std::vector<Token>& tokens, size_t at, std::string_view text);
    };

private:
    struct Compiled {
        Pattern name, category, element, action;
        std::array<std::optional<Pattern>, 3> dimensions;
    };
    // One per row, built at the first Find: the game checks the file at
    // every start and need not parse the patterns twice.
    mutable std::vector<std::shared_ptr<const Compiled>> compiled_;
    // Rows by their literal name and category ("name\ncategory"); rows
    // with a pattern in either are tried for every event.
    mutable std::map<std::string, std::vector<size_t>> byLiteral_;
    mutable std::vector<size_t> patterned_;
    void Compile() const;
};
