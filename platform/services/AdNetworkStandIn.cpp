/*
 * Plays advert requests and loads against a clock that moves only in Pump. A request that won't
 * cover the game leaves its answer in ready_; any other passes through queue_ into current_ and
 * ends in FinishCurrent. Loads run on their own timers and don't wait for the advert on screen.
 * State is updated before callbacks run, because they may call back into this object.
 */
#include "platform/services/AdNetworkStandIn.h"

#include <utility>

namespace eng {

namespace {
// Float frame times summed over a show duration fall a hair short of it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void AdNetworkStandIn::SetCoverHandlers(CoverHandler onStart, CoverHandler onStop) {
    onStart_ = std::move(onStart);
    onStop_ = std::move(onStop);
}

AdOutcome AdNetworkStandIn::Answer(const Pending& r, std::string message) const {
    AdOutcome o;
    o.kind = r.kind;
    o.placement = r.placement;
    o.message = std::move(message);
    o.source = source_;
    return o;
}

void AdNetworkStandIn::Request(AdKind kind, std::string placement, Done done) {
    // The script is read here, so a later SetScript can't change how this request ends.
    Pending r{kind, std::move(placement), Script(kind), std::move(done)};
    const bool failsNow = failsBeforeCover_ && (r.script == AdScript::Fail || r.script == AdScript::Expire);
    if (r.script == AdScript::Unavailable || failsNow || current_ || !queue_.empty()) {
        // The order decides which reason wins: unavailable comes before a busy screen, and a busy
        // screen before the scripted failure.
        const char* why = r.script == AdScript::Unavailable ? "unavailable"
                          : current_ || !queue_.empty()     ? "another advert is showing"
                          : r.script == AdScript::Fail      ? "failed"
                                                            : "expired";
        AdOutcome o = Answer(r, why);
        ready_.push_back({std::move(o), std::move(r.done)});
        return;
    }
    queue_.push_back(std::move(r));
    if (!current_) StartNext();
}

void AdNetworkStandIn::Load(AdKind kind, Loaded done) { loads_.push_back({kind, loadSeconds_, std::move(done)}); }

void AdNetworkStandIn::PumpLoads(float unscaledDt) {
    std::vector<Loading> due;
    // Due loads are moved out before any callback runs, since a callback may call Load and grow
    // loads_, which would invalidate the iterator.
    for (auto it = loads_.begin(); it != loads_.end();) {
        it->left -= unscaledDt;
        if (it->left <= kTimeEpsilon) {
            due.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (Loading& l : due) {
        // Unlike a request's script, a load's is read when its delay ends, so a change made while
        // it waits counts.
        const bool ok = LoadSucceeds(l.kind);
        if (l.done) l.done(ok, ok ? "" : "no fill");
    }
}

bool AdNetworkStandIn::LoadSucceeds(AdKind kind) const {
    const AdScript s = Script(kind);
    // Other kinds still load under Fail or Expire; those scripts take effect when the advert is
    // requested.
    if (kind == AdKind::Banner) return s == AdScript::Success || s == AdScript::NoReward;
    return s != AdScript::Unavailable;
}

void AdNetworkStandIn::Pump(float unscaledDt) {
    PumpLoads(unscaledDt);
    // Results queued by callbacks of this pump wait for the next one.
    std::vector<Ready> answers;
    answers.swap(ready_);
    for (Ready& r : answers)
        if (r.done) r.done(r.outcome);

    if (!current_) return;
    current_->elapsed += unscaledDt;
    const bool waitsForClose = presenter_ && presenter_->HoldsUntilClosed(current_->request.kind);
    // A close ends the advert at once, even one the presenter holds; the timer counts only for
    // those it doesn't hold. For a 0.5 second show, an elapsed 0.4999995 already passes with the
    // epsilon.
    if (current_->closed || (!waitsForClose && current_->elapsed + kTimeEpsilon >= showSeconds_)) FinishCurrent();
}

void AdNetworkStandIn::StartNext() {
    if (queue_.empty()) return;
    // current_ is filled before the presenter and handler run, so a request made from inside them
    // is refused as busy.
    current_ = Showing{std::move(queue_.front())};
    queue_.pop_front();
    const Pending& r = current_->request;
    if (presenter_) presenter_->Show(r.kind, r.placement, showSeconds_);
    if (onStart_) onStart_(r.kind, r.placement);
}

void AdNetworkStandIn::FinishCurrent() {
    // The advert is moved out and current_ cleared first, so a request made in the callbacks below
    // finds the screen free. The cover is hidden and its stop reported before the requester gets
    // the result.
    Showing shown = std::move(*current_);
    current_.reset();
    if (presenter_) presenter_->Hide();
    if (onStop_) onStop_(shown.request.kind, shown.request.placement);
    const AdOutcome outcome = OutcomeOf(shown);
    if (shown.request.done) shown.request.done(outcome);
    // A request made by the callback above may already have started.
    if (!current_) StartNext();
}

AdOutcome AdNetworkStandIn::OutcomeOf(const Showing& shown) const {
    const Pending& r = shown.request;
    AdOutcome o = Answer(r, "");
    o.success = true;
    o.shown = true;
    // A player's close and the NoReward script count alike, but only a rewarded advert fails for
    // it. A close also overrides Fail and Expire, so another kind closed under those scripts
    // succeeds.
    const bool closedEarly = shown.closed || r.script == AdScript::NoReward;
    if (closedEarly && r.kind == AdKind::Rewarded) {
        o.success = false;
        o.message = "closed early";
    } else if (!shown.closed && r.script == AdScript::Fail) {
        o.success = false;
        o.message = "failed";
    } else if (!shown.closed && r.script == AdScript::Expire) {
        // An advert that expires on its way to the screen still ends its
        // request, so the game is never left paused waiting for it.
        o.success = false;
        o.message = "expired";
    }
    // An advert that played pays for its impression, watched to the end or not.
    if (o.success || closedEarly) {
        o.paidMicros = Paid(r.kind);
        o.currency = currency_;
    }
    return o;
}

void AdNetworkStandIn::CloseCurrent() {
    if (current_) current_->closed = true;
}

float AdNetworkStandIn::RemainingSeconds() const {
    if (!current_) return 0;
    // An advert held until closed can run past its duration, so the negative rest is reported as
    // 0.
    const double left = showSeconds_ - current_->elapsed;
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

// Loads in progress are not counted.
size_t AdNetworkStandIn::OutstandingCount() const {
    return ready_.size() + queue_.size() + (current_ ? 1 : 0);
}

}  // namespace eng
