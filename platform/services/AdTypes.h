#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The advert formats the phone's networks serve.
enum class AdKind { Rewarded, Interstitial, AppOpen, Banner };
inline constexpr int kAdKindCount = 4;

// The two networks behind the publisher services: the fallback network
// serves first, the second one when the fallback has nothing to show.
enum class AdNetworkId { Fallback, Second };

// How the stand-in ends the requests of one kind, until changed:
// Success and Fail cover the game for the show duration first (a network
// that fails before covering answers a Fail at once); Unavailable
// answers without showing anything. Expire: the advert expires while it is
// asked to show (it covers, then fails "expired"). NoReward: the player
// closes it before its reward (a rewarded video fails "closed early"; any
// other kind counts as watched).
enum class AdScript { Success, Fail, Unavailable, Expire, NoReward };

// The one result of one request.
struct AdOutcome {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    bool success = false;
    std::string message;  // why it failed; empty on success
    std::string source;   // the network that answered
    // The advert reached the screen (a failure to show leaves it false).
    bool shown = false;
    // What the impression paid, in millionths of `currency` (0: nothing).
    long long paidMicros = 0;
    std::string currency;
};

const char* AdKindName(AdKind kind);
const char* AdScriptName(AdScript script);
const char* AdNetworkName(AdNetworkId network);
// Driver words: "rewarded", "interstitial", "appopen", "banner" / "success",
// "fail", "unavailable", "expire", "noreward" / "fallback", "second".
// Anything else is nullopt.
std::optional<AdKind> ParseAdKind(std::string_view word);
std::optional<AdScript> ParseAdScript(std::string_view word);
std::optional<AdNetworkId> ParseAdNetwork(std::string_view word);

}  // namespace eng
