#include <cmath>

#include "arena/Layers.h"
#include "tests/main_mode/BattleFixture.h"

class BattleArena : public BattleFixture {};

TEST_F(BattleArena, ADefeatedSpinnerLeavesItsRosterFliesOutAndIsRemoved) {
    PlayerSpinner& p = Player({-3, 0, 0});
    EnemySpinner& e = Enemy({3, 0, 0});
    Player({-3, 0, 2});
    StartFight();
    Frames(2);
    e.health = 0;
    Frames(1);
    EXPECT_TRUE(e.destroyed);
    EXPECT_TRUE(gm().enemies.empty());
    EXPECT_EQ(e.object().layer, Layers::kFlyingOut);
    EXPECT_TRUE(e.spinnerCollider->isTrigger);
    EXPECT_FALSE(e.healthBar->object().activeSelf());
    EXPECT_EQ(p.currentTarget, nullptr) << "the chaser of a removed fighter looks again";
    e.DestroySpinner();  // a second defeat changes nothing
    Seconds(1.6f);
    EXPECT_TRUE(engine_.FindObjectsOfType<EnemySpinner>(true).empty());

    // A player spinner leaves the player roster the same way (the fight has
    // ended by now, so the defeat is called directly).
    p.DestroySpinner();
    EXPECT_EQ(gm().players.size(), 1u);
}

TEST_F(BattleArena, TheFallZoneRemovesALivingFighterAsADefeat) {
    Player({-3, 0, 0});
    EnemySpinner& e = Enemy({3, 0, 0});
    StartFight();
    Frames(2);
    // Past the wall (a teleport; no living fighter gets there by itself).
    e.rb->MovePosition(center() + eng::Vec3{0, 0, BoardLayout::Shipped().arenaRadius + 6});
    Frames(3);
    EXPECT_TRUE(gm().enemies.empty());
    EXPECT_TRUE(engine_.FindObjectsOfType<EnemySpinner>(true).empty());
}

TEST_F(BattleArena, NoLivingFighterEverLeavesTheArenaInALongFight) {
    const float radius = BoardLayout::Shipped().arenaRadius;
    for (int i = 0; i < 12; ++i) Player({-3.0f + 2.0f * static_cast<float>(i % 4), 0, -4.0f + 1.5f * static_cast<float>(i / 4)}, 1 + i % 5);
    for (int i = 0; i < 7; ++i) Enemy({-3.0f + static_cast<float>(i), 0, 4}, 1 + i % 4);
    // Tough fighters keep the fight going for the whole minute.
    for (auto* list : {reinterpret_cast<std::vector<CharacterBase*>*>(&gm().players), &gm().enemies})
        for (CharacterBase* f : *list) f->maxHealth = f->health = f->health * 100;
    StartFight();
    float worst = 0;
    int frame = 0;
    for (; frame < 60 * 60 && !gm().fightEndedBool; ++frame) {
        Frames(1);
        for (auto* list : {reinterpret_cast<std::vector<CharacterBase*>*>(&gm().players), &gm().enemies})
            for (CharacterBase* f : *list) {
                const eng::Vec3 d = f->object().transform.position() - center();
                worst = std::max(worst, std::sqrt(d.x * d.x + d.z * d.z));
            }
    }
    EXPECT_LT(worst, radius);
    EXPECT_GT(frame, 30 * 60) << "a long fight";
}
