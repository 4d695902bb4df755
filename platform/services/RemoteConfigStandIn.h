#pragma once
#include <map>
#include <optional>
#include <string>

namespace eng {

// Remote configuration values as a fetch would return them. Values given to
// Serve() are delivered by the next Fetch(); until then the last fetched set
// stays in force.
class RemoteConfigStandIn {
public:
    void Serve(const std::string& key, const std::string& value) { pending_[key] = value; }
    // Takes the served values into the active set; returns the active set.
    const std::map<std::string, std::string>& Fetch() {
        for (auto& [k, v] : pending_) active_[k] = v;
        pending_.clear();
        ++fetchCount_;
        return active_;
    }
    std::optional<std::string> Get(const std::string& key) const {
        auto it = active_.find(key);
        if (it == active_.end()) return std::nullopt;
        return it->second;
    }
    int fetchCount() const { return fetchCount_; }

    static RemoteConfigStandIn& Shared();

private:
    std::map<std::string, std::string> pending_;
    std::map<std::string, std::string> active_;
    int fetchCount_ = 0;
};

}  // namespace eng
