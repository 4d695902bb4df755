/*
 * Numbers canvases from 1 in OnCreated(); 0 means not yet numbered.
 */
#include "platform/ui/UiCanvas.h"

namespace eng {
namespace {
uint64_t gNextCanvas = 0;
}  // namespace

void UiCanvas::OnCreated() { creationOrder_ = ++gNextCanvas; }

}  // namespace eng
