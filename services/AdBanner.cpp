/*
 * Chooses which network's banner is up and reserves its strip. The loader's answers and script
 * changes come in through OnFallbackLoaded and Refresh, and each change of state passes through
 * SetShown. secondWanted_ remembers a failed fallback while the second network loads.
 */
#include "services/AdBanner.h"

#include "platform/core/Log.h"
#include "services/AdRevenueForwarder.h"
#include "services/BannerWhiteSpaceHandler.h"

namespace {
// The stand-in's banner loads under these scripts only.
bool Serves(const eng::AdNetworkStandIn& net) {
    const eng::AdScript s = net.Script(eng::AdKind::Banner);
    return s == eng::AdScript::Success || s == eng::AdScript::NoReward;
}
}  // namespace

void AdBanner::SetShown(Shown shown) {
    if (shown == shown_) return;
    // Stored before Height() is read below, so hiding reports a height of 0.
    shown_ = shown;
    eng::Log::Info(std::string("AdSystem: banner ") + (shown == Shown::None       ? "hidden"
                                                      : shown == Shown::Fallback ? "of the fallback network shows"
                                                                                 : "of the second network shows"));
    if (BannerWhiteSpaceHandler* handler = BannerWhiteSpaceHandler::instance())
        handler->SetWhiteSpaceActive(shown != Shown::None, Height());
}

void AdBanner::OnFallbackLoaded(bool ok) {
    if (ok) {
        // Cleared first, so a second-network load still under way can't replace the fallback
        // banner when it answers.
        secondWanted_ = false;
        SetShown(Shown::Fallback);  // hides the second network's banner
        // The banner's own identifier, not the second network's.
        AdRevenueForwarder::Forward("admob_banner_revenue", "banner", fallbackId_, fallback_.Paid(eng::AdKind::Banner),
                                    fallback_.Currency());
        return;
    }
    // A second-network banner already up stays.
    if (shown_ == Shown::Fallback) SetShown(Shown::None);
    if (!secondEnabled_) return;
    secondWanted_ = true;
    ShowSecond();
}

void AdBanner::ShowSecond() {
    if (!secondWanted_ || shown_ == Shown::Second) return;
    if (Serves(second_)) {
        SetShown(Shown::Second);
        return;
    }
    // Not loaded: ask for one; it shows once loaded, unless the fallback
    // banner came back first.
    second_.Load(eng::AdKind::Banner, [this](bool ok, const std::string&) {
        if (ok && secondWanted_ && shown_ == Shown::None) SetShown(Shown::Second);
    });
}

void AdBanner::Refresh() {
    // Dropped first, so that ShowSecond sees None and asks for a new load. The fallback is retried
    // in either case and takes over if it loads.
    if (shown_ == Shown::Second && !Serves(second_)) SetShown(Shown::None);
    if (shown_ == Shown::None) ShowSecond();
    loader_.RetryNow(eng::AdKind::Banner);
}

nlohmann::json AdBanner::Describe() const {
    return {{"shown", shown_ != Shown::None},
            {"network", shown_ == Shown::Fallback ? "fallback" : shown_ == Shown::Second ? "second" : ""},
            {"height", Height()}};
}
