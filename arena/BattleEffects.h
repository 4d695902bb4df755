#pragma once
#include <string>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "platform/core/Math.h"

namespace eng {
class Object;
}

// Kinds of icon shown above a fighter in a timed state.
enum class StateIconKind { freeze = 0, frenzy = 1 };

// The fight's short-lived effects, taken from and returned to pools: the hit
// spark, the floating coin text and the state icons. Made on first use in
// the active scene, so it goes with the level.
class BattleEffects : public CustomSingleton<BattleEffects> {
public:
    static constexpr float kCoinTextSeconds = 1.0f;

    // The current instance, made when the scene has none.
    static BattleEffects& Get();

    void Spark(eng::Vec3 point, float seconds);
    void CoinText(eng::Vec3 point, const std::string& text);
    // An icon held at (0, height, 0) above `fighter`; it goes back to its
    // pool after `seconds` or with ReturnIcon. The icon follows the fighter
    // rather than being its child, so removing the fighter never takes a
    // pooled object with it.
    eng::Object& StateIcon(eng::Object& fighter, StateIconKind kind, float height, float seconds);
    // Returns the icon if it still marks `fighter` (it may have timed out
    // and been reused by another).
    void ReturnIcon(eng::Object& icon, const eng::Object& fighter);

    int ActiveSparks() const { return Active(sparks_); }
    int ActiveCoinTexts() const { return Active(coinTexts_); }
    // The texts of the coin labels on screen now.
    std::vector<std::string> ShownCoinTexts() const;

    void Update() override;
    void OnDestroy() override;

private:
    static int Active(const std::vector<eng::Object*>& pool);
    eng::Object& Take(std::vector<eng::Object*>& pool, const char* name, void (*build)(eng::Object&));
    std::vector<eng::Object*> sparks_, coinTexts_, icons_;
};
