#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace eng {

class Engine;
class Object;
class Painter;
class UiButton;
class UiSlider;

// The interface over every loaded scene: draws the canvases' trees and
// routes pointer events to them. Order: canvases by sortOrder then creation,
// within a canvas depth-first (a child after its parent, children in order);
// later is on top. A press goes to the top-most visible raycast target
// under the pointer; the nearest button at or above it, if interactable, is
// pressed, and clicks when the release is over the same button.
class UiSystem : public PointerRouter {
public:
    // One visited object with its layout, in draw order.
    struct Node {
        Object* object;
        UiLayout layout;
        // Where the node may draw and take presses: the intersection of its
        // ancestors' masks (UiRectMask); unclipped when there is none.
        bool clipped = false;
        Rect clip{};
    };

    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // Makes this the engine's pointer router (undone on destruction).
    void Install();
    // Heard before a button's own listeners on every click (click sound).
    std::function<void(UiButton&)> onAnyClick;

    void Draw(Painter& painter);
    bool RoutePointer(const PointerEvent& event) override;

    // Queries for the headless driver and tests; "visible" means active in
    // the hierarchy of an enabled canvas and on screen.
    std::vector<std::string> VisibleButtonNames() const;  // interactable only
    std::vector<std::string> VisiblePanelNames() const;
    // Both lists from one walk of the trees (the two above walk once each).
    struct VisibleNameLists {
        std::vector<std::string> panels;
        std::vector<std::string> buttons;
    };
    VisibleNameLists VisiblePanelAndButtonNames() const;
    std::vector<std::pair<std::string, std::string>> VisibleTexts() const;  // name, plain text
    // Centre of the top-most visible object with this name.
    std::optional<Vec2> CenterOf(std::string_view name) const;
    // The raycast target a press at `position` would land on.
    const Object* TopMostAt(Vec2 position) const;
    // Every visible object in draw order; runs layout groups.
    std::vector<Node> Collect() const;

private:
    struct Held {
        const void* element = nullptr;
        uint64_t serial = 0;
    };
    UiButton* LiveButton(const Held& held) const;
    UiSlider* LiveSlider(const Held& held) const;
    UiButton* ButtonAt(Vec2 position) const;
    void PressDown(Vec2 position);
    void Release(Vec2 position);

    Engine& engine_;
    bool installed_ = false;
    Held button_;
    Held slider_;
    bool pressOnUi_ = false;
};

}  // namespace eng
