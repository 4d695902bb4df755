/*
 * Saves drawn frames as PNG files and checks their header, their repeatability and what a failed
 * save leaves behind, then exercises the headless and desktop windows. The fixture gives each test
 * a temporary directory and removes it afterwards. DrawScene is the common picture, so that two
 * targets can be compared byte for byte.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/HeadlessWindow.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Window.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir_ = fs::temp_directory_path() / ("spinners_render_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::vector<uint8_t> ReadAll(const fs::path& path) {
        // Binary mode keeps the bytes unchanged; a file that cannot be opened gives an empty
        // vector.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
        // Each byte is widened to unsigned before the shift, since a high bit moved into the sign
        // of an int would spoil the value. The caller must make sure that four bytes are there.
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
    }
    static void DrawScene(RenderTarget& target) {
        Painter& p = target.BeginFrame({20, 24, 40, 255});
        p.FillCircle({270, 400}, 120, {240, 80, 40, 255});
        p.StrokeCircle({270, 400}, 140, 8, {255, 220, 60, 255});
        p.FillRoundedRect({120, 700, 300, 90}, 24, {60, 200, 90, 255});
        p.DrawText("PLAY 123", {270, 745}, 40, {255, 255, 255, 255}, {HAlign::Center, VAlign::Middle},
                   {0, 0, 0, 255}, 3);
        target.EndFrame();
    }

    fs::path dir_;
};

TEST_F(ScreenshotTest, WritesAValidPngAndRepeatsExactly) {
    OffscreenTarget first, second;
    DrawScene(first);
    DrawScene(second);
    const fs::path a = dir_ / "a.png", b = dir_ / "b.png";
    ASSERT_TRUE(first.SaveScreenshotPng(a.string()));
    ASSERT_TRUE(second.SaveScreenshotPng(b.string()));
    const std::vector<uint8_t> bytes = ReadAll(a);
    // The signature takes 8 bytes and the complete IHDR chunk 25, so the fixed offsets read below
    // are within the file.
    ASSERT_GT(bytes.size(), 33u);
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, bytes.begin()));
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    // Width and height are the first two fields of the chunk's data, at offsets 16 and 20.
    EXPECT_EQ(BigEndian(bytes, 16), 540u);
    EXPECT_EQ(BigEndian(bytes, 20), 960u);
    EXPECT_EQ(bytes, ReadAll(b));
    // No temporary file may remain beside a finished screenshot.
    EXPECT_FALSE(fs::exists(dir_ / "a.png.tmp"));
}

TEST_F(ScreenshotTest, UnwritablePathFailsAndKeepsNothing) {
    OffscreenTarget target;
    DrawScene(target);
    // Cleared after drawing, so that the message found below comes from the save.
    Log::Clear();
    EXPECT_FALSE(target.SaveScreenshotPng((dir_ / "missing" / "shot.png").string()));
    EXPECT_TRUE(Log::Contains("screenshot:"));
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(ScreenshotTest, WindowsDrawAndShootInBothForms) {
    HeadlessWindow headless;
    headless.Push({InputEvent::Kind::PointerDown, {10, 20}, true});
    std::vector<InputEvent> events = headless.PollEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].position, (Vec2{10, 20}));
    // Polling hands over the queued events and empties the queue.
    EXPECT_TRUE(headless.PollEvents().empty());

    // Under the test environment's offscreen video driver a desktop window
    // still opens and renders.
    std::unique_ptr<Window> window = Window::CreateDesktop();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsHeadless());
    window->PollEvents();
    DrawScene(window->Target());
    Painter& p = window->Target().BeginFrame({20, 24, 40, 255});
    p.FillCircle({270, 480}, 40, {240, 80, 40, 255});
    const ViewTransform view = window->Target().View();
    // The window's size may differ from the reference size, so the sample point is converted to
    // output pixels first.
    const Vec2 centre = view.ToOutput({270, 480});
    EXPECT_EQ(window->Target().ReadPixel(int(centre.x), int(centre.y)), (Color{240, 80, 40, 255}));
    // The frame is still open here, so a screenshot can be taken before EndFrame.
    EXPECT_TRUE(window->Target().SaveScreenshotPng((dir_ / "window.png").string()));
    window->Target().EndFrame();
}

}  // namespace
}  // namespace eng
