/*
 * Copies the app-open manager's cover state onto the cover object at each update; with no manager
 * the cover is hidden.
 */
#include "services/AppOpenCoverView.h"

#include "platform/core/Object.h"
#include "services/AppOpenAdManager.h"

void AppOpenCoverView::Update() {
    const AppOpenAdManager* manager = AppOpenAdManager::instance();
    const bool shown = manager && manager->coverShown();
    if (cover && cover->activeSelf() != shown) cover->SetActive(shown);
}
