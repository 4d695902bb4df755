#include "content/AnalyticsCatalogue.h"

#include <map>
#include <set>
#include <stdexcept>

#include "content/JsonFields.h"
#include "content/ShippedContent.h"

using namespace content;

namespace {

const std::map<std::string, std::string>& Placeholders() {
    static const std::map<std::string, std::string> table = {
        {"level", "level_-?[0-9]+"},
        {"spinner", "spinner_-?[0-9]+"},
        {"wave", "wave_-?[0-9]+"},
        {"chapter", "chapter_-?[0-9]+_[123]"},
        {"xp_level", "xp_level_-?[0-9]+"},
        {"int", "-?[0-9]+"},
        {"text", "[\\s\\S]+"},
        {"any", "[\\s\\S]*"},
        {"battle", "(?:battle_active)?"},
        {"ability", "(?:[A-Za-z]+(?:_[A-Za-z]+)*_[0-9]+)?"},
    };
    return table;
}

std::string Escaped(const std::string& literal) {
    static const std::string special = "\\^$.|?*+()[]{}";
    std::string out;
    for (char c : literal) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

std::string AlternativeRegex(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t open = text.find('{', i);
        out += Escaped(text.substr(i, open == std::string::npos ? std::string::npos : open - i));
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open);
        if (close == std::string::npos) throw std::invalid_argument("an unclosed '{' in \"" + text + "\"");
        const std::string key = text.substr(open + 1, close - open - 1);
        const auto it = Placeholders().find(key);
        if (it == Placeholders().end()) throw std::invalid_argument("unknown placeholder {" + key + "}");
        out += it->second;
        i = close + 1;
    }
    return out;
}

std::string PartText(const nlohmann::json& event, const char* key) {
    const auto it = event.find(key);
    return it != event.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Fits(const std::regex& pattern, const nlohmann::json& event, const char* key) {
    return std::regex_match(PartText(event, key), pattern);
}

// Why the event's dimensions and value differ from the row; empty when they fit.
std::string Difference(const AnalyticsCatalogue::Row& row, const std::array<std::optional<std::regex>, 3>& dims,
                       const nlohmann::json& event) {
    std::string why;
    for (size_t i = 0; i < 3; ++i) {
        const std::string key = "dimension" + std::to_string(i + 1);
        const auto it = event.find(key);
        const bool sent = it != event.end();
        if (sent != row.dimensions[i].has_value())
            why += key + (sent ? " sent but not in the row; " : " missing; ");
        else if (sent && (!it->is_string() || !std::regex_match(it->get<std::string>(), *dims[i])))
            why += key + " \"" + (it->is_string() ? it->get<std::string>() : it->dump()) + "\" is not \"" +
                   *row.dimensions[i] + "\"; ";
    }
    const auto value = event.find("value");
    const bool hasValue = value != event.end();
    if (hasValue != row.unit.has_value()) why += hasValue ? "a value not in the row; " : "value missing; ";
    else if (hasValue && (!value->is_number() || PartText(event, "unit") != *row.unit))
        why += "value unit \"" + PartText(event, "unit") + "\" is not " + *row.unit + "; ";
    return why;
}

void CheckPattern(const std::string& pattern, const std::string& where) {
    try {
        AnalyticsCatalogue::PatternRegex(pattern);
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
    if (row.reporter != "main" && row.reporter != "gauntlet")
        throw FieldError(Path(where, "reporter"), "expected \"main\" or \"gauntlet\"");
    row.name = Pattern(v, "name", where);
    row.category = Pattern(v, "category", where);
    row.element = Pattern(v, "element", where);
    row.action = Pattern(v, "action", where);
    if (v.contains("dimensions")) {
        const std::string at = Path(where, "dimensions");
        const json& dims = RequireArray(v["dimensions"], at, 1);
        if (dims.size() > 3) throw FieldError(at, "at most 3 dimensions");
        for (size_t i = 0; i < dims.size(); ++i) {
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
    if (v.contains("once")) {
        const std::string once = Text(v["once"], Path(where, "once"));
        if (once == "install") row.once = AnalyticsCatalogue::Once::install;
        else if (once == "iteration") row.once = AnalyticsCatalogue::Once::iteration;
        else throw FieldError(Path(where, "once"), "expected \"install\" or \"iteration\"");
    }
    return row;
}

}  // namespace

std::string AnalyticsCatalogue::PatternRegex(const std::string& pattern) {
    std::string out;
    size_t start = 0;
    for (;;) {
        const size_t bar = pattern.find('|', start);
        out += (start == 0 ? "" : "|") + ("(?:" + AlternativeRegex(pattern.substr(start, bar - start)) + ")");
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return out;
}

void AnalyticsCatalogue::Compile() const {
    compiled_.clear();
    const auto re = [](const std::string& p) { return std::regex(PatternRegex(p), std::regex::ECMAScript); };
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
    if (compiled_.size() != rows.size()) Compile();
    Match match;
    std::string near;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Compiled& c = *compiled_[i];
        if (!Fits(c.name, event, "name") || !Fits(c.category, event, "category") || !Fits(c.element, event, "element") ||
            !Fits(c.action, event, "action"))
            continue;
        const std::string why = Difference(rows[i], c.dimensions, event);
        if (why.empty()) match.rows.push_back(&rows[i]);
        else near += rows[i].operation + ": " + why;
    }
    if (match.rows.empty())
        match.problem = near.empty() ? "no row has these four parts" : near;
    return match;
}

const AnalyticsCatalogue::Row* AnalyticsCatalogue::FindOperation(const std::string& operation) const {
    for (const Row& row : rows)
        if (row.operation == operation) return &row;
    return nullptr;
}

bool AnalyticsCatalogue::Load(const std::filesystem::path& file, AnalyticsCatalogue& out, std::string& error) {
    AnalyticsCatalogue loaded;
    auto read = [&](const json& root) {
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
    out = std::move(loaded);
    return true;
}

const AnalyticsCatalogue& AnalyticsCatalogue::Shipped() {
    static const AnalyticsCatalogue catalogue =
        ShippedContent::Load("analytics_events.json", &Load, AnalyticsCatalogue{}, [] { return AnalyticsCatalogue{}; });
    return catalogue;
}
