#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace eng {

// A list of callbacks that the owner raises. Handlers added or removed while
// raising take effect from the next raise.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int id) {
        for (auto& h : handlers_)
            if (h.id == id) h.fn = nullptr;
    }
    void Clear() {
        for (auto& h : handlers_) h.fn = nullptr;
    }
    void Raise(Args... args) {
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
            if (!handlers_[i].fn) continue;
            Handler copy = handlers_[i].fn;  // the handler may remove itself
            copy(args...);
        }
        std::erase_if(handlers_, [](const Entry& e) { return !e.fn; });
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& h : handlers_) n += h.fn ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        int id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace eng
