#include "services/InactiveAd.h"

#include <cmath>

#include "content/AdvertCatalog.h"
#include "platform/core/Engine.h"
#include "services/AdManager.h"
#include "services/ReportContext.h"

void InactiveAd::Awake() {
    HintDelay = AdvertCatalog::Shipped().idleHintDelaySeconds;
    ReportContext::idleHintDelaySeconds = [this] { return static_cast<int>(HintDelay); };
}

void InactiveAd::OnDestroy() { ReportContext::idleHintDelaySeconds = nullptr; }

void InactiveAd::Update() {
    eng::Engine& e = engine();
    // Boot and the app-open advert take their time; a new scene starts a
    // fresh idle stretch rather than firing on its first frame.
    if (e.sceneLoadCount() != sceneLoad_) {
        sceneLoad_ = e.sceneLoadCount();
        timer = 0;
    }
    if (e.input.GetPointer()) {
        timer = 0;
        return;
    }
    // Scaled time: the timer stands still while an advert or a panel pauses.
    timer += e.time.deltaTime;
    if (timer <= HintDelay) return;
    if (AdManager* ads = AdManager::instance()) {
        ads->ShowIdleAdInterstitial();
        timer = 0;
    } else if (otherSceneIdleAd) {
        otherSceneIdleAd();
        timer = 0;
    }
}
