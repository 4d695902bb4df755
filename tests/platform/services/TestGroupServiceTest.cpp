/*
 * Checks how a test group from 1 to 3 is drawn, stored, overridden and announced. Settle stands
 * for one start of the program: it runs a new service over a folder, so calling it again with the
 * same folder shows what survives a restart. StoredGroup reads the file itself, without going
 * through the service.
 */
#include "platform/services/TestGroupService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "support/TempDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Settles the group of a fresh service over `folder` and returns it.
int Settle(const fs::path& folder, uint64_t seed, std::optional<int> override = std::nullopt) {
    // The folder and the override must be set before Begin, which settles the group. Group is
    // readable straight after it, with no Pump.
    TestGroupService service;
    service.SetDataFolder(folder);
    service.SetOverride(override);
    Random random(seed);
    service.Begin(random, nullptr);
    return service.Group();
}

// A missing file gives 0, which is outside 1..3 and so can't pass for a group.
int StoredGroup(const fs::path& folder) {
    auto text = ReadFile(folder / TestGroupService::kFileName);
    return text ? nlohmann::json::parse(*text).at("testGroup").get<int>() : 0;
}

TEST(TestGroupServiceTest, DrawsEachGroupOfOneToThree) {
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) seen.insert(Settle({}, seed));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(TestGroupServiceTest, GroupIsStoredAndReadBackOnLaterStarts) {
    TempDir dir("testgroup");
    const int first = Settle(dir.path(), 7);
    EXPECT_EQ(StoredGroup(dir.path()), first);
    // The seeds vary, so an unchanging answer shows that the stored group wins over a new draw.
    for (uint64_t seed = 1; seed <= 20; ++seed) EXPECT_EQ(Settle(dir.path(), seed), first);
}

TEST(TestGroupServiceTest, OverrideWinsAndIsStoredButOutOfRangeOneIsIgnored) {
    TempDir dir("testgroup");
    const int drawn = Settle(dir.path(), 7);
    // Gives a valid group that differs from the drawn one: 1 becomes 2, 2 becomes 3 and 3 becomes
    // 1.
    const int other = drawn % 3 + 1;
    EXPECT_EQ(Settle(dir.path(), 7, other), other);
    EXPECT_EQ(StoredGroup(dir.path()), other);
    EXPECT_EQ(Settle(dir.path(), 7), other);

    Log::Clear();
    EXPECT_EQ(Settle(dir.path(), 7, 4), other);
    EXPECT_TRUE(Log::Contains("override 4 is not 1..3"));
}

TEST(TestGroupServiceTest, BadFileIsLoggedMovedAsideAndReplaced) {
    // Covers broken syntax, a number out of range, a string, an array in place of the object, and
    // a number too big for an int, which must not wrap round into a valid group.
    for (const char* content : {"not json", "{\"testGroup\":7}", "{\"testGroup\":\"2\"}", "[]",
                                "{\"testGroup\":99999999999}"}) {
        SCOPED_TRACE(content);
        TempDir dir("testgroup");
        ASSERT_TRUE(WriteFileAtomic(dir / TestGroupService::kFileName, content));
        Log::Clear();
        const int group = Settle(dir.path(), 3);
        EXPECT_TRUE(TestGroupService::IsValidGroup(group));
        EXPECT_TRUE(Log::Contains("has no valid \"testGroup\""));
        EXPECT_EQ(StoredGroup(dir.path()), group);
        EXPECT_TRUE(fs::exists(dir.path() / (std::string(TestGroupService::kFileName) + ".bad-1")));
    }
}

TEST(TestGroupServiceTest, GroupArrivesOnceAfterTheDelay) {
    TestGroupService service;
    Random random(5);
    std::vector<int> arrivals;
    service.Begin(random, [&](int g) { arrivals.push_back(g); });
    EXPECT_FALSE(service.HasArrived());
    for (int frame = 1; frame <= 17; ++frame) service.Pump(1.0f / 60);
    EXPECT_TRUE(arrivals.empty()) << "0.283 s < 0.3 s";
    // The 18th frame brings the total to 18/60 = 0.3 s.
    service.Pump(1.0f / 60);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0], service.Group());
    for (int frame = 0; frame < 100; ++frame) service.Pump(1.0f / 60);
    EXPECT_EQ(arrivals.size(), 1u);
}

}  // namespace
