/*
 * Checked access to JSON values for the content loaders, and the choice of the folder they read
 * from. Each reader takes the value and the path that leads to it, and throws a FieldError naming
 * that path if the type or range is wrong. LoadJsonFile runs a caller's read function on the
 * parsed file and turns such errors into one message with the file name, so loaders can read
 * straight through without testing each step.
 */
#include "content/JsonFields.h"

#include <cstdio>
#include <fstream>

#include "platform/device/ExecutableDir.h"

namespace content {

// An empty where stands for the top level and adds no dot: "runs" stays "runs", while "arena" with
// "radius" gives "arena.radius". The index form gives "bosses[2]".
std::string Path(const std::string& where, const std::string& key) { return where.empty() ? key : where + "." + key; }
std::string Path(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

std::string NumberText(double v) {
    char buffer[32];
    // %g drops trailing zeros and keeps six significant digits, so 0.5 prints as "0.5" and 1e9 as
    // "1e+09".
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

// Returns a reference into the given object, so the parsed document must outlive it.
const json& Member(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) throw FieldError(Path(where, key), "missing");
    return *it;
}

void RequireObject(const json& value, const std::string& where) {
    if (!value.is_object()) throw FieldError(where.empty() ? "(top level)" : where, "expected an object");
}

// Unknown keys are errors, so a misspelt field is reported instead of being silently ignored.
// Missing fields aren't noticed here; Member finds those when they are read.
void RequireObject(const json& value, const std::string& where, std::initializer_list<const char*> allowed) {
    RequireObject(value, where);
    for (const auto& [key, unused] : value.items()) {
        bool known = false;
        for (const char* name : allowed) known = known || key == name;
        if (!known) throw FieldError(Path(where, key), "unknown field");
    }
}

// Returns the value it was given, so a caller can check and bind a list in one statement.
const json& RequireArray(const json& value, const std::string& where, size_t minSize) {
    if (!value.is_array() || value.size() < minSize)
        throw FieldError(where, "expected a list of at least " + std::to_string(minSize) + " entries");
    return value;
}

float Number(const json& value, const std::string& where, double min, double max) {
    if (!value.is_number()) throw FieldError(where, "expected a number");
    const double v = value.get<double>();
    // The range is tested as a double, before narrowing to float, and both ends are allowed.
    if (v < min || v > max) throw FieldError(where, NumberText(v) + " is outside " + NumberText(min) + ".." + NumberText(max));
    return static_cast<float>(v);
}

// Only an absent key gives the fallback, which isn't range-checked. A key that is present, even
// with null, must pass Number.
float OptionalNumber(const json& object, const char* key, const std::string& where, double min, double max,
                     float fallback) {
    auto it = object.find(key);
    return it == object.end() ? fallback : Number(*it, Path(where, key), min, max);
}

int Integer(const json& value, const std::string& where, long long min, long long max) {
    // Numbers written with a fraction or exponent are refused, even 3.0, because the parser stores
    // them as floating point.
    if (!value.is_number_integer()) throw FieldError(where, "expected a whole number");
    const long long v = value.get<long long>();
    if (v < min || v > max)
        throw FieldError(where, std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    // The cast keeps the value only if the caller's min and max fit in an int.
    return static_cast<int>(v);
}

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) throw FieldError(where, "expected a text");
    return value.get<std::string>();
}

bool Boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) throw FieldError(where, "expected true or false");
    return value.get<bool>();
}

eng::Vec3 Vector3(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3) throw FieldError(where, "expected [x, y, z]");
    constexpr double kFar = 1000.0;
    return {Number(value[0], Path(where, 0), -kFar, kFar), Number(value[1], Path(where, 1), -kFar, kFar),
            Number(value[2], Path(where, 2), -kFar, kFar)};
}

eng::Color ColorHex(const json& value, const std::string& where) {
    const std::string s = Text(value, where);
    // The search starts at 1 to skip the '#'. With the length fixed at 7, stoul below gets exactly
    // six hex digits.
    if (s.size() != 7 || s[0] != '#' || s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw FieldError(where, "expected a colour as #rrggbb");
    return eng::Color::Rgb(static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16)));
}

// Returns false with error set if the file can't be opened, isn't valid JSON or fails a field
// check; on success error isn't touched. The read function may have stored part of its data before
// throwing, which is why the loaders fill a local object. Other exception types pass through to
// the caller.
bool LoadJsonFile(const std::filesystem::path& file, const std::function<void(const json&)>& read, std::string& error) {
    const std::string fileName = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fileName + ": cannot open " + file.string();
        return false;
    }
    try {
        read(json::parse(in));
        return true;
    } catch (const json::exception& e) {
        error = fileName + ": " + e.what();
    } catch (const FieldError& e) {
        error = fileName + ": " + e.what();
    }
    return false;
}

namespace {
std::filesystem::path& ChosenFolder() {
    static std::filesystem::path chosen;
    return chosen;
}
}  // namespace

// Takes effect for later ContentFolder() calls only. Catalogs that were already loaded through
// their Shipped() keep their data, so call this before the first of them.
void UseContentFolder(const std::filesystem::path& folder) { ChosenFolder() = folder; }

std::filesystem::path ContentFolder() {
    // A chosen folder wins over the environment variable, and both are looked at on each call;
    // only the search below is remembered.
    if (!ChosenFolder().empty()) return ChosenFolder();
    if (const char* override = std::getenv("SPINNERS_CONTENT")) return override;
    // Found once, relative to the program: an installed game
    // (PREFIX/bin/spinners reads PREFIX/share/spinners/content), a build tree
    // (the game beside `content`, tests and benchmarks one folder down).
    static const std::filesystem::path found = [] {
        const std::filesystem::path dir = eng::ExecutableDir();
        for (const auto& candidate : {dir / ".." / "share" / "spinners" / "content", dir / "content", dir / ".." / "content"}) {
            std::error_code error;
            // The presence of spinners.json marks a content folder, and the first candidate that
            // has it wins. Passing an error code makes an unreadable path count as not found
            // instead of throwing.
            if (std::filesystem::exists(candidate / "spinners.json", error))
                return std::filesystem::weakly_canonical(candidate, error);
        }
        return dir / "content";  // the loaders name the missing file
    }();
    return found;
}

}  // namespace content
