/*
 * Translates the advert enums to words and back. Each parser compares its input with what the name
 * function returns, so both directions share one spelling and the match is exact, case included. A
 * new enumerator needs both a case in its switch and an entry in its parser's list, or its word
 * won't parse.
 */
#include "platform/services/AdTypes.h"

namespace eng {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::AppOpen: return "appopen";
        case AdKind::Banner: return "banner";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "?";
}

const char* AdScriptName(AdScript script) {
    switch (script) {
        case AdScript::Success: return "success";
        case AdScript::Fail: return "fail";
        case AdScript::Unavailable: return "unavailable";
        case AdScript::Expire: return "expire";
        case AdScript::NoReward: return "noreward";
    }
    return "?";
}

const char* AdNetworkName(AdNetworkId network) {
    // Whatever isn't Fallback is named "second".
    return network == AdNetworkId::Fallback ? "fallback" : "second";
}

std::optional<AdNetworkId> ParseAdNetwork(std::string_view word) {
    for (AdNetworkId n : {AdNetworkId::Fallback, AdNetworkId::Second})
        if (word == AdNetworkName(n)) return n;
    return std::nullopt;
}

std::optional<AdKind> ParseAdKind(std::string_view word) {
    for (AdKind k : {AdKind::Rewarded, AdKind::Interstitial, AdKind::AppOpen, AdKind::Banner})
        if (word == AdKindName(k)) return k;
    return std::nullopt;
}

std::optional<AdScript> ParseAdScript(std::string_view word) {
    for (AdScript s : {AdScript::Success, AdScript::Fail, AdScript::Unavailable, AdScript::Expire, AdScript::NoReward})
        if (word == AdScriptName(s)) return s;
    return std::nullopt;
}

}  // namespace eng
