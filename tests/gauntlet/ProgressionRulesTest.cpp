// Experience, shards and the ability catalogue's rules.
#include <gtest/gtest.h>

#include <fstream>

#include "content/AbilityCatalog.h"
#include "content/JsonFields.h"
#include "content/XPCatalog.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/AbilityManager.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/XPManagerGauntlet.h"
#include "gauntlet/XPShardGauntlet.h"
#include "support/TempDir.h"
#include "../foundation/StoreFixture.h"

namespace {

// Loads `file` from the shipped content with `edit` applied; the error, or
// empty when it loads.
template <class Catalog>
std::string LoadEdited(const char* file, const std::function<void(nlohmann::json&)>& edit) {
    std::ifstream in(content::ContentFolder() / file);
    nlohmann::json j = nlohmann::json::parse(in);
    edit(j);
    TempDir dir("progression");
    std::ofstream(dir / file) << j.dump();
    Catalog out;
    std::string error;
    return Catalog::Load(dir / file, out, error) ? std::string() : error;
}

TEST(ExperienceRules, LevelsThresholdsAndTheWaveMinimum) {
    const XPCatalog& c = XPCatalog::Shipped();
    struct Row { long long xp; int level; } rows[] = {{0, 1}, {24, 1}, {25, 2}, {124, 2}, {125, 3}, {30999, 15}, {31000, 16}, {2000000000, 16}};
    for (const Row& r : rows) EXPECT_EQ(c.LevelOf(r.xp), r.level) << r.xp;
    EXPECT_EQ(c.BaseXP(1), 30);
    EXPECT_EQ(c.BaseXP(3), 120);
    EXPECT_EQ(c.BaseXP(10), 850);
    EXPECT_EQ(c.BaseXP(11), 830);  // the table's dips are kept
    EXPECT_EQ(c.BaseXP(29), 1240);
    // Past the table (a long run) and before it: its ends, never out of it.
    EXPECT_EQ(c.BaseXP(35), 1240);
    EXPECT_EQ(c.BaseXP(0), 30);
    EXPECT_EQ(LoadEdited<XPCatalog>("gauntlet_xp.json", [](nlohmann::json& j) { j["baseXPs"] = nlohmann::json::array(); })
                  .rfind("gauntlet_xp.json: baseXPs", 0), 0u);
    EXPECT_EQ(LoadEdited<XPCatalog>("gauntlet_xp.json", [](nlohmann::json& j) { j["xpIntervals"][3] = 10; })
                  .rfind("gauntlet_xp.json: xpIntervals[3]", 0), 0u);
}

class ExperienceGainTest : public StoreFixture {};

// Twelve shards of 1 on wave 3 still give the wave's 120; more than the
// minimum gives the shards' worth; a gain across two thresholds counts two
// level-ups, shown one after the other.
TEST_F(ExperienceGainTest, ShardsGiveAtLeastTheWavesMinimumAndCountLevelUps) {
    PlayerManagerGauntlet player;
    player.Awake();
    std::vector<XPShardGauntlet> shards(12);
    std::vector<XPShardGauntlet*> list;
    for (XPShardGauntlet& s : shards) list.push_back(&s);
    EXPECT_EQ(player.GainAllXPs(list, 3), 120);
    EXPECT_EQ(PlayerManagerGauntlet::XP(), 120);
    EXPECT_EQ(player.currentPlayerLevel, 2);
    EXPECT_EQ(player.numOfLevelUps, 1);
    EXPECT_EQ(player.GetLevelProgression(), 1);
    EXPECT_NEAR(player.GetLevelProgression(), 120.0f / 125, 1e-6);
    for (XPShardGauntlet& s : shards) s.amount = 50;  // 600
    EXPECT_EQ(player.GainAllXPs(list, 1), 600);
    EXPECT_EQ(player.currentPlayerLevel, 4);
    EXPECT_EQ(player.numOfLevelUps, 2);
    // A damaged stored value is read inside its range.
    GameSettingsGauntlet::GauntletPlayerXP.Set(-40);
    EXPECT_EQ(PlayerManagerGauntlet::XP(), 0);
}

TEST(ShardRules, WorthAndWhereThePiecesLand) {
    EXPECT_EQ(XPManagerGauntlet::ShardAmount(1, 12), 1);
    EXPECT_EQ(XPManagerGauntlet::ShardAmount(11, 12), 1);
    EXPECT_EQ(XPManagerGauntlet::ShardAmount(12, 12), 2);  // the highest level
    const eng::Vec3 centre{1, 0, -2};
    const eng::Vec3 edge = XPShardGauntlet::TransformToClosestPoint(centre, {9, 0.5f, 7});
    EXPECT_EQ(edge.x, 5);    // 1 + 4
    EXPECT_EQ(edge.z, 3.5f); // -2 + 5.5
    EXPECT_EQ(edge.y, 0.5f);
}

TEST(AbilityRules, TheCatalogueIsCheckedAndLookUpsStayInTheList) {
    EXPECT_EQ(LoadEdited<AbilityCatalog>("abilities.json", [](nlohmann::json& j) { j["abilities"][1]["maxStackUpCount"] = 8; })
                  .rfind("abilities.json: abilities[1].maxStackUpCount", 0), 0u);
    EXPECT_EQ(LoadEdited<AbilityCatalog>("abilities.json", [](nlohmann::json& j) { j["abilities"][0]["stackedValues"].erase(0); })
                  .rfind("abilities.json: abilities[0].stackedValues", 0), 0u);
    EXPECT_EQ(LoadEdited<AbilityCatalog>("abilities.json", [](nlohmann::json& j) { j["abilities"][2]["stackedValues"][12] = 0; })
                  .rfind("abilities.json: abilities[2].stackedValues[12]", 0), 0u);
    const AbilityInfo& freeze = *AbilityCatalog::Shipped().Find(AbilityTypes::freeze);
    EXPECT_FLOAT_EQ(freeze.GetStackedValue(1), 2.0f);
    EXPECT_FLOAT_EQ(freeze.GetSecondStackedValue(3), 0.024f);
    EXPECT_FLOAT_EQ(freeze.GetThirdStackedValue(40), freeze.stackedValues.back());  // past the list: its last value
    // The description of a maxed ability reads its last level, not the next block.
    AbilityManager m;
    m.abilities = {{0, 10, 1}};
    const std::string text = m.GetDescription(freeze);
    EXPECT_NE(text.find("<color=#55FF53>4.7</color> seconds"), std::string::npos) << text;
    EXPECT_NE(text.find("<color=#55FF53>0.038</color>"), std::string::npos) << text;
    EXPECT_TRUE(m.IsMaxedOut(AbilityTypes::freeze));
    EXPECT_FALSE(m.IsUpgradable(AbilityTypes::freeze));
    m.abilities = {{0, 9, 1}};
    EXPECT_TRUE(m.IsUpgradable(AbilityTypes::freeze));
}

}  // namespace
