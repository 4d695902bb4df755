#pragma once
#include "foundation/CustomSingleton.h"

namespace eng {
class Object;
class UiButton;
class UiImage;
class UiText;
}  // namespace eng

// The scrap upgrade view's interface parts.
class ScrapUpgradeUIManager : public CustomSingleton<ScrapUpgradeUIManager> {
public:
    eng::Object* root = nullptr;       // the view (ScrapUpgradeView)
    eng::Object* lockedUI = nullptr;   // texts while building
    eng::Object* unLockedUI = nullptr; // texts after the unlock
    eng::Object* tapToContinueButton = nullptr;
    eng::Object* homeButton = nullptr;
    eng::Object* tapToBuild = nullptr;
    eng::UiButton* scrapUpgradeButton = nullptr;
    eng::UiText* scrapCountText = nullptr;
    eng::UiText* percentageText = nullptr;  // the scrap still needed
    eng::UiText* spinnerHP = nullptr;
    eng::UiText* spinnerAttack = nullptr;
    eng::UiText* youCanNowUnlockText = nullptr;
    eng::UiImage* spinnerImage = nullptr;  // draws the MaskSpinner
    eng::UiImage* scrapStream = nullptr;   // draws the flowing scrap
    int showedScrapCount = 0;
};
