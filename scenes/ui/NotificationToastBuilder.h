#pragma once

namespace eng {
class Scene;
}

// The toast of a notification that falls due while the game runs
// ("NotificationToast", texts "toastTitle", "toastBody"), kept across loads.
class NotificationToastBuilder {
public:
    static void Build(eng::Scene& scene);
};
