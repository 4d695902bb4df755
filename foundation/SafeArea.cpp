/*
 * Converts the device's safe area from pixels to anchor fractions once, in Awake(), and applies
 * them to the object's rectangle if it has one. Later changes of the screen are not followed.
 */
#include "foundation/SafeArea.h"

#include "foundation/GameServices.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/RectTransform.h"

void SafeArea::Awake() {
    const eng::Device& device = GameServices::device();
    const auto& area = device.safeArea;
    safeArea = {area.x, area.y, area.w, area.h};
    // A screen size of zero or less would break the divisions below, so 1 takes its place.
    const float w = device.screenWidth > 0 ? device.screenWidth : 1;
    const float h = device.screenHeight > 0 ? device.screenHeight : 1;
    // The device measures from the lower-left; the interface from the
    // top-left, so the vertical anchors flip.
    anchorMin = {area.x / w, 1.0f - (area.y + area.h) / h};
    // With height 2000 and an area at y 100, 1800 high, the vertical anchors are 0.05 and 0.95.
    anchorMax = {(area.x + area.w) / w, 1.0f - area.y / h};
    if (auto* rect = object().GetComponent<eng::RectTransform>()) {
        rect->anchorMin = anchorMin;
        rect->anchorMax = anchorMax;
        // With zero offset and size delta the rectangle's edges lie exactly on the anchors.
        rect->anchoredPosition = {};
        rect->sizeDelta = {};
    }
}
