#include "services/AdCardPresenter.h"

#include <cmath>

#include "platform/core/Log.h"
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
    kind_ = kind;
    // The player sees a plain advert; which placement asked for it is ours
    // to know, so it goes to the log only.
    eng::Log::Info("Ad card: " + std::string(eng::AdKindName(kind)) + " for '" + placement + "'");
    if (titleText)
        titleText->text = kind == eng::AdKind::Rewarded ? "REWARDED VIDEO\n<size=60%>watch to the end for your reward</size>"
                                                        : "ADVERT\n<size=60%>the game goes on after this</size>";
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
    const bool counting = remaining_ > 0;
    if (countdownText) countdownText->text = counting ? std::to_string(static_cast<int>(std::ceil(remaining_))) : "";
    if (closeButton) closeButton->SetActive(kind_ == eng::AdKind::Rewarded || !counting);
}
