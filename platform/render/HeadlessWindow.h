#pragma once
#include <vector>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/Window.h"

namespace eng {

// Window stand-in for headless runs: draws into an offscreen image and
// reports only the events pushed into it (by a script or a test).
class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(int width = 540, int height = 960) : target_(width, height) {}

    void Push(const InputEvent& event) { pending_.push_back(event); }
    std::vector<InputEvent> PollEvents() override;
    RenderTarget& Target() override { return target_; }
    bool IsHeadless() const override { return true; }

private:
    OffscreenTarget target_;
    std::vector<InputEvent> pending_;
};

}  // namespace eng
