#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"

// Checked reads of authored JSON. Every failure names the field by its path
// inside the file ("clips.Merge.segments[0].wave"); LoadJsonFile adds the
// file name in front.
namespace content {

using nlohmann::json;

struct FieldError : std::runtime_error {
    FieldError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

// "where.key", or just "key" at the top level.
std::string Path(const std::string& where, const std::string& key);
std::string Path(const std::string& where, size_t index);
// Shortest text of a number: 0.5, 16000, 1e-05.
std::string NumberText(double v);

const json& Member(const json& object, const char* key, const std::string& where);
// Fails on a value that is not an object, or on a field not in `allowed`
// (typos in authored data should fail loudly, not be ignored).
void RequireObject(const json& value, const std::string& where, std::initializer_list<const char*> allowed);
void RequireObject(const json& value, const std::string& where);
const json& RequireArray(const json& value, const std::string& where, size_t minSize = 0);
float Number(const json& value, const std::string& where, double min, double max);
float OptionalNumber(const json& object, const char* key, const std::string& where, double min, double max,
                     float fallback);
int Integer(const json& value, const std::string& where, long long min, long long max);
std::string Text(const json& value, const std::string& where);
bool Boolean(const json& value, const std::string& where);
// [x, y, z]
eng::Vec3 Vector3(const json& value, const std::string& where);
// "#rrggbb"
eng::Color ColorHex(const json& value, const std::string& where);

// Parses `file` and hands the root to `read`. Returns false with `error` set
// to "<file name>: <field>: <problem>" on any failure.
bool LoadJsonFile(const std::filesystem::path& file, const std::function<void(const json&)>& read, std::string& error);

// The folder of the content files: the one given to UseContentFolder, else
// $SPINNERS_CONTENT, else the shipped one found beside the program.
std::filesystem::path ContentFolder();
// Plays on another content folder (`--content DIR`); set before the first
// catalogue loads, since each loads its file once.
void UseContentFolder(const std::filesystem::path& folder);

}  // namespace content
