#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng

// "BonusSpinnerCanvas": the claim button "bonusClaimButton" with its
// draining countdown ring, drawn over an offered bonus spinner.
class BonusOfferBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud);
};
