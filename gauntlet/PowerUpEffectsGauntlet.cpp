/*
 * Turns each firing that has a visual into a brief mark in the scene, with a sound for some types.
 * Awake hooks the manager's onFired callback to Show, which maps the type to a visual kind,
 * creates a mark object and notes when it is due to end. Update later destroys the marks whose
 * time is up. The callback looks up the current instance at each firing, and OnDestroy clears it.
 */
#include "gauntlet/PowerUpEffectsGauntlet.h"

#include "content/visuals/PowerUpFireVisual.h"
#include "foundation/SoundManager.h"
#include "gauntlet/CharacterBaseGauntlet.h"
#include "gauntlet/PowerUpManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace {

using Kind = PowerUpFireVisual::Kind;

// False means the type has no mark. `out` is then left unwritten, so the caller must test the
// result before reading the kind.
bool MarkOf(PowerUpTypes t, Kind& out) {
    switch (t) {
    case PowerUpTypes::critMaster: out = Kind::burst; return true;
    case PowerUpTypes::firstBlow: out = Kind::burst; return true;
    case PowerUpTypes::dodge: out = Kind::blur; return true;
    case PowerUpTypes::zap: out = Kind::bolts; return true;
    case PowerUpTypes::ghostform: out = Kind::veil; return true;
    case PowerUpTypes::bloodthirst: out = Kind::drops; return true;
    case PowerUpTypes::survivor:
    case PowerUpTypes::mergeMaster: out = Kind::ring; return true;
    default: return false;
    }
}

void Sound(PowerUpTypes t) {
    SoundManager* s = SoundManager::instance();
    if (!s) return;
    switch (t) {
    case PowerUpTypes::zap: s->GauntletZapSound(); break;
    case PowerUpTypes::dodge: s->GauntletDodgeSound(); break;
    case PowerUpTypes::bloodthirst: s->GauntletBloodThirstSound(); break;
    case PowerUpTypes::survivor: s->GauntletSurvivorSound(); break;
    case PowerUpTypes::mergeMaster: s->GauntletMergeMasterSound(); break;
    default: break;
    }
}

}  // namespace

void PowerUpEffectsGauntlet::Awake() {
    PowerUpManager::Get().onFired = [](PowerUpTypes type, const CharacterBaseGauntlet& on) {
        if (PowerUpEffectsGauntlet* fx = PowerUpEffectsGauntlet::instance()) fx->Show(type, on);
    };
}

void PowerUpEffectsGauntlet::OnDestroy() { PowerUpManager::Get().onFired = nullptr; }

void PowerUpEffectsGauntlet::Show(PowerUpTypes type, const CharacterBaseGauntlet& on) {
    PowerUpFireVisual::Kind kind;
    eng::Scene* scene = object().scene();
    if (!MarkOf(type, kind) || !scene) return;
    Sound(type);
    // In the world where the fighter stood, not on it: a merged spinner is
    // gone the frame its merge master fires.
    eng::Object& mark = scene->CreateObject("powerUpFired");
    mark.transform.SetPosition(on.object().transform.position());
    auto& v = mark.AddComponent<PowerUpFireVisual>();
    v.kind = kind;
    // A type the catalogue does not know keeps the visual's own colour and glyph.
    if (const PowerUpInfo* info = PowerUpManager::Get().GetPowerUpInfo(type)) {
        v.color = info->icon.color;
        v.glyph = info->icon.glyph;
    }
    v.Restart();
    // At time 12.0 with a duration of 0.5 the mark is due at 12.5, and the first Update at or
    // after that removes it.
    marks_.push_back({&mark, engine().time.time + v.duration});
    ++shown_;
}

void PowerUpEffectsGauntlet::Update() {
    const double now = engine().time.time;
    std::erase_if(marks_, [&](const Mark& m) {
        if (m.until > now) return false;
        // Destroyed in the same pass that drops its entry, so marks_ keeps no pointer to a mark
        // already handed to Destroy.
        engine().Destroy(m.object);
        return true;
    });
}
