#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng {

// Map with a fixed number of entries; inserting into a full cache drops the
// entry used longest ago. Values are destroyed when dropped, so a value that
// owns a resource (a texture) frees it.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The value for `key`, marked as just used; nullptr when absent.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    Value& Insert(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        if (order_.size() >= capacity_) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        return order_.front().second;
    }

    void Clear() {
        index_.clear();
        order_.clear();
    }
    size_t Size() const { return order_.size(); }
    size_t Capacity() const { return capacity_; }

private:
    using Entry = std::pair<Key, Value>;
    size_t capacity_;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace eng
