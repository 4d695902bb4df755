#pragma once
#include <array>

namespace eng {
class Object;
}
class PowerUpItem;

// The level-up screen as its reels, the experience bar and the fight's
// referee see it: the cards the reels land on, the parts they show, the flag
// that hands control back to the bar, and opening and closing the screen.
// LevelUpCanvasGauntlet is its one implementation; reading it here keeps
// those files from including the screen, which includes them.
class LevelUpScreen {
public:
    // The current screen (LevelUpCanvasGauntlet::instance()), or null.
    static LevelUpScreen* instance() { return current_ ? current_() : nullptr; }

    std::array<PowerUpItem*, 3> selectableItems{};
    std::array<eng::Object*, 2> phases{};  // 0: the choice, 1: the free offer
    PowerUpItem* phase1PowerUpItem = nullptr;
    eng::Object* confettiBurst = nullptr;
    eng::Object* tapToKnowMore = nullptr;
    // True hands control back to the experience bar.
    bool levelUpPowerUpEffectDone = false;

    virtual bool Open() const = 0;
    virtual void RandomizeCards() = 0;
    virtual void EnableLevelUpSlotMachine() = 0;
    virtual void DisableLevelEndCanvas() = 0;

protected:
    using Lookup = LevelUpScreen* (*)();
    explicit LevelUpScreen(Lookup current) { current_ = current; }
    virtual ~LevelUpScreen() = default;

private:
    static inline Lookup current_ = nullptr;
};
