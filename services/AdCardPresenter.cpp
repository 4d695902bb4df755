#include "services/AdCardPresenter.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/VandrelSDKBehaviour.h"
#include "platform/core/Engine.h"

void AdCardPresenter::Start() {
    if (VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance()) sdk->network().SetPresenter(this);
}

void AdCardPresenter::OnDestroy() {
    if (VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance()) sdk->network().SetPresenter(nullptr);
}

void AdCardPresenter::Show(eng::AdKind kind, const std::string& placement, float seconds) {
    remaining_ = seconds;
    if (titleText)
        titleText->text = std::string(kind == eng::AdKind::Rewarded ? "REWARDED VIDEO" : "ADVERT") + "\n<size=60%>" +
                          placement + "</size>";
    if (card) card->SetActive(true);
    Update();
}

void AdCardPresenter::Hide() {
    if (card) card->SetActive(false);
}

void AdCardPresenter::Close() {
    if (VandrelSDKBehaviour* sdk = VandrelSDKBehaviour::instance()) sdk->network().CloseCurrent();
}

void AdCardPresenter::Update() {
    if (!card || !card->activeSelf()) return;
    // The game clock stands still under an advert; the card counts real time.
    remaining_ = std::max(0.0f, remaining_ - engine().time.unscaledDeltaTime);
    if (countdownText) countdownText->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
}
