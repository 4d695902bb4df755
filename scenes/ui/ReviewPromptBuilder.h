#pragma once

namespace eng {
class Object;
class Scene;
}  // namespace eng

// The review prompt: the rating card that stands in for the store's
// ("ReviewCard", buttons "reviewRateButton", "reviewLaterButton"), kept
// across loads, and the screens that carry the request (the victory panel).
class ReviewPromptBuilder {
public:
    static void BuildCard(eng::Scene& scene);
    static void Carry(eng::Object& screen);
};
