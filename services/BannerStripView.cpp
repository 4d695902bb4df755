/*
 * Polls the advert layer at each update and copies its banner state onto the strip and label; a
 * missing advert layer counts as no banner.
 */
#include "services/BannerStripView.h"

#include "platform/core/Object.h"
#include "platform/ui/UiText.h"
#include "services/AdSystem.h"

void BannerStripView::Update() {
    const AdSystem* ads = AdSystem::Instance();
    const AdBanner::Shown shown = ads ? ads->banner().shown() : AdBanner::Shown::None;
    // Switches only on a change, so a steady state makes no SetActive calls.
    if (strip && strip->activeSelf() != (shown != AdBanner::Shown::None)) strip->SetActive(shown != AdBanner::Shown::None);
    // Each network's banner looks a little different, as real ones do.
    if (label)
        label->text = shown == AdBanner::Shown::Second ? "AD  <size=70%>Play more games like this one!</size>"
                                                       : "AD  <size=70%>Try the new puzzle hit — free!</size>";
}
