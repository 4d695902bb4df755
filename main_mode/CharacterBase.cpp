/*
 * Holds the rules fighters share: hits lower health and push the body, freeze and frenzy run on
 * named timers, and the fall zone defeats and removes. Each fighter enters a static list on
 * construction and leaves it on destruction; OnDestroy walks that list and the grid slots so that
 * no pointer to the fighter is left there. A hit reads its strength from the hitter, through
 * HitDamage, and its push direction from both positions.
 */
#include "main_mode/CharacterBase.h"

#include "arena/EnvironmentManager.h"
#include "arena/SpawnPoint.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameRandom.h"
#include "arena/BattleEffects.h"
#include "arena/BattlePhysics.h"
#include "main_mode/LevelState.h"
#include "arena/HealthBar.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr const char* kUnFreeze = "UnFreezeIt";
constexpr const char* kUnFrenzy = "UnFrenzyIt";

eng::Vec3 Horizontal(eng::Vec3 v) { return eng::Vec3{v.x, 0, v.z}.Normalized(); }

// A uniformly random point on the unit sphere, from the game's generator.
eng::Vec3 OnUnitSphere() {
    eng::Random& r = GameRandom::Get();
    // A uniform height with a uniform angle covers the sphere evenly, since equal height bands
    // have equal area; the max below keeps rounding from giving sqrt a negative number.
    const float y = r.Range(-1.0f, 1.0f);
    const float phi = r.Range(0.0f, 2.0f * 3.14159265f);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - y * y));
    return {ring * std::cos(phi), y, ring * std::sin(phi)};
}
}  // namespace

CharacterBase::CharacterBase() { Everyone().push_back(this); }

CharacterBase::~CharacterBase() { std::erase(Everyone(), this); }

std::vector<CharacterBase*>& CharacterBase::Everyone() {
    static std::vector<CharacterBase*> everyone;
    return everyone;
}

void CharacterBase::Awake() {
    rb = object().GetComponent<eng::Rigidbody>();
    if (!healthBar) healthBar = object().GetComponentInChildren<HealthBar>();
    BattlePhysics::Setup();
}

void CharacterBase::OnDestroy() {
    // Nobody keeps chasing a fighter that is gone.
    HideStateIcons();
    // The slots outlive the scene's fighters: none may keep pointing here.
    if (EnvironmentManager* env = EnvironmentManager::instance())
        for (auto* list : {&env->playerGridPositions, &env->enemyGridPositions, &env->bossGridPositions})
            for (SpawnPoint* slot : *list)
                if (slot->charOnPoint == this) slot->ResetSpawnPoint();
    // The list includes this fighter itself, which is harmless: it leaves only in the destructor.
    for (CharacterBase* other : Everyone())
        if (other->currentTarget == this) other->currentTarget = nullptr;
}

bool CharacterBase::FightRunning() {
    const LevelState* gm = LevelState::instance();
    return gm && gm->fightStartedBool && !gm->fightEndedBool;
}

eng::Vec3 CharacterBase::GetTargetDirection() const {
    if (!currentTarget) return {};
    const eng::Vec3 d = (currentTarget->object().transform.position() - object().transform.position()).Normalized();
    return Horizontal(d);
}

float CharacterBase::HitDamage(float damageMultiplier) const {
    float dealt = damage * damageMultiplier;
    // Frenzy adds a share on top: damage 10 with a frenzy multiplier of 0.5 deals 15.
    if (frenzy) dealt += dealt * frenzyDamageMultiplier;
    return dealt;
}

void CharacterBase::FreezeIt(float freezeTime) {
    ShowStateIcon(static_cast<int>(StateIconKind::freeze), freezeTime, freezeIconHeight);
    // Drops the timer of an earlier freeze, which would otherwise end this one too soon.
    CancelInvoke(kUnFreeze);
    frozen = true;
    if (rb) rb->SetKinematic(true);
    Invoke(kUnFreeze, freezeTime, [this] { UnFreezeIt(); });
}

void CharacterBase::UnFreezeIt() {
    // The body turns dynamic whatever it was before the freeze, but a defeated fighter's body is
    // left as it is.
    if (rb && !destroyed) rb->SetKinematic(false);
    frozen = false;
}

void CharacterBase::HealIt(float healMultiplier) {
    // The share is of maximum health, capped at full: 50 of 100 healed by 0.3 gives 80, by 0.7
    // gives 100.
    health = std::min(health + maxHealth * healMultiplier, maxHealth);
    UpdateHealthBar();
}

void CharacterBase::FrenzyIt(float waitTime, float speedMultiplier, float damageMultiplier) {
    // A second frenzy restarts the time and replaces the multipliers; they do not add up.
    CancelInvoke(kUnFrenzy);
    Invoke(kUnFrenzy, waitTime, [this] { UnFrenzyIt(); });
    frenzy = true;
    ShowStateIcon(static_cast<int>(StateIconKind::frenzy), waitTime, kIconHeight);
    frenzySpeedMultiplier = speedMultiplier;
    frenzyDamageMultiplier = damageMultiplier;
}

void CharacterBase::UnFrenzyIt() {
    frenzyDamageMultiplier = 0;
    frenzySpeedMultiplier = 0;
    frenzy = false;
}

void CharacterBase::GetHit(CharacterBase* hitter, const eng::Contact&, float damageMultiplier,
                           float reboundForceMultiplier) {
    if (!hitter) return;
    // A frozen hitter deals no damage.
    if (!hitter->frozen) health = std::max(health - hitter->HitDamage(damageMultiplier), 0.0f);
    // Tested after the damage, so a killing hit gives no push. A frozen hitter still pushes, and a
    // kinematic body is never pushed.
    if (health > 0 && rb && !rb->isKinematic()) Rebound(*hitter, reboundForceMultiplier);
    UpdateHealthBar();
}

void CharacterBase::GetPushed(CharacterBase* hitter, float reboundForceMultiplier) {
    if (hitter && health > 0 && rb && !rb->isKinematic()) Rebound(*hitter, reboundForceMultiplier);
}

void CharacterBase::Rebound(const CharacterBase& hitter, float reboundForceMultiplier) {
    const eng::Vec3 toHitter = (hitter.object().transform.position() - object().transform.position()).Normalized();
    const eng::Vec3 scatter = OnUnitSphere();
    // Scatter is added before normalising, so it turns the push without changing its strength.
    const eng::Vec3 direction = Horizontal(toHitter + eng::Vec3{scatter.x, 0, scatter.z} * kReboundScatter);
    // The direction points at the hitter; the minus sign sends this fighter away from it.
    rb->AddForce(direction * (-kReboundSpeed * reboundForceMultiplier), eng::ForceMode::VelocityChange);
}

void CharacterBase::OnTriggerEnter(eng::Object& other) {
    if (other.tag != kFallTag || object().destroyed()) return;
    // Defeat runs while the object still exists, and is skipped for a fighter already defeated.
    if (!destroyed) Defeat();
    engine().Destroy(&object());
}

void CharacterBase::ShowStateIcon(int kind, float seconds, float height) {
    eng::Object& icon = BattleEffects::Get().StateIcon(object(), static_cast<StateIconKind>(kind), height, seconds);
    // If the same icon is handed out again, this keeps it in the list once, so it is returned only
    // once.
    std::erase(stateIcons, &icon);
    stateIcons.push_back(&icon);
}

void CharacterBase::HideStateIcons() {
    if (BattleEffects* fx = BattleEffects::instance())
        for (eng::Object* icon : stateIcons) fx->ReturnIcon(*icon, object());
    stateIcons.clear();
}

void CharacterBase::UpdateHealthBar() {
    // A maximum of zero shows an empty bar instead of dividing by zero.
    if (healthBar) healthBar->UpdateHealthBar(maxHealth > 0 ? health / maxHealth : 0.0f);
}

void CharacterBase::ForgetTargetOf(CharacterBase* gone) {
    // Clears the target that `gone` itself holds; targets pointing at it are cleared in OnDestroy.
    if (gone) gone->currentTarget = nullptr;
}
