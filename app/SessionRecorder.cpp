#include "app/SessionRecorder.h"

#include <cstdio>

#include "app/BoardSlots.h"
#include "app/GameApp.h"
#include "app/RecordingHeader.h"
#include "platform/core/Object.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"

namespace {

// The driver's `tap` takes two frames (press, release), its `drag` ten
// (press, eight moves, release); the release is the last of them.
constexpr int kTapFrames = 2;
constexpr int kDragFrames = 10;
// A press this close to a slot's centre (reference pixels) picks what the
// driver's press at the centre picks.
constexpr float kSlotRadius = 30.0f;

const char* TypeName(eng::PointerEvent::Type t) {
    switch (t) {
        case eng::PointerEvent::Type::Down: return "down";
        case eng::PointerEvent::Type::Move: return "move";
        case eng::PointerEvent::Type::Up: return "up";
    }
    return "move";
}

const eng::Object* NearestButton(const eng::Object* o) {
    for (; o; o = o->parent())
        if (o->GetComponent<eng::UiButton>()) return o;
    return nullptr;
}

}  // namespace

SessionRecorder::SessionRecorder(GameApp& app) : app_(app) {}

bool SessionRecorder::Open(const std::string& path, const RecordingHeader& header, std::string& error) {
    out_.open(path, std::ios::trunc);
    if (!out_) {
        error = "cannot write the recording " + path;
        return false;
    }
    header.Write(out_);
    out_.flush();
    return true;
}

void SessionRecorder::Emit(long long firstFrame, const std::string& line, int frames) {
    if (firstFrame - 1 > scriptFrame_) out_ << "step " << (firstFrame - 1 - scriptFrame_) << "\n";
    out_ << line << "\n" << std::flush;
    scriptFrame_ = std::max(scriptFrame_, firstFrame - 1) + frames;
}

void SessionRecorder::EmitRaw(const Raw& r) {
    // Nine significant digits bring the same float back.
    char line[96];
    std::snprintf(line, sizeof line, "pointer %s %.9g %.9g", TypeName(r.event.type), r.event.position.x,
                  r.event.position.y);
    Emit(r.frame, line, 1);
}

void SessionRecorder::FlushGestureRaw() {
    if (!gesture_) return;
    for (const Raw& r : gesture_->raw) EmitRaw(r);
    gesture_->raw.clear();
    gesture_->button.clear();
    gesture_->slot = -1;
}

std::string SessionRecorder::ButtonAt(eng::Vec2 position, const eng::Object*& target) const {
    target = app_.ui().TopMostAt(position);
    const eng::Object* button = NearestButton(target);
    if (!button || button->name.empty()) return "";
    // `tap NAME` presses the centre of the top-most element of that name:
    // only a name that leads back to this button will do.
    const auto centre = app_.ui().CenterOf(button->name);
    if (!centre || NearestButton(app_.ui().TopMostAt(*centre)) != button) return "";
    return button->name;
}

int SessionRecorder::SlotAt(eng::Vec2 position) const {
    const std::vector<eng::Vec2> slots = BoardSlots::ScreenPositions(app_);
    for (size_t i = 0; i < slots.size(); ++i) {
        const eng::Vec2 d = slots[i] - position;
        // The driver presses the centre: what covers it must be what covers
        // the player's press.
        if (d.x * d.x + d.y * d.y <= kSlotRadius * kSlotRadius &&
            app_.ui().TopMostAt(slots[i]) == app_.ui().TopMostAt(position))
            return static_cast<int>(i);
    }
    return -1;
}

void SessionRecorder::Pointer(const eng::PointerEvent& event) {
    if (muted_ || finished_) return;
    const Raw r{frame_ + 1, event};
    using T = eng::PointerEvent::Type;
    if (event.type == T::Down) {
        FlushGestureRaw();
        gesture_ = Gesture{};
        gesture_->button = ButtonAt(event.position, gesture_->target);
        if (gesture_->button.empty()) gesture_->slot = SlotAt(event.position);
        gesture_->raw.push_back(r);
        return;
    }
    if (!gesture_) return;  // a move or release with nothing pressed changes nothing
    if (event.type == T::Move) {
        gesture_->raw.push_back(r);
        return;
    }
    EndGesture(r);
}

void SessionRecorder::EndGesture(const Raw& up) {
    Gesture g = std::move(*gesture_);
    gesture_.reset();
    const long long down = g.raw.empty() ? -1 : g.raw.front().frame;
    if (!g.button.empty()) {
        const eng::Object* target = nullptr;
        if (ButtonAt(up.event.position, target) == g.button && NearestButton(target) == NearestButton(g.target)) {
            Emit(up.frame - kTapFrames + 1, "tap " + g.button, kTapFrames);
            return;
        }
    } else if (g.slot >= 0 && down >= 0 && up.frame - down >= kDragFrames - 1) {
        const int to = SlotAt(up.event.position);
        if (to >= 0) {
            Emit(up.frame - kDragFrames + 1, "drag " + std::to_string(g.slot) + " " + std::to_string(to), kDragFrames);
            return;
        }
    }
    for (const Raw& r : g.raw) EmitRaw(r);
    EmitRaw(up);
}

void SessionRecorder::Focus(bool focused) {
    if (muted_ || finished_) return;
    FlushGestureRaw();
    Emit(frame_ + 1, focused ? "foreground" : "background", 1);
}

void SessionRecorder::Back() {
    if (muted_ || finished_) return;
    FlushGestureRaw();
    Emit(frame_ + 1, "back", 1);
}

void SessionRecorder::FrameDone() {
    if (!muted_) ++frame_;
}

void SessionRecorder::Command(const std::string& line, int frames) {
    if (finished_) return;
    FlushGestureRaw();
    Emit(frame_ + 1, line, 0);
    // Its frames were not heard (muted): count them as the script's.
    frame_ += frames;
    scriptFrame_ += frames;
}

void SessionRecorder::Finish(const std::string& stateJson, bool killed) {
    if (finished_) return;
    FlushGestureRaw();
    if (gesture_) gesture_.reset();
    if (frame_ > scriptFrame_) out_ << "step " << (frame_ - scriptFrame_) << "\n";
    scriptFrame_ = frame_;
    if (!killed) out_ << "# the state when the recording ended:\n# " << stateJson << "\nstate\n";
    out_ << (killed ? "kill" : "quit") << "\n" << std::flush;
    finished_ = true;
}
