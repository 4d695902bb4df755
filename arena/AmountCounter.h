#pragma once
#include <functional>
#include <string>

namespace eng {
class Engine;
class Tween;
}  // namespace eng

// How the reward panels write and count their amounts: coins are shown in
// thousands (40 coins read "40K"), gems and scrap as whole numbers.
namespace AmountCounter {

std::string Coins(float coins);
std::string Whole(float amount);

// Runs `write` from `from` to `to` over `seconds` of game time.
eng::Tween& Count(eng::Engine& engine, float from, float to, float seconds, std::function<void(float)> write);

}  // namespace AmountCounter
