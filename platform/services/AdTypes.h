#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The advert formats the phone's networks serve.
enum class AdKind { Rewarded, Interstitial, AppOpen };

// How the stand-in ends the requests of one kind, until changed:
// Success and Fail cover the game for the show duration first; Unavailable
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
};

const char* AdKindName(AdKind kind);
const char* AdScriptName(AdScript script);
// Driver words: "rewarded", "interstitial", "appopen" / "success", "fail",
// "unavailable", "expire", "noreward". Anything else is nullopt.
std::optional<AdKind> ParseAdKind(std::string_view word);
std::optional<AdScript> ParseAdScript(std::string_view word);

}  // namespace eng
