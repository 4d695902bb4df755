#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/GameServices.h"
#include "foundation/SettingsStore.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/services/AnalyticsPublisher.h"
#include "services/AnalyticsService.h"
#include "services/EventManagerGauntlet.h"
#include "services/ReportContext.h"
#include "services/SpinnerMergeEventManager.h"
#include "services/VandrelSDKBehaviour.h"

// A fresh in-memory settings store, device and analytics publisher for one
// test; the published events are read back as "name_category_element_action".
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::Bind(&store);
        GameServices::Bind(&device, nullptr, {});
        AnalyticsService::Bind(&publisher);
        ReportContext::Reset();
        eng::Log::Clear();
    }
    void TearDown() override {
        ReportContext::Reset();
        AnalyticsService::Bind(nullptr);
        GameServices::Unbind();
        SettingsStore::Bind(nullptr);
    }

    // A component on a new object of the persistent scene, awoken.
    template <class T>
    T& Spawn(const std::string& name) {
        T* made = nullptr;
        engine.Instantiate(name, [&](eng::Object& o) { made = &o.AddComponent<T>(); });
        return *made;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }

    // The publisher services object with the main reporter (and, if asked,
    // the gauntlet one) in the persistent scene, as the boot scene builds it;
    // its test group is kept in `folder` and drawn with `random`. With no
    // interstitial cadence unless one is given.
    VandrelSDKBehaviour& AddServicesObject(const std::filesystem::path& folder, eng::Random& random,
                                           bool gauntletReporter, InterstitialPacing::Rules cadence = {0, 0}) {
        VandrelSDKBehaviour* made = nullptr;
        engine.Instantiate("VandrelSDK", [&](eng::Object& o) {
            made = &o.AddComponent<VandrelSDKBehaviour>();
            VandrelSDKSettings settings;
            settings.dataFolder = folder;
            settings.random = &random;
            settings.interstitialRules = cadence;
            made->Configure(settings);
            o.AddComponent<SpinnerMergeEventManager>();
            if (gauntletReporter) o.AddComponent<EventManagerGauntlet>();
        });
        return *made;
    }

    std::vector<nlohmann::json> Taken() { return publisher.TakeRecent(); }
    std::vector<std::string> TakenNames() {
        std::vector<std::string> out;
        for (const auto& e : publisher.TakeRecent())
            out.push_back(e["name"].get<std::string>() + "_" + e["category"].get<std::string>() + "_" +
                          e["element"].get<std::string>() + "_" + e["action"].get<std::string>());
        return out;
    }

    eng::KeyValueStore store;
    eng::Device device;
    eng::AnalyticsPublisher publisher;
    eng::Engine engine;  // last: its objects go before the services they use
};
