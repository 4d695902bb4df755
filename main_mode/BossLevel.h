#pragma once

// Which levels are fought against bosses: every sixth (index 5, 11, ...).
// Apart from the line-ups so the interface can ask without including them.
struct BossLevel {
    static bool Is(int levelIndex) { return (levelIndex + 1) % 6 == 0; }
};
