#include "platform/core/Scene.h"

#include <algorithm>

namespace eng {

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName, Object* parent) {
    objects_.push_back(std::make_unique<Object>(engine_, this, std::move(objectName)));
    Object& o = *objects_.back();
    if (parent) o.SetParent(parent);
    return o;
}

Object* Scene::Find(std::string_view objectName) const {
    for (const auto& o : objects_)
        if (!o->destroyed() && o->name == objectName) return o.get();
    return nullptr;
}

std::unique_ptr<Object> Scene::Take(Object* object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == object; });
    if (it == objects_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

void Scene::RemoveDestroyed() {
    std::erase_if(objects_, [](const auto& o) { return o->destroyed(); });
}

}  // namespace eng
