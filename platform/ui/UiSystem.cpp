/*
 * Flattens the canvases' object trees into one list of laid-out nodes and builds drawing, hit
 * testing and the visibility queries on it. Collect makes the list anew for each call, so no
 * layout is cached between frames. Draw runs through it forwards, while TopMostAt runs backwards
 * to find what was painted last. A press is remembered from Down to Up as an address with a
 * serial, and LiveButton or LiveSlider must turn it back into a usable pointer, because the
 * element may have gone in between.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiLayoutGroup.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRectMask.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace eng {
namespace {

// Inclusive, so a zero-sized element (a panel about to scale in) on screen
// still counts.
bool OnScreen(const Rect& r) {
    const Rect& s = UiCanvas::kReferenceRect;
    return r.x <= s.x + s.w && r.x + r.w >= s.x && r.y <= s.y + s.h && r.y + r.h >= s.y;
}

bool IsVisibleButton(const UiSystem::Node& n) {
    const auto* b = n.object->GetComponent<UiButton>();
    return b && b->enabled() && b->interactable && OnScreen(n.layout.rect);
}

bool IsVisiblePanel(const UiSystem::Node& n) {
    const auto* p = n.object->GetComponent<UiPanel>();
    return p && p->enabled() && OnScreen(n.layout.rect);
}

// One object may carry several elements; a single enabled one that takes raycasts is enough.
bool IsRaycastTarget(const Object& o) {
    for (const auto& c : o.components())
        if (auto* e = dynamic_cast<const UiElement*>(c.get()); e && e->enabled() && e->IsRaycastTarget()) return true;
    return false;
}

// The enabled component of type T on the object or its nearest ancestor
// within the same canvas.
template <class T>
T* NearestUp(const Object* o) {
    // A null start returns null, which ButtonAt relies on when nothing is hit. A disabled
    // component is passed over and the climb goes on. The canvas object itself is still examined
    // before the loop stops there.
    for (; o; o = o->parent()) {
        if (auto* t = o->GetComponent<T>(); t && t->enabled()) return t;
        if (o->GetComponent<UiCanvas>()) break;
    }
    return nullptr;
}

// Finds a remembered element among the existing ones by comparing addresses, so the stored pointer
// is never dereferenced. The serial tells the original from a newer component that was given the
// same address.
template <class T>
T* FindLive(const Engine& engine, const void* element, uint64_t serial) {
    if (!element) return nullptr;
    for (T* t : engine.FindObjectsOfType<T>())
        if (t == element) return t->serial() == serial && t->isActiveAndEnabled() ? t : nullptr;
    return nullptr;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Disjoint rectangles give a size of zero, not a negative one. Overlap example: {0,0,100,100}
    // and {60,20,100,50} give {60,20,40,50}.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// `clip` is the node's inherited mask (clipped false: none).
void Visit(Object& o, const UiLayout& parent, bool root, bool clipped, Rect clip, std::vector<UiSystem::Node>& out) {
    // Returning here drops the whole subtree, since children are reached only through their
    // parent.
    if (!o.activeSelf() || o.destroyed()) return;
    if (!root && o.GetComponent<UiCanvas>()) return;  // a nested canvas draws in its own turn
    const auto* rt = o.GetComponent<RectTransform>();
    // An object without a RectTransform hands its parent's layout on unchanged, so it can serve as
    // a plain grouping node.
    const UiLayout layout = rt ? rt->Place(parent) : parent;
    // The node is recorded before its own mask is applied, so a mask clips the descendants but not
    // the object that carries it.
    out.push_back({&o, layout, clipped, clip});
    // This must come before the children are visited: the group writes their anchors and
    // positions, which Place then reads.
    if (const auto* group = o.GetComponent<UiLayoutGroup>(); group && group->enabled()) group->Apply(layout);
    if (const auto* mask = o.GetComponent<UiRectMask>(); mask && mask->enabled()) {
        clip = clipped ? Intersect(clip, layout.rect) : layout.rect;
        clipped = true;
    }
    const auto& children = o.children();
    for (size_t i = 0; i < children.size(); ++i) Visit(*children[i], layout, false, clipped, clip, out);
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

UiSystem::~UiSystem() {
    if (installed_) engine_.SetPointerRouter(nullptr);
}

void UiSystem::Install() {
    engine_.SetPointerRouter(this);
    installed_ = true;
}

std::vector<UiSystem::Node> UiSystem::Collect() const {
    std::vector<UiCanvas*> canvases = engine_.FindObjectsOfType<UiCanvas>();
    // Only the canvas's own enabled flag is tested here; Visit checks the object.
    std::erase_if(canvases, [](const UiCanvas* c) { return !c->enabled(); });
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->creationOrder() < b->creationOrder();
    });
    std::vector<Node> nodes;
    // Each canvas starts as a root with scale 1 and no clip, so masks above a nested canvas do not
    // reach into it.
    for (UiCanvas* canvas : canvases) Visit(canvas->object(), {canvas->CanvasRect(), 1}, true, false, {}, nodes);
    return nodes;
}

void UiSystem::Draw(Painter& painter) {
    for (const Node& node : Collect()) {
        // The clip already holds the intersection of the masks above, so one push and pop per node
        // is enough.
        if (node.clipped) painter.PushClip(node.clip);
        const auto& components = node.object->components();
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* e = dynamic_cast<UiElement*>(components[i].get()); e && e->enabled())
                e->Draw(painter, node.layout);
        if (node.clipped) painter.PopClip();
    }
}

// A target without a button, such as a full-screen backdrop, still ends the search and so shields
// the buttons beneath it.
const Object* UiSystem::TopMostAt(Vec2 position) const {
    const std::vector<Node> nodes = Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->layout.rect.Contains(position) && (!it->clipped || it->clip.Contains(position)) &&
            IsRaycastTarget(*it->object))
            return it->object;
    return nullptr;
}

UiButton* UiSystem::ButtonAt(Vec2 position) const { return NearestUp<UiButton>(TopMostAt(position)); }

UiButton* UiSystem::LiveButton(const Held& held) const {
    return FindLive<UiButton>(engine_, held.element, held.serial);
}
UiSlider* UiSystem::LiveSlider(const Held& held) const {
    return FindLive<UiSlider>(engine_, held.element, held.serial);
}

void UiSystem::PressDown(Vec2 position) {
    // A second Down without an Up in between would otherwise leave the earlier button looking
    // pressed.
    if (UiButton* old = LiveButton(button_)) old->SetPressed(false);
    button_ = slider_ = {};
    const Object* hit = TopMostAt(position);
    // Set before looking for a button, so a press on a plain image or a button that is not
    // interactable still counts as the interface's.
    pressOnUi_ = hit != nullptr;
    if (!hit) return;
    if (UiButton* b = NearestUp<UiButton>(hit); b && b->interactable) {
        b->SetPressed(true);
        button_ = {b, b->serial()};
    }
    // The slider is looked up independently of the button, so one press can hold both.
    if (UiSlider* s = NearestUp<UiSlider>(hit); s && s->interactable) {
        slider_ = {s, s->serial()};
        s->SetFromPointer(position, RectTransform::LayoutOf(s->object()).rect);
    }
}

void UiSystem::Release(Vec2 position) {
    // Resolved before the next line clears the record it is read from.
    UiButton* b = LiveButton(button_);
    button_ = slider_ = {};
    if (!b) return;
    // Cleared before the hit test below, which has to see the button at its full size.
    b->SetPressed(false);
    // Interactable is read again because it may have changed while the pointer was down.
    if (!b->interactable || ButtonAt(position) != b) return;
    if (onAnyClick) onAnyClick(*b);
    b->Click();  // may destroy the button or load a scene: nothing after this
}

bool UiSystem::RoutePointer(const PointerEvent& event) {
    switch (event.type) {
        case PointerEvent::Type::Down:
            PressDown(event.position);
            return pressOnUi_;
        case PointerEvent::Type::Move:
            // The pressed look follows the pointer: it goes off when the pointer leaves the button
            // and returns when it comes back.
            if (UiButton* b = LiveButton(button_)) {
                b->SetPressed(false);  // test against the full-size rectangle
                b->SetPressed(ButtonAt(event.position) == b);
            }
            // There is no hit test here, so a drag that leaves the bar keeps moving the value,
            // held at the ends by the clamp in SetFromPointer.
            if (UiSlider* s = LiveSlider(slider_))
                s->SetFromPointer(event.position, RectTransform::LayoutOf(s->object()).rect);
            return pressOnUi_;
        case PointerEvent::Type::Up: {
            // Copied first because the flag is reset before the return; the Up gets the same
            // answer as its Down.
            const bool onUi = pressOnUi_;
            Release(event.position);
            pressOnUi_ = false;
            return onUi;
        }
    }
    return false;
}

std::vector<std::string> UiSystem::VisibleButtonNames() const {
    std::vector<std::string> out;
    for (const Node& n : Collect())
        if (IsVisibleButton(n)) out.push_back(n.object->name);
    return out;
}

std::vector<std::string> UiSystem::VisiblePanelNames() const {
    std::vector<std::string> out;
    for (const Node& n : Collect())
        if (IsVisiblePanel(n)) out.push_back(n.object->name);
    return out;
}

UiSystem::VisibleNameLists UiSystem::VisiblePanelAndButtonNames() const {
    VisibleNameLists out;
    for (const Node& n : Collect()) {
        if (IsVisiblePanel(n)) out.panels.push_back(n.object->name);
        if (IsVisibleButton(n)) out.buttons.push_back(n.object->name);
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> UiSystem::VisibleTexts() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Node& n : Collect())
        if (auto* t = n.object->GetComponent<UiText>(); t && t->enabled() && OnScreen(n.layout.rect))
            out.emplace_back(n.object->name, t->PlainText());
    return out;
}

// Names may repeat; walking backwards picks the one drawn last.
std::optional<Vec2> UiSystem::CenterOf(std::string_view name) const {
    const std::vector<Node> nodes = Collect();
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (it->object->name == name && OnScreen(it->layout.rect)) return it->layout.rect.Center();
    return std::nullopt;
}

}  // namespace eng
