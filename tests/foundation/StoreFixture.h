#pragma once
#include <gtest/gtest.h>

#include "foundation/SettingsStore.h"
#include "support/TempDir.h"

// A fresh store file bound as the game's settings store for one test.
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store.Open(dir / "settings.store"));
        SettingsStore::Bind(&store);
    }
    void TearDown() override { SettingsStore::Bind(nullptr); }

    TempDir dir{"settings"};
    eng::KeyValueStore store;
};
