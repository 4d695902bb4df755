/*
 * Builds small canvases in a bare scene and checks what the UI system hits, lists and draws.
 * Pointer events are queued on the engine's input and handled by running a frame, so a test can
 * look at the state between press and release. Button clicks are tallied by object name in a
 * shared map, while drawing is checked through a recording painter handed to the system directly.
 * The scene must be loaded before any helper creates an object.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiDimmer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRectMask.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "tests/platform/ui/RecordingPainter.h"

using namespace eng;
using Strings = std::vector<std::string>;

namespace {

// A scene with interface trees built by the test, the system installed, and
// taps delivered through the engine's input like a player's.
class UiSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback only keeps the scene's address; `scene` is null until the load on the next
        // line runs it, and the helpers dereference it unchecked.
        engine.RegisterScene(0, "S", [this](Scene& s) { scene = &s; });
        engine.LoadSceneNow(0);
        ui.Install();
    }

    Object& Canvas(const std::string& name, int order = 0) {
        Object& o = scene->CreateObject(name);
        o.AddComponent<UiCanvas>().sortOrder = order;
        return o;
    }
    // `r` is relative to the parent, so nested boxes add up: one at y 100 inside a box at y 50
    // lies at 150 on screen.
    Object& Box(const std::string& name, Object& parent, Rect r) {
        Object& o = scene->CreateObject(name, &parent);
        o.AddComponent<RectTransform>().SetAnchored({0, 0}, {r.w, r.h}, {r.x, r.y});
        o.AddComponent<UiImage>();
        return o;
    }
    Object& Button(const std::string& name, Object& parent, Rect r) {
        Object& o = Box(name, parent, r);
        // The name is captured by copy because the listener outlives this call. Two buttons of one
        // name would share a tally.
        o.AddComponent<UiButton>().AddListener([this, name] { ++clicks[name]; });
        return o;
    }
    void Pointer(PointerEvent::Type type, Vec2 at) {
        engine.input.Queue({type, at});
        // One frame per event, so press and release are never handled together and `pressed()` can
        // be read in between.
        engine.Frame(1.0f / 60);
    }
    void Tap(Vec2 at) {
        Pointer(PointerEvent::Type::Down, at);
        Pointer(PointerEvent::Type::Up, at);
    }

    Engine engine;
    // Declared after `engine`, which it is built from, and therefore destroyed before it.
    UiSystem ui{engine};
    Scene* scene = nullptr;
    std::map<std::string, int> clicks;
};

}  // namespace

TEST_F(UiSystemTest, TopMostTargetWinsAcrossSiblingsAndCanvases) {
    Object& front = Canvas("Front", 5);
    Object& back = Canvas("Back", 0);  // created later, drawn earlier
    Button("Under", back, {0, 0, 200, 200});
    Button("A", back, {100, 100, 200, 200});
    Button("B", back, {150, 150, 200, 200});  // later sibling: on top of A
    Button("Top", front, {280, 280, 100, 100});
    Object& label = scene->CreateObject("Label", engine.Find("B"));
    label.AddComponent<UiText>("Go");  // text is no raycast target: the press reaches its button
    // (160, 160) lies in Under, A and B, and the last drawn wins. (120, 120) misses B, which
    // starts at 150. (300, 300) is also inside B, but Top's canvas has the higher sort order. (20,
    // 20) is in Under alone.
    Tap({160, 160});
    Tap({120, 120});
    Tap({300, 300});
    Tap({20, 20});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"Top", 1}, {"Under", 1}}));
    EXPECT_EQ(ui.TopMostAt({300, 300})->name, "Top");
    EXPECT_EQ(ui.VisibleButtonNames(), (Strings{"Under", "A", "B", "Top"}));  // draw order
    // B starts at 150 and is 200 wide and tall, so its middle is 150 + 100.
    EXPECT_EQ(ui.CenterOf("B"), (Vec2{250, 250}));
    EXPECT_EQ(ui.TopMostAt({500, 900}), nullptr);
}

TEST_F(UiSystemTest, DimmerSwallowsPressesEvenWhereNothingElseIs) {
    Object& canvas = Canvas("Canvas");
    Button("Play", canvas, {100, 100, 200, 80});
    Object& popup = scene->CreateObject("Popup", &canvas);
    popup.AddComponent<UiPanel>();
    popup.AddComponent<UiDimmer>();  // no RectTransform: covers the canvas
    Button("Close", popup, {200, 600, 100, 60});
    // Inside Play, but the popup is a later sibling and its dimmer lies over it, so Play gets no
    // click.
    Tap({150, 130});
    // Read after the release: the flag tells where the last press began and is still set once the
    // pointer is up.
    EXPECT_TRUE(engine.input.pressStartedOnUi());
    Tap({500, 20});  // bare dimmer
    EXPECT_TRUE(engine.input.pressStartedOnUi());
    Tap({250, 630});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Close", 1}}));
    EXPECT_EQ(ui.VisiblePanelNames(), Strings{"Popup"});
    const auto both = ui.VisiblePanelAndButtonNames();  // one walk, the same lists
    EXPECT_EQ(both.panels, Strings{"Popup"});
    EXPECT_EQ(both.buttons, (Strings{"Play", "Close"}));

    popup.SetActive(false);  // hidden elements neither show nor receive
    // Close's place, now empty: its count stays at 1 below, while Play, no longer covered, gets
    // its first click.
    Tap({250, 630});
    Tap({150, 130});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Close", 1}, {"Play", 1}}));
    EXPECT_EQ(ui.VisiblePanelNames(), Strings{});
    EXPECT_EQ(ui.VisibleButtonNames(), Strings{"Play"});
    EXPECT_FALSE(ui.CenterOf("Close").has_value());
    Tap({500, 20});
    EXPECT_FALSE(engine.input.pressStartedOnUi());
}

TEST_F(UiSystemTest, NonInteractableButtonsAreNotListedAndStillBlock) {
    Object& canvas = Canvas("Canvas");
    Button("Below", canvas, {0, 0, 300, 300});
    Object& locked = Button("Locked", canvas, {50, 50, 100, 100});
    locked.GetComponent<UiButton>()->interactable = false;
    // Inside both buttons. Locked is on top and takes the press without a click, and it does not
    // fall through to Below.
    Tap({100, 100});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(ui.VisibleButtonNames(), Strings{"Below"});
    locked.GetComponent<UiButton>()->interactable = true;
    Tap({100, 100});
    EXPECT_EQ(clicks["Locked"], 1);
}

TEST_F(UiSystemTest, ClickNeedsTheReleaseOverThePressedButton) {
    Object& canvas = Canvas("Canvas");
    Object& a = Button("A", canvas, {0, 0, 100, 100});
    Button("B", canvas, {200, 0, 100, 100});
    Pointer(PointerEvent::Type::Down, {50, 50});
    EXPECT_TRUE(a.GetComponent<UiButton>()->pressed());
    EXPECT_FLOAT_EQ(a.GetComponent<RectTransform>()->feedbackScale, 0.94f);
    Pointer(PointerEvent::Type::Move, {250, 50});
    // Sliding off only suspends the press. A still owns it, which is what lets the later move back
    // over A end in a click.
    EXPECT_FALSE(a.GetComponent<UiButton>()->pressed());
    Pointer(PointerEvent::Type::Up, {250, 50});
    EXPECT_TRUE(clicks.empty());  // neither A (released elsewhere) nor B (not pressed)
    Pointer(PointerEvent::Type::Down, {50, 50});
    Pointer(PointerEvent::Type::Move, {250, 50});
    Pointer(PointerEvent::Type::Move, {98, 98});  // back over A, near the edge of its full size
    // At a scale of 0.94 the button would span 3 to 97 if shrunk about its middle, so this release
    // counts only if the hit test uses the unscaled rectangle.
    Pointer(PointerEvent::Type::Up, {98, 98});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 1}}));
    EXPECT_FLOAT_EQ(a.GetComponent<RectTransform>()->feedbackScale, 1);
}

TEST_F(UiSystemTest, ButtonDestroyedWhileHeldOrByItsOwnClick) {
    Object& canvas = Canvas("Canvas");
    Object& a = Button("A", canvas, {0, 0, 100, 100});
    Pointer(PointerEvent::Type::Down, {50, 50});
    // Destroyed between press and release: the release must cope with its pressed button being
    // gone, and no click may be counted.
    engine.Destroy(&a);
    Pointer(PointerEvent::Type::Up, {50, 50});
    EXPECT_TRUE(clicks.empty());

    Object& b = Button("B", canvas, {0, 0, 100, 100});
    int after = 0;
    // Destroys the button from inside its own click. The listener added after it must still run,
    // and the object must be gone once the tap's frames are over.
    b.GetComponent<UiButton>()->AddListener([&] { engine.Destroy(&b); });
    b.GetComponent<UiButton>()->AddListener([&] { ++after; });  // listeners run on a copy
    Tap({50, 50});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine.Find("B"), nullptr);
}

TEST_F(UiSystemTest, SliderDragsWhenInteractableAndTextsReadPlain) {
    Object& canvas = Canvas("Canvas");
    Object& bar = scene->CreateObject("Volume", &canvas);
    bar.AddComponent<RectTransform>().SetAnchored({0, 0}, {200, 20}, {100, 100});
    auto& slider = bar.AddComponent<UiSlider>();
    slider.interactable = true;
    slider.maxValue = 10;
    Object& label = scene->CreateObject("Coins", &canvas);
    label.AddComponent<RectTransform>().SetAnchored({0, 0}, {200, 50});
    label.AddComponent<UiText>("<color=#FFD23F>120</color> coins");
    Pointer(PointerEvent::Type::Down, {150, 110});
    // The bar spans x 100 to 300, so 150 is a quarter of the way along: 0.25 * 10.
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    // 100 px past the bar's right end: the drag goes on outside the bar and the value stops at the
    // maximum.
    Pointer(PointerEvent::Type::Move, {400, 110});
    Pointer(PointerEvent::Type::Up, {400, 110});
    EXPECT_FLOAT_EQ(slider.value(), 10);
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // The colour tags are stripped, and each text is paired with its object's name.
    EXPECT_EQ(ui.VisibleTexts(), (Texts{{"Coins", "120 coins"}}));
}

TEST_F(UiSystemTest, DrawFollowsCanvasOrderThenHierarchy) {
    Object& hud = Canvas("Hud", 1);
    Object& world = Canvas("World", 0);
    Object& panel = Box("Panel", world, {0, 0, 300, 300});
    // The blue channel serves as an identity, 1 to 5, by which the recorded calls are matched to
    // the boxes below.
    panel.GetComponent<UiImage>()->color = Color::Rgb(0x000001);
    Box("Child", panel, {0, 0, 10, 10}).GetComponent<UiImage>()->color = Color::Rgb(0x000002);
    Box("Sibling", world, {0, 0, 10, 10}).GetComponent<UiImage>()->color = Color::Rgb(0x000003);
    Box("HudBox", hud, {0, 0, 10, 10}).GetComponent<UiImage>()->color = Color::Rgb(0x000004);
    Object& hidden = Box("Hidden", world, {0, 0, 10, 10});
    hidden.GetComponent<UiImage>()->color = Color::Rgb(0x000005);
    hidden.SetActive(false);
    RecordingPainter painter;
    ui.Draw(painter);
    std::vector<uint8_t> order;
    for (const auto& c : painter.calls) order.push_back(c.color.b);
    // World comes first although Hud was created earlier; within it, Panel's child is drawn before
    // Panel's sibling. The hidden box's 5 must be missing, and each visible box makes exactly one
    // call.
    EXPECT_EQ(order, (std::vector<uint8_t>{1, 2, 3, 4}));
}

// A scrolled list's tile half out of its viewport: drawn clipped to the
// viewport (nested masks intersect), and a press on its hidden half reaches
// what lies below instead.
TEST_F(UiSystemTest, MaskClipsDrawingAndPressesOfDescendants) {
    Object& canvas = Canvas("C");
    Button("Below", canvas, {0, 0, 400, 400});
    Object& outer = Box("Outer", canvas, {50, 50, 300, 200});
    outer.AddComponent<UiRectMask>();
    Object& inner = Box("Inner", outer, {0, 100, 300, 200});  // 150..350 on screen, outer ends at 250
    inner.AddComponent<UiRectMask>();
    Button("Tile", inner, {20, 50, 100, 100});  // 200..300: its lower half lies outside both

    // Tile covers x 70 to 170 and y 200 to 300 on screen, so both taps are inside its rectangle.
    // The masks end at 250: 220 hits Tile, and 280 goes to Below.
    Tap({100, 220});
    Tap({100, 280});
    EXPECT_EQ(clicks["Tile"], 1);
    EXPECT_EQ(clicks["Below"], 1);

    RecordingPainter painter;
    ui.Draw(painter);
    // Only two clips are expected, since Outer's own image is not clipped by the mask it carries;
    // a mask acts on descendants. Tile's clip is Inner's 150 to 350 cut to Outer's 50 to 250.
    Strings clips;
    for (const auto& c : painter.calls)
        if (c.op == "clip")
            clips.push_back(std::to_string(int(c.rect.y)) + "+" + std::to_string(int(c.rect.h)));
    // Inner is drawn under Outer's mask alone; Tile under both: 150..250.
    EXPECT_EQ(clips, (Strings{"50+200", "150+100"}));
}
