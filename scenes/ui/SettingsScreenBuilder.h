#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class SettingPanel;

// The settings screen ("SettingPanel"): sound and vibration switches and a
// close button, over a dimmer.
class SettingsScreenBuilder {
public:
    static SettingPanel& Build(eng::Scene& scene, eng::Object& canvas);
};
