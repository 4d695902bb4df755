#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Object;

// Reuses objects made from one template (effects, floating texts, state
// icons) instead of creating and destroying them every time. A taken object
// is active; a returned one is inactive and waits for the next Take. Objects
// destroyed elsewhere (with their scene) drop out of the pool by themselves.
class ObjectPool {
public:
    using Build = std::function<void(Object&)>;

    // `build` makes one object of the template; objects live under `parent`
    // (none: the scene root) in the scene that is active when they are made.
    ObjectPool(std::string name, Build build, Object* parent = nullptr);

    Object& Take();
    void Return(Object& object);
    // Makes objects ahead of time, so the first uses don't build.
    void Prewarm(int count);

    size_t Created() const { return members_->all.size(); }
    size_t Available() const { return members_->free.size(); }

    struct Members {
        std::vector<Object*> all;
        std::vector<Object*> free;
        void Forget(Object* object);
    };

private:
    Object& Make();
    std::string name_;
    Build build_;
    Object* parent_;
    // Shared with each member's marker, which outlives neither side's use.
    std::shared_ptr<Members> members_ = std::make_shared<Members>();
};

}  // namespace eng
