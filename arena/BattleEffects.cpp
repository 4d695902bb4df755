/*
 * Shows sparks, coin texts and state icons from three pools that grow on demand. Take hands out an
 * inactive object or makes a new one, the caller sets it up for its new use, and switching it off
 * is what returns it to its pool. Update retires finished sparks and coin texts, while icons are
 * switched off by a renewed cast or by ReturnIcon.
 */
#include "arena/BattleEffects.h"

#include <algorithm>

#include "content/visuals/FloatingTextVisual.h"
#include "content/visuals/SparkVisual.h"
#include "content/visuals/StateIconVisual.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {
constexpr float kCoinTextRise = 1.2f;

void BuildSpark(eng::Object& o) { o.AddComponent<SparkVisual>(); }
// Runs once per object, not per use, so the rise and duration set here must hold for every later
// text.
void BuildCoinText(eng::Object& o) {
    auto& v = o.AddComponent<FloatingTextVisual>();
    v.rise = kCoinTextRise;
    v.duration = BattleEffects::kCoinTextSeconds;
}
void BuildIcon(eng::Object& o) { o.AddComponent<StateIconVisual>(); }
}  // namespace

BattleEffects& BattleEffects::Get() {
    if (BattleEffects* fx = instance()) return *fx;
    BattleEffects* made = nullptr;
    // The callback has to run inside Instantiate, because `made` is dereferenced right after it.
    eng::Engine::Current().Instantiate("BattleEffects", [&](eng::Object& o) { made = &o.AddComponent<BattleEffects>(); });
    return *made;
}

int BattleEffects::Active(const std::vector<eng::Object*>& pool) {
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](eng::Object* o) { return o->activeSelf(); }));
}

// A pool grows only when all its objects are active. A reused object keeps the values of its last
// use, so callers must overwrite them.
eng::Object& BattleEffects::Take(std::vector<eng::Object*>& pool, const char* name, void (*build)(eng::Object&)) {
    for (eng::Object* o : pool)
        if (!o->activeSelf()) {
            o->SetActive(true);
            return *o;
        }
    eng::Object& made = engine().Instantiate(name, build, &object());
    pool.push_back(&made);
    return made;
}

void BattleEffects::Spark(eng::Vec3 point, float seconds) {
    eng::Object& o = Take(sparks_, "spark", BuildSpark);
    o.transform.SetPosition(point);
    auto* v = o.GetComponent<SparkVisual>();
    v->duration = seconds;
    // A reused spark has already finished; without the restart Update would switch it off again.
    v->Restart();
}

void BattleEffects::CoinText(eng::Vec3 point, const std::string& text) {
    eng::Object& o = Take(coinTexts_, "FloatCoins", BuildCoinText);
    o.transform.SetPosition(point);
    auto* v = o.GetComponent<FloatingTextVisual>();
    v->text = text;
    v->Restart();
}

eng::Object& BattleEffects::StateIcon(eng::Object& fighter, StateIconKind kind, float height, float seconds) {
    // A fighter shows one icon per state: a repeated cast renews it.
    for (eng::Object* o : icons_) {
        auto* v = o->GetComponent<StateIconVisual>();
        // Switched off before Take, so the renewed icon can reuse this very object. Icons of other
        // kinds on the fighter stay.
        if (o->activeSelf() && v->follow == &fighter && v->kind == static_cast<int>(kind)) o->SetActive(false);
    }
    eng::Object& o = Take(icons_, "stateIcon", BuildIcon);
    auto* v = o.GetComponent<StateIconVisual>();
    v->kind = static_cast<int>(kind);
    v->follow = &fighter;
    v->height = height;
    v->remaining = seconds;
    o.transform.SetPosition(fighter.transform.position() + eng::Vec3{0, height, 0});
    return o;
}

void BattleEffects::ReturnIcon(eng::Object& icon, const eng::Object& fighter) {
    // Only icons still in the pool are touched: after the pool has gone
    // (scene unload) a fighter's list may name freed objects.
    if (std::find(icons_.begin(), icons_.end(), &icon) == icons_.end() || icon.destroyed()) return;
    auto* v = icon.GetComponent<StateIconVisual>();
    // The icon may have been taken for another fighter since; a late return from the first one
    // must not hide it.
    if (!v || v->follow != &fighter) return;
    v->follow = nullptr;
    icon.SetActive(false);
}

std::vector<std::string> BattleEffects::ShownCoinTexts() const {
    std::vector<std::string> out;
    for (eng::Object* o : coinTexts_)
        if (o->activeSelf()) out.push_back(o->GetComponent<FloatingTextVisual>()->text);
    return out;
}

// Only the pointers are dropped here. With the list empty, a later ReturnIcon finds no match and
// does nothing.
void BattleEffects::OnDestroy() {
    sparks_.clear();
    coinTexts_.clear();
    icons_.clear();
}

void BattleEffects::Update() {
    // Finished effects go back to their pools.
    for (auto* pool : {&sparks_, &coinTexts_})
        for (eng::Object* o : *pool)
            if (o->activeSelf())
                if (auto* v = o->GetComponent<TimedEffectVisual>(); v && v->progress() >= 1.0f) o->SetActive(false);
}
