#pragma once
#include "foundation/CustomSingleton.h"
#include "gauntlet/ScreenRefs.h"


// The revive offer after a lost wave: 10 seconds to revive by video or for
// 100 gems; closing it or running out opens the run end. Once it has closed
// or a revive was bought, a late video result does nothing.
class RevivePopUpGauntlet : public CustomSingleton<RevivePopUpGauntlet> {
public:
    static constexpr float kSeconds = 10;
    static constexpr int kGemPrice = 100;

    eng::Object* parent = nullptr;
    eng::UiText* timerCountDown = nullptr;
    eng::UiImage* timerFillImage = nullptr;  // the time left as a radial share
    eng::UiButton* reviveVideoButton = nullptr;
    eng::UiButton* reviveGemButton = nullptr;
    eng::UiButton* reviveCloseButton = nullptr;
    float timer = kSeconds;
    bool restarted = false;
    bool timerStarted = false;
    bool open = false;

    void EnableCanvas();
    void WatchRVClicked();
    void SpendGemClicked();
    void CloseButtonClickedCaller();
    void DisableCanvas();
    void LoadTheLastLevel();
    void LateUpdate() override;

private:
    void SetButtons(bool usable);
    void Hide();
    bool videoShowing_ = false;
};
