#pragma once
#include <gtest/gtest.h>

#include "support/MainSceneFixture.h"

#include <memory>

#include "content/BoardLayout.h"
#include "scenes/EnemySideBuilder.h"
#include "scenes/EnvironmentBuilder.h"
#include "main_mode/SpinnerFactory.h"
#include "foundation/GameRandom.h"
#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/EnemySpinner.h"
#include "main_mode/GameManager.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "arena/HealthBar.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

// The real engine and physics with the persistent arena (wall and fall
// zone) and a main scene whose own enemies are cleared, so a test places the
// fighters it needs and starts the fight itself.
class BattleFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        SetUpScenes(11);
        GameSettings::LevelNoInfinity.Set(2);
        engine_.LoadSceneNow(1);
        Frames(1);
        gm().players.clear();
        ClearLevelEnemies();
        Frames(1);
    }

    eng::Vec3 center() const { return BoardLayout::Shipped().arenaCenter; }

    PlayerSpinner& Player(eng::Vec3 offset, int level = 1) {
        PlayerSpinner& p = SpinnerFactory::CreatePlayer(level - 1, center() + offset, gm().playerSpinnerParent);
        gm().players.push_back(&p);
        return p;
    }
    EnemySpinner& Enemy(eng::Vec3 offset, int level = 1) {
        EnemySpinner& e = SpinnerFactory::CreateEnemy(level - 1, center() + offset, gm().playerSpinnerParent);
        gm().enemies.push_back(&e);
        return e;
    }
    // What the level flow does at the fight start, for the fighters.
    void StartFight() {
        Frames(1);  // the new fighters wake
        gm().fightStartedBool = true;
        gm().fightStarted.Raise();
        for (PlayerSpinner* p : gm().players) p->rb->SetKinematic(false);
        for (CharacterBase* e : gm().enemies)
            if (dynamic_cast<SpinnerBase*>(e)) e->rb->SetKinematic(false);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    static eng::Contact Touch(CharacterBase& other) {
        eng::Contact c;
        c.other = &other.object();
        c.point = other.object().transform.position();
        return c;
    }
};
