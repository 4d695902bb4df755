/*
 * Settles the test group once and reports it after a delay. Begin() picks and stores the group,
 * then Pump() adds up frame time and fires the callback a single time. Begin() alone reads the
 * override and the folder, so both must be set before it.
 */
#include "platform/services/TestGroupService.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace eng {

namespace {
constexpr const char* kGroupField = "testGroup";
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void TestGroupService::SetOverride(std::optional<int> group) {
    if (group && !IsValidGroup(*group)) {
        Log::Warning("Test group: override " + std::to_string(*group) + " is not 1..3; ignored");
        group.reset();
    }
    override_ = group;
}

void TestGroupService::Begin(Random& random, Arrived arrived) {
    if (begun_) return;
    begun_ = true;
    onArrived_ = std::move(arrived);
    std::optional<int> stored = override_ ? std::nullopt : ReadStored();
    if (override_) group_ = *override_;
    else if (stored) group_ = *stored;
    else group_ = random.RangeInclusive(1, kGroupCount);
    // An override leaves `stored` empty, so it replaces the file's group and outlasts this run.
    if (!stored) Store(group_);
}

void TestGroupService::Pump(float unscaledDt) {
    if (!begun_ || arrived_) return;
    waited_ += unscaledDt;
    if (waited_ + kTimeEpsilon < delaySeconds_) return;
    // Set first, so a callback that calls Pump() cannot fire again.
    arrived_ = true;
    if (onArrived_) onArrived_(group_);
}

std::optional<int> TestGroupService::ReadStored() const {
    if (folder_.empty()) return std::nullopt;
    if (MoveAsideIfNotAFile(FilePath(), "test group file")) return std::nullopt;
    const std::optional<std::string> text = ReadFile(FilePath());
    if (!text) return std::nullopt;  // first start
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object() && doc.contains(kGroupField) && doc[kGroupField].is_number_integer()) {
        // Checked at 64 bits before narrowing: 4294967297 would otherwise become 1.
        const int64_t group = doc[kGroupField].get<int64_t>();
        if (group >= 1 && group <= kGroupCount) return static_cast<int>(group);
    }
    Log::Warning("Test group: '" + FilePath().string() + "' has no valid \"testGroup\" (1..3); drawing a new group");
    // Keeps the bad file, which Begin()'s Store() would otherwise replace.
    MoveAside(FilePath());
    return std::nullopt;
}

void TestGroupService::Store(int group) const {
    if (folder_.empty()) return;
    // A failed write is logged by WriteFileAtomic; the group still arrives.
    WriteFileAtomic(FilePath(), nlohmann::json{{kGroupField, group}}.dump() + "\n");
}

}  // namespace eng
