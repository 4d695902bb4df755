#pragma once
#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdPresenter.h"
#include "platform/services/AdTypes.h"

namespace eng {

// Local stand-in of the phone's advert networks. Every request gets exactly
// one result, always delivered from Pump() on the main loop and never from
// inside Request(), as the real networks hand their callbacks over to the
// main loop. One advert covers the game at a time: a request made while one
// is open is refused (it fails at the next Pump), so the open requester
// still hears back and the new one is never left waiting.
class AdNetworkStandIn {
public:
    using Done = std::function<void(const AdOutcome&)>;
    using CoverHandler = std::function<void(AdKind, const std::string& placement)>;

    static constexpr float kDefaultShowSeconds = 0.5f;  // unscaled
    static constexpr const char* kSourceName = "StandIn";

    // Reference pixels of the adaptive full-width banner at the bottom.
    static constexpr float kBannerHeight = 60.0f;

    // `source`: the network's name in every outcome.
    explicit AdNetworkStandIn(std::string source = kSourceName) : source_(std::move(source)) {
        scripts_.fill(AdScript::Success);
    }
    const std::string& Source() const { return source_; }
    // A network that fails before its advert reaches the screen: Fail and
    // Expire answer at the next Pump without covering the game.
    void SetFailsBeforeCover(bool before) { failsBeforeCover_ = before; }
    // What each shown advert pays (millionths of `currency`).
    void SetPaid(AdKind kind, long long micros) { paid_[Index(kind)] = micros > 0 ? micros : 0; }
    long long Paid(AdKind kind) const { return paid_[Index(kind)]; }
    void SetCurrency(std::string code) { currency_ = std::move(code); }
    const std::string& Currency() const { return currency_; }

    // Applies to requests made from now on; queued ones keep their script.
    void SetScript(AdKind kind, AdScript script) { scripts_[Index(kind)] = script; }
    AdScript Script(AdKind kind) const { return scripts_[Index(kind)]; }
    bool IsAvailable(AdKind kind) const { return Script(kind) != AdScript::Unavailable; }

    void SetShowSeconds(float seconds) { showSeconds_ = seconds > 0 ? seconds : 0; }
    float ShowSeconds() const { return showSeconds_; }
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }
    // Raised when an advert starts covering the game (at once in Request when
    // nothing else shows, else from Pump) and when it stops (from Pump).
    void SetCoverHandlers(CoverHandler onStart, CoverHandler onStop);

    // An unavailable request answers "unavailable" at the next Pump without
    // covering the game; any other plays for the show duration, then answers.
    void Request(AdKind kind, std::string placement, Done done);
    void Pump(float unscaledDt);

    // Loads an advert ahead of showing it: `done(ok, message)` runs from a
    // Pump once the load delay has passed; the load fails ("no fill") while
    // the kind's script is Unavailable, and a banner's (which has no show of
    // its own) also while it is Fail or Expire.
    using Loaded = std::function<void(bool ok, const std::string& message)>;
    void Load(AdKind kind, Loaded done);
    void SetLoadSeconds(float seconds) { loadSeconds_ = seconds > 0 ? seconds : 0; }
    float LoadSeconds() const { return loadSeconds_; }

    // The presenter's close control: ends the advert at the next Pump. A
    // rewarded video closed this way fails ("closed early"); other kinds
    // count as watched.
    void CloseCurrent();

    bool IsShowing() const { return current_.has_value(); }
    // Seconds left of the advert on screen, 0 when none shows.
    float RemainingSeconds() const;
    // Requests whose result is still to come, the one on screen included.
    size_t OutstandingCount() const;

private:
    struct Pending {
        AdKind kind;
        std::string placement;
        AdScript script;
        Done done;
    };
    struct Showing {
        Pending request;
        double elapsed = 0;
        bool closed = false;
    };
    struct Ready {
        AdOutcome outcome;
        Done done;
    };

    static size_t Index(AdKind kind) { return static_cast<size_t>(kind); }
    void StartNext();
    void FinishCurrent();
    AdOutcome OutcomeOf(const Showing& shown) const;

    struct Loading {
        AdKind kind;
        double left;
        Loaded done;
    };
    void PumpLoads(float unscaledDt);

    bool LoadSucceeds(AdKind kind) const;
    AdOutcome Answer(const Pending& r, std::string message) const;

    std::string source_;
    bool failsBeforeCover_ = false;
    std::array<AdScript, kAdKindCount> scripts_;
    std::array<long long, kAdKindCount> paid_{12000, 6000, 1500, 400};
    std::string currency_ = "USD";
    float loadSeconds_ = 0;
    std::vector<Loading> loads_;
    float showSeconds_ = kDefaultShowSeconds;
    AdPresenter* presenter_ = nullptr;
    CoverHandler onStart_, onStop_;
    std::deque<Pending> queue_;
    std::vector<Ready> ready_;
    std::optional<Showing> current_;
};

}  // namespace eng
