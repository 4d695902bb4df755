/*
 * Plays puffs and merge flashes from two pools that grow on demand. An object's active flag is its
 * only pool state: Show switches it on and a delayed call switches it off, which makes it free for
 * Take again.
 */
#include "arena/ParticalManager.h"

#include "content/visuals/EffectVisuals.h"
#include "platform/core/Engine.h"

eng::Object& ParticalManager::Take(Pool& pool, bool puff) {
    // The first inactive object is reused; a new one is made only when all are playing, so the
    // pool's size follows the highest overlap.
    for (eng::Object* o : pool.objects)
        if (!o->activeSelf()) return *o;
    eng::Object& o = engine().Instantiate(
        puff ? "poofSFX" : "mergeFlash",
        [puff](eng::Object& made) {
            if (puff) made.AddComponent<PuffVisual>();
            else made.AddComponent<MergeFlashVisual>();
        },
        effectParent ? effectParent : &object());
    pool.objects.push_back(&o);
    return o;
}

void ParticalManager::Show(Pool& pool, bool puff, eng::Vec3 position) {
    eng::Object& o = Take(pool, puff);
    o.transform.SetPosition(position);
    o.SetActive(true);
    if (auto* fx = o.GetComponent<TimedEffectVisual>()) {
        fx->duration = kEffectSeconds;
        fx->Restart();
    }
    // Back to the pool once played. Each object has its own named call, so a
    // reused effect restarts its own timer only.
    const std::string call = "return" + std::to_string(reinterpret_cast<uintptr_t>(&o));
    // If the object was switched off early, its old call may still be pending and would cut this
    // showing short.
    CancelInvoke(call);
    Invoke(call, kEffectSeconds, [&o] { o.SetActive(false); });
}

void ParticalManager::poofSFX(eng::Vec3 position) { Show(puffs_, true, position); }
void ParticalManager::MergeFlash(eng::Vec3 position) { Show(flashes_, false, position); }

int ParticalManager::ActiveEffects() const {
    int n = 0;
    for (const Pool* p : {&puffs_, &flashes_})
        for (const eng::Object* o : p->objects) n += o->activeSelf() ? 1 : 0;
    return n;
}
