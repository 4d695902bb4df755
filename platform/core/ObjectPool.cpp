#include "platform/core/ObjectPool.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace eng {
namespace {

// Rides on every pooled object and takes it out of the pool's lists when
// the object is deleted, however that happens.
class PoolMember : public Component {
public:
    explicit PoolMember(std::weak_ptr<ObjectPool::Members> members) : members_(std::move(members)) {}
    ~PoolMember() override {
        if (auto members = members_.lock()) members->Forget(&object());
    }

private:
    std::weak_ptr<ObjectPool::Members> members_;
};

}  // namespace

void ObjectPool::Members::Forget(Object* object) {
    std::erase(all, object);
    std::erase(free, object);
}

ObjectPool::ObjectPool(std::string name, Build build, Object* parent)
    : name_(std::move(name)), build_(std::move(build)), parent_(parent) {}

Object& ObjectPool::Make() {
    std::weak_ptr<Members> weak = members_;
    Object& o = Engine::Current().Instantiate(name_, [&](Object& made) {
        made.AddComponent<PoolMember>(weak);
        if (build_) build_(made);
    }, parent_);
    members_->all.push_back(&o);
    return o;
}

Object& ObjectPool::Take() {
    Object* o = nullptr;
    // A member marked destroyed this frame is still listed until deleted.
    while (!members_->free.empty() && !o) {
        o = members_->free.back();
        members_->free.pop_back();
        if (o->destroyed()) o = nullptr;
    }
    if (!o) o = &Make();
    o->SetActive(true);
    return *o;
}

void ObjectPool::Return(Object& object) {
    if (object.destroyed()) return;
    object.SetActive(false);
    auto& free = members_->free;
    if (std::find(free.begin(), free.end(), &object) == free.end()) free.push_back(&object);
}

void ObjectPool::Prewarm(int count) {
    for (int i = 0; i < count; ++i) {
        Object& o = Make();
        o.SetActive(false);
        members_->free.push_back(&o);
    }
}

}  // namespace eng
