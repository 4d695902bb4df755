// The level-up screen's draw and the timed pieces around it (the XP bar's
// fill, the hand-back after a one-shot power-up, the re-roll), in a small
// scene of their own.
#include <gtest/gtest.h>

#include <set>

#include "foundation/GameRandom.h"
#include "foundation/settings/GameSettingsGauntlet.h"
#include "gauntlet/LevelUpCanvasGauntlet.h"
#include "gauntlet/LevelUpCardDraw.h"
#include "gauntlet/PlayerManagerGauntlet.h"
#include "gauntlet/PowerUpItem.h"
#include "gauntlet/PowerUpManager.h"
#include "gauntlet/SaveManagerGauntlet.h"
#include "gauntlet/SaveSystem.h"
#include "gauntlet/SlotMachineGauntlet.h"
#include "gauntlet/XPBar.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "../foundation/StoreFixture.h"

namespace {

using T = PowerUpTypes;
using Situation = LevelUpCardDraw::Situation;

std::set<T> Types(const std::vector<const PowerUpInfo*>& list) {
    std::set<T> out;
    for (const PowerUpInfo* p : list) out.insert(p->type);
    return out;
}

class LevelUpDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalog = PowerUpCatalog::Shipped();
        owned.catalog = &catalog;
        GameRandom::Seed(5);
    }
    void Own(T type, int level) { owned.powerUps.push_back({static_cast<int>(type), level, true}); }
    PowerUpCatalog catalog;
    PowerUpManager owned;
};

TEST_F(LevelUpDrawTest, CandidatesSkipMaxedEntriesTheSpawnUpgradeLateAndHealingsAtFullHealth) {
    Own(T::zap, 3);
    Own(T::dodge, 2);
    Situation s;
    s.numOfAttempts = 1;
    std::set<T> c = Types(LevelUpCardDraw::Candidates(owned, s));
    EXPECT_FALSE(c.count(T::zap));  // maxed
    EXPECT_TRUE(c.count(T::dodge));
    EXPECT_TRUE(c.count(T::spawnUpgrade));
    EXPECT_TRUE(c.count(T::majorHealing));
    s.spawnIndexWithBonus = 2;
    EXPECT_FALSE(Types(LevelUpCardDraw::Candidates(owned, s)).count(T::spawnUpgrade));
    // Every spinner whole: the walk stops at the first healing entry.
    s.allAtFullHealth = true;
    c = Types(LevelUpCardDraw::Candidates(owned, s));
    for (T gone : {T::minorHealing, T::majorHealing, T::smallCoins, T::spawnUpgrade}) EXPECT_FALSE(c.count(gone));
    EXPECT_TRUE(c.count(T::firstBlow));
}

TEST_F(LevelUpDrawTest, ThreeDistinctCardsNeverBothHealingsAndTheRestForTheFreeOffer) {
    Situation s;
    s.numOfAttempts = 2;
    s.xpLevel = 4;
    for (int draw = 0; draw < 300; ++draw) {
        const auto r = LevelUpCardDraw::Draw(owned, s, GameRandom::Get());
        std::set<T> shown;
        for (const PowerUpInfo* card : r.cards) {
            ASSERT_NE(card, nullptr);
            shown.insert(card->type);
            EXPECT_FALSE(Types(r.finalPowerUps).count(card->type));
        }
        EXPECT_EQ(shown.size(), 3u);
        EXPECT_FALSE(shown.count(T::minorHealing) && shown.count(T::majorHealing));
    }
}

TEST_F(LevelUpDrawTest, FirstAttemptFixedCardsAndTheFallbackAtLevelThree) {
    Situation s;
    s.xpLevel = 2;
    auto r = LevelUpCardDraw::Draw(owned, s, GameRandom::Get());
    EXPECT_EQ(r.cards[0]->type, T::zap);
    EXPECT_EQ(r.cards[1]->type, T::bloodthirst);
    EXPECT_EQ(r.cards[2]->type, T::dodge);
    s.xpLevel = 3;
    Own(T::bloodthirst, 1);
    r = LevelUpCardDraw::Draw(owned, s, GameRandom::Get());
    EXPECT_EQ(r.cards[0]->type, T::zap);
    EXPECT_EQ(r.cards[1]->type, T::dodge);
    EXPECT_EQ(r.cards[2]->type, T::mergeMaster);
    // None of the three taken (a free-offer pick, say): a fresh random draw,
    // never cards left from an earlier screen.
    owned.powerUps = {{static_cast<int>(T::critMaster), 1, true}};
    r = LevelUpCardDraw::Draw(owned, s, GameRandom::Get());
    std::set<T> shown;
    for (const PowerUpInfo* card : r.cards) {
        ASSERT_NE(card, nullptr);
        shown.insert(card->type);
    }
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(LevelUpDrawTest, AMaxedCatalogueLeavesOnlyOneShots) {
    for (const PowerUpInfo& p : catalog.powerUps)
        if (!p.OneShot()) Own(p.type, p.maxStackUpCount);
    for (const PowerUpInfo* p : LevelUpCardDraw::Candidates(owned, Situation{})) EXPECT_TRUE(p->OneShot());
}

// A small scene with the XP bar, the player's level, and the level-up
// screen with its machine, cards and free offer.
class LevelUpFlowTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        SaveSystem::SetFolderForTests(dir.path());
        SaveManagerGauntlet::Get().save = {};
        engine.RegisterScene(2, "Gauntlet", [this](eng::Scene& s) { Build(s); });
        engine.LoadSceneNow(2);
        Frames(1);
    }
    void TearDown() override {
        SaveSystem::SetFolderForTests({});
        StoreFixture::TearDown();
    }
    void Build(eng::Scene& s) {
        player = &s.CreateObject("player").AddComponent<PlayerManagerGauntlet>();
        eng::Object& barHolder = s.CreateObject("bar");
        bar = &barHolder.AddComponent<XPBar>();
        bar->fillImage = &s.CreateObject("fill", &barHolder).AddComponent<eng::UiImage>();
        bar->levelText = &s.CreateObject("levelText", &barHolder).AddComponent<eng::UiText>();
        canvas = &s.CreateObject("canvas").AddComponent<LevelUpCanvasGauntlet>();
        canvas->parent = &s.CreateObject("LevelUpCanvas");
        slots = &s.CreateObject("slots").AddComponent<SlotMachineGauntlet>();
        slots->canvas = canvas;
        canvas->slotMachine = slots;
        slots->reRollButton = &s.CreateObject("reRollButton", canvas->parent).AddComponent<eng::UiButton>();
        for (auto*& card : canvas->selectableItems) {
            card = &s.CreateObject("card", canvas->parent).AddComponent<PowerUpItem>();
            card->button = &card->object().AddComponent<eng::UiButton>();
        }
        canvas->phase1PowerUpItem = &s.CreateObject("offer", canvas->parent).AddComponent<PowerUpItem>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
    eng::Engine engine;
    PlayerManagerGauntlet* player = nullptr;
    XPBar* bar = nullptr;
    LevelUpCanvasGauntlet* canvas = nullptr;
    SlotMachineGauntlet* slots = nullptr;
};

// Once the first particle is in, the bar fills to the progress and finishes;
// it never waits for a second particle, nor for any when none arrives.
TEST_F(LevelUpFlowTest, TheBarFinishesWithOneParticleOrNone) {
    for (int particles : {1, 3}) {
        SCOPED_TRACE(particles);
        GameSettingsGauntlet::GauntletPlayerXP.Set(30);  // level 2, which is left at 125
        player->Awake();
        bar->EnableXPBar();
        player->AddXP(30);
        bar->StartFill(particles);
        Frames(5);
        EXPECT_TRUE(bar->animating);
        bar->TargetFillStep();  // the one particle that arrives
        Frames(120);
        EXPECT_FALSE(bar->animating);
        EXPECT_NEAR(bar->Fill(), 60.0f / 125, 1e-4);
    }
    player->AddXP(10);
    bar->StartFill(2);  // none ever arrives
    Frames(60 * 3);
    EXPECT_FALSE(bar->animating);
}

// The free offer's spawn upgrade hands back with the screen open; the
// hand-back closes it as it lets the bar go on.
TEST_F(LevelUpFlowTest, AOneShotFromTheFreeOfferClosesTheScreenAtTheHandBack) {
    canvas->EnableLevelEndCanvas();
    slots->slotMachineType = SlotMachineGauntlet::SlotMachineTypes::option0;
    canvas->levelUpPowerUpEffectDone = false;
    canvas->RunOneShot(T::spawnUpgrade);
    EXPECT_TRUE(canvas->levelUpPowerUpEffectDone);
    EXPECT_FALSE(canvas->Open());
}

// Once a card is chosen the re-roll button goes, and a re-roll asked for
// anyway changes nothing.
TEST_F(LevelUpFlowTest, NoReRollAfterAChoice) {
    canvas->EnableLevelEndCanvas();
    canvas->RandomizeCards();
    slots->reRollButton->object().SetActive(true);
    slots->shuffleFinished = true;
    slots->slotMachineType = SlotMachineGauntlet::SlotMachineTypes::option1;
    PowerUpItem& first = *canvas->selectableItems[0];
    const T chosen = first.powerUpType;
    canvas->ChooseCard(first);
    EXPECT_FALSE(slots->reRollButton->object().activeSelf());
    slots->ReRoll();
    Frames(60);
    EXPECT_FALSE(slots->reRolled);
    EXPECT_EQ(first.powerUpType, chosen);
}

}  // namespace
