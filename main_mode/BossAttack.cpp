#include "main_mode/BossAttack.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Object.h"

void BossAttack::Update() {
    angleDegrees = std::fmod(angleDegrees + spinDegreesPerSecond * engine().time.deltaTime, 360.0f);
    Place();
}

void BossAttack::Place() {
    const float rad = angleDegrees * eng::kDeg2Rad;
    object().transform.localPosition = {std::cos(rad) * reach, 0, std::sin(rad) * reach};
}
