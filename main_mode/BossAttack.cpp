/*
 * Carries the part round its boss each frame and, on touching a player spinner, calls that
 * spinner's GetHit with the boss as hitter, so the damage passed on is the boss's and not the
 * part's own field.
 */
#include "main_mode/BossAttack.h"

#include <cmath>

#include "foundation/SoundManager.h"
#include "main_mode/Boss.h"
#include "main_mode/PlayerSpinner.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Contact.h"

void BossAttack::Update() {
    const float speed = bossParent ? bossParent->animationSpeed : 1.0f;
    // fmod keeps the angle within one turn: 350 plus a 20 degree step becomes 10.
    angleDegrees = std::fmod(angleDegrees + spinDegreesPerSecond * speed * engine().time.deltaTime, 360.0f);
    Place();
}

void BossAttack::Place() {
    const float rad = angleDegrees * eng::kDeg2Rad;
    object().transform.localPosition = {std::cos(rad) * reach, 0, std::sin(rad) * reach};
}

void BossAttack::OnContactBegin(const eng::Contact& contact) {
    // A defeated boss's parts no longer hurt.
    if (!bossParent || bossParent->destroyed || !contact.other || contact.other->tag != PlayerSpinner::kTag) return;
    auto* player = contact.other->GetComponent<PlayerSpinner>();
    if (!player || player->destroyed) return;
    if (SoundManager* sound = SoundManager::instance()) sound->HitSound();
    player->ShowSpark(contact.point);
    player->GetHit(bossParent, contact, 1, kReboundMultiplier);
}
