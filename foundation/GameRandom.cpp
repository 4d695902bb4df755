/*
 * Keeps one generator for the whole process, built on first use, so seeding and drawing act on the
 * same sequence.
 */
#include "foundation/GameRandom.h"

eng::Random& GameRandom::Get() {
    static eng::Random generator;
    return generator;
}

void GameRandom::Seed(uint64_t seed) { Get().Seed(seed); }
