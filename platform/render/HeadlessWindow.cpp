/*
 * Hands the queued events over and leaves the queue empty, so each pushed event is reported once.
 */
#include "platform/render/HeadlessWindow.h"

#include <utility>

namespace eng {

std::vector<InputEvent> HeadlessWindow::PollEvents() { return std::exchange(pending_, {}); }

}  // namespace eng
