#pragma once

// The interface pieces the run screens hold, filled by their scene builder.
namespace eng {
class UiText;
class UiButton;
class Object;
class UiImage;
}  // namespace eng
