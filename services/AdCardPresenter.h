#pragma once
#include "platform/core/Component.h"
#include "platform/services/AdPresenter.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

// The window build's advert: a full-screen card over everything, with the
// kind of advert (never the placement, which is logged), a countdown in unscaled seconds and a close control. Closing a
// rewarded video before the countdown ends forfeits its reward.
class AdCardPresenter : public eng::Component, public eng::AdPresenter {
public:
    eng::Object* card = nullptr;
    eng::UiText* titleText = nullptr;
    eng::UiText* countdownText = nullptr;
    // Shown from the start for a rewarded video (closing early forfeits the
    // reward), after the countdown for the other kinds, which then stay
    // until closed.
    eng::Object* closeButton = nullptr;

    void Show(eng::AdKind kind, const std::string& placement, float seconds) override;
    void Hide() override;
    bool HoldsUntilClosed(eng::AdKind kind) const override { return kind != eng::AdKind::Rewarded; }
    void Close();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float remaining_ = 0;
    eng::AdKind kind_ = eng::AdKind::Rewarded;
};
