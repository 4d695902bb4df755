/*
 * Checks the fight rules between spinners and a boss on the real engine and physics: chasing,
 * contact damage and rebound, coin rewards, timed effects and the limits of health. Each test
 * places its fighters, calls StartFight to free them, then advances frames. Where timing or a
 * single side of a hit matters, it calls the contact handlers or GetHit directly with a contact
 * made by Touch. Expected damage is taken from the fighters' own values, so most checks hold for
 * other tuning.
 */
#include <cmath>

#include "main_mode/BossFactory.h"
#include "arena/BattleEffects.h"
#include "main_mode/Boss.h"
#include "main_mode/BossAttack.h"
#include "main_mode/TuningManager.h"
#include "tests/main_mode/BattleFixture.h"

namespace {
float Speed(const CharacterBase& f) { return f.rb->velocity().Length(); }
}  // namespace

class BattleRules : public BattleFixture {};

TEST_F(BattleRules, SpinnersChaseTheirTargetUpToTheSpeedCapAndIdleEnemiesSlowToAThird) {
    const TuningManager& tuning = *TuningManager::instance();
    PlayerSpinner& p = Player({-4, 0, 0});
    EnemySpinner& e = Enemy({4, 0, 0});
    Frames(30);
    EXPECT_EQ(Speed(p), 0) << "nothing moves before the fight starts";
    StartFight();
    Frames(2);
    ASSERT_EQ(p.currentTarget, &e);
    ASSERT_EQ(e.currentTarget, &p);
    Frames(10);
    EXPECT_GT(p.rb->velocity().x, 0) << "towards the enemy";
    EXPECT_LT(e.rb->velocity().x, 0);
    // Until they meet: never above the cap.
    float fastest = 0;
    // Stops at a distance of 1.2 or after 20 frames, so the rebound of a collision does not enter
    // the measured chase speed.
    for (int i = 0; i < 20 && std::abs(p.object().transform.position().x - e.object().transform.position().x) > 1.2f; ++i) {
        Frames(1);
        fastest = std::max(fastest, Speed(p));
    }
    // The small factor allows for float rounding; the lower bound below shows that the chase
    // really builds up speed.
    EXPECT_LE(fastest, tuning.speedCap * 1.0001f);
    EXPECT_GT(fastest, tuning.speedCap * 0.5f);

    // An enemy that has not touched a player spinner for 5 s is capped at a third.
    e.slowDownTimer = 100;
    e.rb->SetVelocity({tuning.speedCap, 0, 0});
    Frames(1);
    EXPECT_LE(Speed(e), tuning.speedCap / 3 * 1.0001f);
}

TEST_F(BattleRules, FirstContactHurtsBothSidesReboundsAndPaysTheRoundedReward) {
    PlayerSpinner& p = Player({-2, 0, 0});
    EnemySpinner& e = Enemy({2, 0, 0});
    // Together with the 3.5 below this pins the rounding: 2.5 gives 2 and 3.5 gives 4, where
    // rounding halves up would give 3 and 4.
    p.hitReward = 2.5f;  // half to even: 2
    const float coins = gm().coinCount;
    StartFight();
    // Gives the two 240 frames, 4 s, to meet, so a broken chase fails instead of looping forever.
    int frames = 0;
    while (e.health == e.maxHealth && frames++ < 240) Frames(1);
    ASSERT_LT(frames, 240) << "they never met";
    EXPECT_FLOAT_EQ(e.health, e.maxHealth - p.damage);
    EXPECT_FLOAT_EQ(p.health, p.maxHealth - e.damage);
    EXPECT_FLOAT_EQ(gm().coinCount, coins + 2);
    EXPECT_EQ(BattleEffects::Get().ShownCoinTexts().size(), 1u);
    EXPECT_GE(BattleEffects::Get().ActiveSparks(), 1);
    EXPECT_FLOAT_EQ(e.healthBar->fill(), e.health / e.maxHealth);
    Frames(1);
    EXPECT_LT(p.rb->velocity().x, 0) << "bounced back";
    EXPECT_GT(e.rb->velocity().x, 0);

    p.hitReward = 3.5f;  // 4
    const float before = gm().coinCount;
    // Calls the player's handler directly to pay a second reward without waiting for another
    // approach.
    p.OnContactBegin(Touch(e));
    EXPECT_FLOAT_EQ(gm().coinCount, before + 4);
}

TEST_F(BattleRules, LastingContactScoresAgainOnlyAfterThreeSeconds) {
    PlayerSpinner& p = Player({-3, 0, 0});
    EnemySpinner& e = Enemy({3, 0, 0});
    StartFight();
    p.rb->SetKinematic(true);  // held still: only the contact rules act
    e.rb->SetKinematic(true);
    // Plenty of health, so that the repeated hits do not defeat the enemy before the 10 s are
    // over.
    e.maxHealth = e.health = 1000;
    p.OnContactBegin(Touch(e));
    int hits = 1;
    float last = e.health;
    std::vector<int> hitSteps;
    // A step is 0.02 s, so 3 s are 150 steps. After the hit at contact there is room for three
    // more in 500 steps, which makes four.
    for (int step = 1; step <= 500; ++step) {  // 10 s of fixed steps, pressed together
        engine_.Frame(eng::Time::fixedDeltaTime);
        p.OnContactStay(Touch(e));
        if (e.health < last) ++hits, hitSteps.push_back(step), last = e.health;
    }
    EXPECT_EQ(hits, 4) << "at contact, then once per 3 s";
    for (size_t i = 1; i < hitSteps.size(); ++i) EXPECT_GE(hitSteps[i] - hitSteps[i - 1], 150);

    // Lasting contact with anything else gives up after a few steps.
    p.collisionCheck = true;
    for (int i = 0; i < 4; ++i) p.OnContactStay(Touch(p));
    EXPECT_FALSE(p.collisionCheck);
}

TEST_F(BattleRules, BossPartsHurtTheBodyPushesAndTheBossStandsStill) {
    PlayerSpinner& p = Player({-4, 0, -3});
    Boss& boss = BossFactory::Create(0, center() + eng::Vec3{0, 0, 2}, gm().playerSpinnerParent);
    gm().enemies.push_back(&boss);
    // StartFight frees only enemies that are a SpinnerBase, so the boss keeps its kinematic body.
    StartFight();
    boss.damage = 30;
    Frames(1);
    ASSERT_FALSE(boss.attacks.empty());
    const float before = p.health;
    boss.attacks[0]->OnContactBegin(Touch(p));
    EXPECT_FLOAT_EQ(p.health, before - 30);
    EXPECT_GT(Speed(p), 4.9f) << "rebound x 1.25";

    // Stopped first, so the speed measured next comes from the body's push alone and not from the
    // attack's rebound.
    p.rb->SetVelocity({});
    boss.OnContactBegin(Touch(p));
    EXPECT_FLOAT_EQ(p.health, before - 30) << "the body only pushes";
    EXPECT_GT(Speed(p), 4.9f);

    const float bossHealth = boss.health;
    p.OnContactBegin(Touch(boss));
    EXPECT_FLOAT_EQ(boss.health, bossHealth - p.damage);
    Frames(1);
    EXPECT_EQ(boss.rb->velocity().Length(), 0) << "kinematic through the fight";
}

TEST_F(BattleRules, FreezeFrenzyAndHealAreTimedAndBounded) {
    PlayerSpinner& p = Player({-3, 0, 0});
    EnemySpinner& e = Enemy({3, 0, 0});
    StartFight();
    // A frozen enemy takes damage, deals none and is not pushed.
    e.FreezeIt(2);
    EXPECT_TRUE(e.frozen && e.rb->isKinematic());
    EXPECT_EQ(e.stateIcons.size(), 1u);
    EXPECT_TRUE(e.stateIcons[0]->activeSelf());
    const float ph = p.health, eh = e.health;
    // Both directions are tried: the frozen enemy's hit costs the player nothing, while the
    // player's hit on it counts in full.
    p.GetHit(&e, Touch(e), 1, 1);
    e.GetHit(&p, Touch(p), 1, 1);
    EXPECT_FLOAT_EQ(p.health, ph);
    EXPECT_FLOAT_EQ(e.health, eh - p.damage);
    // Checked at 1.9 s and again at 2.1 s, on either side of the 2 s freeze.
    Seconds(1.9f);
    EXPECT_TRUE(e.frozen);
    Seconds(0.2f);
    EXPECT_FALSE(e.frozen);
    EXPECT_FALSE(e.rb->isKinematic());
    EXPECT_FALSE(e.stateIcons[0]->activeSelf());

    // Frenzy cast twice ends t after the second cast; its damage share adds up.
    p.damage = 10;
    p.FrenzyIt(2, 0.5f, 0.5f);
    // 10 damage plus a share of 0.5 is 15.
    EXPECT_FLOAT_EQ(p.HitDamage(1), 15);
    Seconds(1);
    p.FrenzyIt(2, 0.5f, 0.5f);
    // The second cast at 1 s moves the end to 3 s, so frenzy still runs at 2.5 s and is over at
    // 3.1 s.
    Seconds(1.5f);
    EXPECT_TRUE(p.frenzy);
    Seconds(0.6f);
    EXPECT_FALSE(p.frenzy);
    EXPECT_EQ(p.frenzyDamageMultiplier, 0);
    EXPECT_FLOAT_EQ(p.HitDamage(1), 10);

    p.health = 10;
    // The amount is a fraction of maximum health, so the 5 below asks for five times the maximum
    // and must stop at full.
    p.HealIt(0.25f);
    EXPECT_FLOAT_EQ(p.health, 10 + p.maxHealth * 0.25f);
    p.HealIt(5);
    EXPECT_FLOAT_EQ(p.health, p.maxHealth);
    EXPECT_FLOAT_EQ(p.healthBar->fill(), 1);
}

TEST_F(BattleRules, AHitToExactlyZeroAppliesNoReboundAndHealthNeverGoesBelowZero) {
    PlayerSpinner& p = Player({-3, 0, 0});
    EnemySpinner& e = Enemy({3, 0, 0});
    StartFight();
    // Health equal to the damage makes the hit land on exactly 0, the boundary between surviving
    // with a rebound and being defeated.
    e.health = p.damage;
    e.GetHit(&p, Touch(p), 1, 1);
    EXPECT_EQ(e.health, 0);
    Frames(0);
    EXPECT_EQ(e.rb->velocity().Length(), 0);
    // A further hit on a fighter already at 0 must not push its health negative.
    e.GetHit(&p, Touch(p), 1, 1);
    EXPECT_EQ(e.health, 0);
}
