#pragma once
#include "platform/core/Math.h"

namespace eng {
class Object;
}
class PlayerSpinner;
class EnemySpinner;

// Makes fighters from the authored templates: the object, its look, its
// collider and its fighter component with the template's stats.
class SpinnerFactory {
public:
    static PlayerSpinner& CreatePlayer(int templateIndex, eng::Vec3 position, eng::Object* parent);
    static EnemySpinner& CreateEnemy(int templateIndex, eng::Vec3 position, eng::Object* parent);
};
