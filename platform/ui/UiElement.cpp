/*
 * Numbers elements from 1 as this constructor runs, leaving 0 unused.
 */
#include "platform/ui/UiElement.h"

namespace eng {
namespace {
uint64_t gNextSerial = 0;
}  // namespace

UiElement::UiElement(bool raycastByDefault) : raycastTarget(raycastByDefault), serial_(++gNextSerial) {}

}  // namespace eng
