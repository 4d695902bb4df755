/*
 * Checks the typed setting objects against the key-value store beneath them. A hand-written table
 * lists every key with its type and default, and the objects must match it exactly in both
 * directions. Other tests show that reading writes nothing, that each Set saves at once, and that
 * the value is there when the file is opened again. The last test covers which store is used when
 * none is bound.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "foundation/settings/StoreKeys.h"
#include "StoreFixture.h"

namespace {

using GameSettingsTest = StoreFixture;

using V = eng::KeyValueStore::Value;
struct Expected {
    // Type name as the setting objects report it: "int", "float" or "text".
    std::string type;
    V value;
};

// Every facade key with its type and default, written out independently of
// the facades so that a mistyped key, type or default is caught.
const std::map<std::string, Expected>& ExpectedKeys() {
    // Built once on first use and then shared, so iterators from separate calls belong to the same
    // map and can be compared.
    static const std::map<std::string, Expected> keys = [] {
        std::map<std::string, Expected> k;
        // These helpers add one row each; without a second argument the default is 0. The key is
        // the stored name, which for some settings differs from the name of the object.
        auto i = [&](const char* key, int32_t d = 0) { k[key] = {"int", V(d)}; };
        auto f = [&](const char* key, float d = 0) { k[key] = {"float", V(d)}; };
        auto t = [&](const char* key, const char* d) { k[key] = {"text", V(std::string(d))}; };
        f("TotalCoinsFloat", 75), i("TotalCoins", 75), f("TempCoinsFloat"), i("TempCoins");
        i("SpawnCost"), i("SpawnCostFirst"), i("TotalScraps"), i("GauntletTotalGems");
        i("LevelNoInfinity"), i("SpawnBlade"), i("Spinner"), i("ConsecutiveLose"), i("CurrentProgressLevel");
        i("SkillExperimentStartLevel"), f("ScrapUpgradePercentage"), i("ScrapUpgradeShouldLoad");
        i("ScrapUpgradeShowed"), i("FirstFail"), i("MissionFirstTime"), i("CastAbilityTutorialShowed");
        i("CollectionNewSpinner"), i("DailyRewardShown"), i("SpinnerShopBadge"), i("ScrapUpgradeBadge");
        i("FTUEGauntletButtonClick"), i("FTUEFirstEventTriggered"), i("FTUEFirstIS"), i("BonusSpinnerEventFlag");
        i("CoinMultiplierEventFlag"), i("MissionSkipEventFlag"), i("SpawnSpinnerEventFlag");
        t("Sound", "True"), t("Vibration", "True"), t("BaseAppVersion", "1.0");

        i("GauntletLevelIndex", 1), i("CurrentRunIndex"), i("GauntletIteration"), f("GauntletTotalCoinsFloat", 225);
        f("GauntletSpawnCostFloat", 50), i("GauntletRevived"), i("GauntletShouldReset");
        i("GauntletSpawnSpinnerIndex"), i("GauntletSpawnSpinnerBonusIndex"), i("GauntletCurrentRunGems");
        i("GauntletCurrentRunAbilityPoints"), i("GauntletTotalAbilityPoints"), i("GauntletPlayerXP");
        i("GauntletShownXPLevel", 1);
        i("GauntletFeatureUnlocked"), i("GauntletFeatureEntered"), i("GauntletFeatureEnabled");
        i("GauntletForcedEnter"), f("ModifierTwoRunProgressGauntlet"), f("ModifierTwoRVGauntlet");
        i("SurvivorActivePopUpLaterButtonPressed"), t("LeadTimeDefaultString", "default");
        t("CoolDownDefaultString", "default"), t("DurationDefaultString", "default");
        return k;
    }();
    return keys;
}

TEST_F(GameSettingsTest, ListedKeysMatchTheKeyTableExactly) {
    SettingInfoList all = GameSettings::AllKeys();
    const SettingInfoList gauntlet = GameSettingsGauntlet::AllKeys();
    all.insert(all.end(), gauntlet.begin(), gauntlet.end());

    std::set<std::string> seen;
    for (const SettingInfo& info : all) {
        const std::string key(info.key);
        EXPECT_TRUE(seen.insert(key).second) << "listed twice: " << key;
        const auto it = ExpectedKeys().find(key);
        // Stops the test here, because the lines below read through the iterator and the end
        // position must not be dereferenced.
        ASSERT_NE(it, ExpectedKeys().end()) << "unexpected key: " << key;
        EXPECT_EQ(info.type, it->second.type) << key;
        EXPECT_EQ(info.defaultValue, it->second.value) << key;
    }
    // Each listed key was found in the table and none came twice, so equal sizes mean that no
    // table key is missing from the lists.
    EXPECT_EQ(seen.size(), ExpectedKeys().size());
}

TEST_F(GameSettingsTest, NewInstallReadsDefaultsWithoutWriting) {
    EXPECT_EQ(GameSettings::TotalCoinsFloat.Get(), 75.0f);
    EXPECT_EQ(GameSettings::LevelNoInfinity.Get(), 0);
    EXPECT_EQ(GameSettings::Sound.Get(), "True");
    EXPECT_EQ(GameSettings::Vibration.Get(), "True");
    EXPECT_TRUE(GameSettings::Sound.IsOn());
    EXPECT_EQ(GameSettings::BaseAppVersion.Get(), "1.0");
    EXPECT_EQ(GameSettingsGauntlet::GauntletLevelIndex.Get(), 1);
    EXPECT_EQ(GameSettingsGauntlet::GauntletTotalCoinsFloat.Get(), 225.0f);
    EXPECT_EQ(GameSettingsGauntlet::GauntletSpawnCostFloat.Get(), 50.0f);
    EXPECT_EQ(GameSettingsGauntlet::LeadTimeDefaultString.Get(), "default");
    // The defaults come from the setting objects. Reading them must not create entries or cause a
    // save.
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(store.SaveCount(), 0u);
}

TEST_F(GameSettingsTest, AccessorsWithOwnNamesUseTheirKeys) {
    GameSettings::FTUEEventTriggeredCount.Set(3);
    GameSettings::FTUEFirstAd.Set(1);
    // Reading through the store by key shows where the value really went: both objects have a name
    // that differs from their key.
    EXPECT_EQ(store.GetInt("FTUEFirstEventTriggered"), 3);
    EXPECT_EQ(store.GetInt("FTUEFirstIS"), 1);
}

TEST_F(GameSettingsTest, EverySetSavesTheStoreAtOnce) {
    // The default 75 plus 10.5 gives 85.5, which a float holds exactly, so the plain equality
    // checks below are reliable.
    GameSettings::TotalCoinsFloat.Set(GameSettings::TotalCoinsFloat.Get() + 10.5f);
    EXPECT_EQ(store.SaveCount(), 1u);
    GameSettingsGauntlet::GauntletLevelIndex.Set(4);
    GameSettings::BaseAppVersion.Set("4.7");
    // Two more calls bring the count from 1 to 3, one save for each Set.
    EXPECT_EQ(store.SaveCount(), 3u);
    EXPECT_EQ(GameSettings::TotalCoinsFloat.Get(), 85.5f);
    EXPECT_EQ(GameSettingsGauntlet::GauntletLevelIndex.Get(), 4);
    EXPECT_EQ(store.GetString("BaseAppVersion"), "4.7");

    eng::KeyValueStore reopened;  // what the next start of the app reads
    ASSERT_TRUE(reopened.Open(store.File()));
    EXPECT_EQ(reopened.GetFloat("TotalCoinsFloat"), 85.5f);
    EXPECT_EQ(reopened.GetString("BaseAppVersion"), "4.7");
}

TEST_F(GameSettingsTest, DeletedKeyReadsItsDefaultAgain) {
    GameSettingsGauntlet::GauntletTotalCoinsFloat.Set(10.0f);
    ASSERT_TRUE(GameSettingsGauntlet::GauntletTotalCoinsFloat.Has());
    // Delete removes the entry and does not write the default into it, so Has turns false while
    // Get still returns 225.
    GameSettingsGauntlet::GauntletTotalCoinsFloat.Delete();
    EXPECT_FALSE(GameSettingsGauntlet::GauntletTotalCoinsFloat.Has());
    EXPECT_EQ(GameSettingsGauntlet::GauntletTotalCoinsFloat.Get(), 225.0f);
}

TEST_F(GameSettingsTest, SwitchIsOnOnlyForExactTrue) {
    for (const char* text : {"true", "TRUE", "1", "", "False"}) {
        // Written straight to the store, so texts that the game itself would not write can be
        // tried as well.
        store.SetString("Sound", text);
        EXPECT_FALSE(GameSettings::Sound.IsOn()) << text;
    }
    store.SetString("Sound", "True");
    EXPECT_TRUE(GameSettings::Sound.IsOn());

    store.SetString("Vibration", "true");  // off, so a toggle turns it on
    GameSettings::Vibration.Toggle();
    // Toggle goes by whether the switch counts as on, not by the text: "true" counts as off, so
    // the result is "True".
    EXPECT_EQ(store.GetString("Vibration"), "True");
    GameSettings::Vibration.Toggle();
    EXPECT_EQ(store.GetString("Vibration"), "False");
}

TEST_F(GameSettingsTest, DirectStoreKeyPatterns) {
    // These keys are assembled from a number or a name, so they are not in the table above. The
    // exact text matters because a changed pattern would no longer find values already stored.
    EXPECT_EQ(StoreKeys::TopSpinnerCount(3), "Top3_Spinner");
    EXPECT_EQ(StoreKeys::TopEntry(3, 2), "Top3_2");
    EXPECT_EQ(StoreKeys::LevelAttempts(9), "level_9_attempts");
    EXPECT_EQ(StoreKeys::LevelWins(0), "level_0_wins");
    EXPECT_EQ(StoreKeys::SkillEffects("heal"), "heal_SkillEffects");
    EXPECT_EQ(StoreKeys::RemoteEnemyModifier(2), "enemy_spawnlogic_modifier_tg2");
}

TEST(SettingsStoreTest, UnboundUsesOneProcessWideMemoryStore) {
    // Binding null selects the built-in store. Two calls must return the same object, or values
    // written through one would be lost to the other.
    SettingsStore::Bind(nullptr);
    eng::KeyValueStore& a = SettingsStore::Get();
    EXPECT_EQ(&a, &SettingsStore::Get());
    eng::KeyValueStore other;
    SettingsStore::Bind(&other);
    EXPECT_EQ(&SettingsStore::Get(), &other);
    // Unbinds before the local store goes out of scope, since the binding refers to that very
    // object. The built-in store then returns at its old address.
    SettingsStore::Bind(nullptr);
    EXPECT_EQ(&SettingsStore::Get(), &a);
}

}  // namespace
