/*
 * Checks published events against a table of patterns and says which rows they fit or why none
 * does. Load validates each row, parsing its patterns just to reject bad ones, while the parsed
 * forms used for matching are built by Compile when Find first needs them. Find narrows the rows
 * by name and category, tests the four parts, and then lets Difference judge dimensions and value.
 * The parsed patterns and both index lists refer to rows by position, so they belong to one state
 * of `rows`.
 */
#include "content/AnalyticsCatalogue.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

// Accepts one leading minus and then at least one digit, so "-" alone fails. Nothing is converted,
// so a long number cannot overflow.
bool IsInt(std::string_view t) {
    if (!t.empty() && t.front() == '-') t.remove_prefix(1);
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// The rest after the prefix must be a whole number: "level_12" and "level_-1" fit "level_", but
// "level_" and "level_1a" do not.
bool After(std::string_view t, std::string_view prefix) { return t.substr(0, prefix.size()) == prefix && IsInt(t.substr(std::min(prefix.size(), t.size()))); }

bool IsLevel(std::string_view t) { return After(t, "level_"); }
bool IsSpinner(std::string_view t) { return After(t, "spinner_"); }
bool IsWave(std::string_view t) { return After(t, "wave_"); }
bool IsXpLevel(std::string_view t) { return After(t, "xp_level_"); }
bool IsText(std::string_view t) { return !t.empty(); }
bool IsAny(std::string_view) { return true; }
bool IsBattle(std::string_view t) { return t.empty() || t == "battle_active"; }

// "chapter_" + run + "_" + 1, 2 or 3.
bool IsChapter(std::string_view t) {
    // For "chapter_12_3" the last underscore is at 10 and the length is 12, so exactly one
    // character follows it. The head "chapter_12" is then checked like the other numbered names.
    // "chapter_3" fails because its head is just "chapter".
    const size_t last = t.rfind('_');
    if (last == std::string_view::npos || last + 2 != t.size() || t.back() < '1' || t.back() > '3') return false;
    return After(t.substr(0, last), "chapter_");
}

// Empty, or a type name ("freeze", "chain_lightning") + "_" + level.
bool IsAbility(std::string_view t) {
    if (t.empty()) return true;
    const size_t last = t.rfind('_');
    // Splitting at the last underscore keeps names with underscores whole: "chain_lightning_3"
    // gives "chain_lightning" and "3". IsInt would allow a minus, so it is refused separately;
    // reading that character is in range because IsInt has already rejected an empty rest.
    if (last == std::string_view::npos || last == 0 || !IsInt(t.substr(last + 1)) || t[last + 1] == '-') return false;
    for (char c : t.substr(0, last))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
    return true;
}

using Predicate = bool (*)(std::string_view);

// A new placeholder needs an entry here before a pattern can use it. The exception for an unknown
// name passes through Pattern::Parse, and CheckPattern turns it into a field error while loading.
Predicate Placeholder(const std::string& key) {
    static const std::map<std::string, Predicate> table = {
        {"level", &IsLevel}, {"spinner", &IsSpinner}, {"wave", &IsWave}, {"chapter", &IsChapter},
        {"xp_level", &IsXpLevel}, {"int", &IsInt}, {"text", &IsText}, {"any", &IsAny},
        {"battle", &IsBattle}, {"ability", &IsAbility},
    };
    const auto it = table.find(key);
    if (it == table.end()) throw std::invalid_argument("unknown placeholder {" + key + "}");
    return it->second;
}

// A missing part and one that is not text both read as empty, so patterns such as {any} or
// {battle} also fit an event without that part.
std::string PartText(const nlohmann::json& event, const char* key) {
    const auto it = event.find(key);
    return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Fits(const AnalyticsCatalogue::Pattern& pattern, const nlohmann::json& event, const char* key) {
    return pattern.Fits(PartText(event, key));
}

// Why the event's dimensions and value differ from the row; empty when they fit.
std::string Difference(const AnalyticsCatalogue::Row& row,
                       const std::array<std::optional<AnalyticsCatalogue::Pattern>, 3>& dims,
                       const nlohmann::json& event) {
    std::string why;
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = "dimension" + std::to_string(i + 1);
        const auto it = event.find(key);
        const bool sent = it != event.end();
        // Presence is compared first. Once both sides agree, a sent dimension is known to have a
        // pattern, which makes the dereference of dims[i] below valid.
        if (sent != row.dimensions[i].has_value())
            why += key + (sent ? " sent but not in the row; " : " missing; ");
        else if (sent && (!it->is_string() || !dims[i]->Fits(it->get<std::string>())))
            why += key + " \"" + (it->is_string() ? it->get<std::string>() : it->dump()) + "\" is not \"" +
                   *row.dimensions[i] + "\"; ";
    }
    const auto value = event.find("value");
    const bool hasValue = value != event.end();
    // A value and a unit belong together: a row without a unit refuses any value, and a row with
    // one needs a number carrying exactly that unit.
    if (hasValue != row.unit.has_value()) why += hasValue ? "a value not in the row; " : "value missing; ";
    else if (hasValue && (!value->is_number() || PartText(event, "unit") != *row.unit))
        why += "value unit \"" + PartText(event, "unit") + "\" is not " + *row.unit + "; ";
    return why;
}

// Parses for the exception alone and drops the result. The error is rethrown with the field's
// path, so the report names the place in the file.
void CheckPattern(const std::string& pattern, const std::string& where) {
    try {
        AnalyticsCatalogue::Pattern::Parse(pattern);
    } catch (const std::invalid_argument& e) {
        throw FieldError(where, e.what());
    }
}

std::string Pattern(const json& row, const char* key, const std::string& where) {
    const std::string text = Text(Member(row, key, where), Path(where, key));
    CheckPattern(text, Path(where, key));
    return text;
}

AnalyticsCatalogue::Row ReadRow(const json& v, const std::string& where) {
    RequireObject(v, where, {"operation", "reporter", "name", "category", "element", "action", "dimensions", "unit", "once"});
    AnalyticsCatalogue::Row row;
    row.operation = Text(Member(v, "operation", where), Path(where, "operation"));
    if (row.operation.empty()) throw FieldError(Path(where, "operation"), "empty");
    row.reporter = Text(Member(v, "reporter", where), Path(where, "reporter"));
    if (row.reporter != "main" && row.reporter != "gauntlet" && row.reporter != "adverts")
        throw FieldError(Path(where, "reporter"), "expected \"main\", \"gauntlet\" or \"adverts\"");
    row.name = Pattern(v, "name", where);
    row.category = Pattern(v, "category", where);
    row.element = Pattern(v, "element", where);
    row.action = Pattern(v, "action", where);
    if (v.contains("dimensions")) {
        const std::string at = Path(where, "dimensions");
        const json& dims = RequireArray(v["dimensions"], at, 1);
        if (dims.size() > 3) throw FieldError(at, "at most 3 dimensions");
        for (size_t i = 0; i < dims.size(); ++i) {
            // A null holds a place without setting it: [null, "{int}"] forbids dimension1 and
            // requires a number in dimension2.
            if (dims[i].is_null()) continue;
            row.dimensions[i] = Text(dims[i], Path(at, i));
            CheckPattern(*row.dimensions[i], Path(at, i));
        }
    }
    if (v.contains("unit")) {
        row.unit = Text(v["unit"], Path(where, "unit"));
        if (row.unit != "Count" && row.unit != "Seconds" && row.unit != "Milliseconds")
            throw FieldError(Path(where, "unit"), "expected Count, Seconds or Milliseconds");
    }
    // Without this key the row stays at Once::never.
    if (v.contains("once")) {
        const std::string once = Text(v["once"], Path(where, "once"));
        if (once == "install") row.once = AnalyticsCatalogue::Once::install;
        else if (once == "iteration") row.once = AnalyticsCatalogue::Once::iteration;
        else throw FieldError(Path(where, "once"), "expected \"install\" or \"iteration\"");
    }
    return row;
}

}  // namespace

// Splits at each '|' first, then cuts every alternative into literals and placeholders.
// "wave_{int}|none" becomes two lists: "wave_" followed by IsInt, and "none". An empty text, or an
// empty side of a '|', becomes a list without tokens, which fits only an empty part.
AnalyticsCatalogue::Pattern AnalyticsCatalogue::Pattern::Parse(const std::string& text) {
    Pattern p;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        const std::string alternative = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::vector<Token> tokens;
        for (size_t i = 0; i < alternative.size();) {
            const size_t open = alternative.find('{', i);
            const std::string literal = alternative.substr(i, open == std::string::npos ? std::string::npos : open - i);
            if (!literal.empty()) tokens.push_back({literal, nullptr});
            if (open == std::string::npos) break;
            const size_t close = alternative.find('}', open);
            if (close == std::string::npos) throw std::invalid_argument("an unclosed '{' in \"" + text + "\"");
            tokens.push_back({"", Placeholder(alternative.substr(open + 1, close - open - 1))});
            i = close + 1;
        }
        p.alternatives_.push_back(std::move(tokens));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return p;
}

// Tries every length for a placeholder: the parts are short texts.
bool AnalyticsCatalogue::Pattern::FitsFrom(const std::vector<Token>& tokens, size_t at, std::string_view text) {
    // All the text must be used up when the tokens are, so a pattern has to cover the whole part
    // and not just its start.
    if (at == tokens.size()) return text.empty();
    const Token& token = tokens[at];
    if (!token.placeholder)
        return text.substr(0, token.literal.size()) == token.literal &&
               FitsFrom(tokens, at + 1, text.substr(std::min(token.literal.size(), text.size())));
    // Shorter lengths come first and are given up when the rest does not fit. For "{level}_{int}"
    // and "level_12_3", "level_1" leaves "2_3", which lacks the underscore; "level_12" leaves
    // "_3", which fits. Length 0 is tried too, since {any} and {battle} accept nothing at all.
    for (size_t length = 0; length <= text.size(); ++length)
        if (token.placeholder(text.substr(0, length)) && FitsFrom(tokens, at + 1, text.substr(length))) return true;
    return false;
}

bool AnalyticsCatalogue::Pattern::Fits(std::string_view text) const {
    for (const auto& tokens : alternatives_)
        if (FitsFrom(tokens, 0, text)) return true;
    return false;
}

namespace {
// Without '{' or '|' a pattern fits only its own text, which lets that text serve as a lookup key.
bool Literal(const std::string& pattern) { return pattern.find_first_of("{|") == std::string::npos; }
}  // namespace

// Rebuilds all three caches together, as each holds or is addressed by row indices. It can be
// const because the caches are mutable.
void AnalyticsCatalogue::Compile() const {
    compiled_.clear();
    byLiteral_.clear();
    patterned_.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The newline keeps name and category apart, so "ab" with "c" and "a" with "bc" get
        // different keys. Find must build its key the same way.
        if (Literal(rows[i].name) && Literal(rows[i].category)) byLiteral_[rows[i].name + "\n" + rows[i].category].push_back(i);
        else patterned_.push_back(i);
    }
    const auto re = [](const std::string& p) { return Pattern::Parse(p); };
    for (const Row& row : rows) {
        auto c = std::make_shared<Compiled>();
        c->name = re(row.name);
        c->category = re(row.category);
        c->element = re(row.element);
        c->action = re(row.action);
        for (size_t i = 0; i < 3; ++i)
            if (row.dimensions[i]) c->dimensions[i] = re(*row.dimensions[i]);
        compiled_.push_back(std::move(c));
    }
}

AnalyticsCatalogue::Match AnalyticsCatalogue::Find(const nlohmann::json& event) const {
    // The caches are rebuilt when the number of rows differs from the number compiled. Changing
    // the text of an existing row does not trigger this.
    if (compiled_.size() != rows.size()) Compile();
    Match match;
    std::string near;
    // Each row is in either the patterned list or one literal bucket, so joining the two gives no
    // row twice.
    std::vector<size_t> candidates = patterned_;
    const auto literal = byLiteral_.find(PartText(event, "name") + "\n" + PartText(event, "category"));
    if (literal != byLiteral_.end()) candidates.insert(candidates.end(), literal->second.begin(), literal->second.end());
    std::sort(candidates.begin(), candidates.end());  // catalogue order
    for (size_t i : candidates) {
        const Compiled& c = *compiled_[i];
        if (!Fits(c.name, event, "name") || !Fits(c.category, event, "category") || !Fits(c.element, event, "element") ||
            !Fits(c.action, event, "action"))
            continue;
        // Only rows whose four parts fit get this far, which keeps the explanation to near misses.
        // It is dropped if another row fits completely.
        const std::string why = Difference(rows[i], c.dimensions, event);
        // The match points into this catalogue's `rows` and is valid only while they stay
        // unchanged.
        if (why.empty()) match.rows.push_back(&rows[i]);
        else near += rows[i].operation + ": " + why;
    }
    if (match.rows.empty())
        match.problem = near.empty() ? "no row has these four parts" : near;
    return match;
}

// Returns the first row of that name, or null. Load refuses repeated operations, so a loaded table
// has at most one.
const AnalyticsCatalogue::Row* AnalyticsCatalogue::FindOperation(const std::string& operation) const {
    for (const Row& row : rows)
        if (row.operation == operation) return &row;
    return nullptr;
}

bool AnalyticsCatalogue::Load(const std::filesystem::path& file, AnalyticsCatalogue& out, std::string& error) {
    AnalyticsCatalogue loaded;
    auto read = [&](const json& root) {
        // "placeholders" is named here but its content is not read: the names that count are those
        // in Placeholder.
        RequireObject(root, "", {"placeholders", "events"});
        const json& list = RequireArray(Member(root, "events", ""), "events", 1);
        std::set<std::string> seen;
        for (size_t i = 0; i < list.size(); ++i) {
            Row row = ReadRow(list[i], Path("events", i));
            if (!seen.insert(row.operation).second)
                throw FieldError(Path(Path("events", i), "operation"), "\"" + row.operation + "\" is listed twice");
            loaded.rows.push_back(std::move(row));
        }
    };
    if (!LoadJsonFile(file, read, error)) return false;
    // The new catalogue arrives with empty caches, so the next Find compiles its patterns afresh.
    out = std::move(loaded);
    return true;
}

// The stand-by is an empty table, against which Find reports that no row has the event's parts.
const AnalyticsCatalogue& AnalyticsCatalogue::Shipped() {
    static const AnalyticsCatalogue catalogue =
        ShippedContent::Load("analytics_events.json", &Load, AnalyticsCatalogue{}, [] { return AnalyticsCatalogue{}; });
    return catalogue;
}
