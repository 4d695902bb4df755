/*
 * Builds interface elements in two layers. Stretch and Node each create a child object and give it
 * a RectTransform; Image, Text and Button start from Node and add the visible component and its
 * style, and ModalPanel combines them into a whole screen. The builders for visible parts return
 * the component, so callers can adjust style fields afterwards.
 */
#include "scenes/ui/UiFactory.h"

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiStyle.h"
#include "platform/ui/UiText.h"

namespace UiFactory {

eng::Object& Canvas(eng::Scene& scene, const std::string& name, int sortOrder) {
    eng::Object& o = scene.CreateObject(name);
    o.AddComponent<eng::UiCanvas>().sortOrder = sortOrder;
    return o;
}

eng::Object& Stretch(eng::Scene& scene, eng::Object& parent, const std::string& name, float margin) {
    eng::Object& o = scene.CreateObject(name, &parent);
    o.AddComponent<eng::RectTransform>().SetStretch(margin);
    return o;
}

eng::Object& Node(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place) {
    eng::Object& o = scene.CreateObject(name, &parent);
    o.AddComponent<eng::RectTransform>().SetAnchored(place.anchor, place.size, place.offset);
    return o;
}

eng::UiImage& Image(eng::Scene& scene, eng::Object& parent, const std::string& name, const Place& place,
                    eng::Color color) {
    auto& image = Node(scene, parent, name, place).AddComponent<eng::UiImage>(color);
    // Plain pictures take no pointer hits, so one laid over a button doesn't swallow its presses.
    // A caller that wants hits must switch this back on.
    image.raycastTarget = false;
    return image;
}

eng::UiText& Text(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& text,
                  const Place& place, float fontSize) {
    auto& t = Node(scene, parent, name, place).AddComponent<eng::UiText>(text);
    eng::UiStyle::Label(t, fontSize);
    return t;
}

eng::UiButton& Button(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& label,
                      const Place& place, eng::Color face, float fontSize) {
    eng::Object& o = Node(scene, parent, name, place);
    // The image is added directly and not through Image(), which would switch off its
    // raycastTarget.
    eng::UiStyle::Button(o.AddComponent<eng::UiImage>(), face);
    auto& button = o.AddComponent<eng::UiButton>();
    // An empty label creates no child, so a lookup of name + "Text" then finds nothing.
    if (!label.empty()) {
        auto& text = Stretch(scene, o, name + "Text", 6).AddComponent<eng::UiText>(label);
        eng::UiStyle::Label(text, fontSize);
    }
    return button;
}

eng::Object& ModalPanel(eng::Scene& scene, eng::Object& parent, const std::string& name, const std::string& dimmerName,
                        eng::Vec2 size) {
    eng::Object& root = Stretch(scene, parent, name);
    root.AddComponent<eng::UiPanel>();
    Stretch(scene, root, dimmerName).AddComponent<eng::UiDimmer>();
    eng::Object& body = Node(scene, root, name + "Body", {{0.5f, 0.5f}, size, {}});
    eng::UiStyle::Panel(body.AddComponent<eng::UiImage>());
    // Hidden once everything is built. The caller gets the body, but showing the screen means
    // activating its parent, the root.
    root.SetActive(false);
    return body;
}

}  // namespace UiFactory
