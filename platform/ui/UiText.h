#pragma once
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiElement.h"

namespace eng {

// A label in its object's rectangle. Rich tags (see RichText.h) colour and
// size runs; lines break at '\n' only. Defaults are the game's look: white,
// bold, with a dark outline that keeps numbers legible on any background.
class UiText : public UiElement {
public:
    UiText() : UiElement(false) {}
    explicit UiText(std::string initial) : UiElement(false), text(std::move(initial)) {}

    std::string text;
    float fontSize = 32;  // reference pixels, scaled with the tree
    Color color{255, 255, 255, 255};
    TextAlign alignment{HAlign::Center, VAlign::Middle};
    Color outlineColor{28, 22, 48, 255};
    float outlineWidth = 2.5f;
    bool richText = true;
    // Shrinks the whole text (down to 30%) when it would overflow the rect.
    bool shrinkToFit = true;

    // The text as a reader sees it: tags removed.
    std::string PlainText() const;
    void Draw(Painter& painter, const UiLayout& layout) override;

private:
    std::vector<RichLine> Lines() const;
};

}  // namespace eng
