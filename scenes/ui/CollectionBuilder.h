#pragma once

namespace eng {
class Scene;
class Object;
}  // namespace eng
class UIManager;
class GameManager;

// The collection: "CollectionButton" (with its badge "collectionBadge") on
// the merge view, and "CollectionPanel" with the count "collectionCount",
// a scrolling grid of one tile per spinner level ("collectionTile0" ..) and
// "CollectionCloseButton".
class CollectionBuilder {
public:
    static void Build(eng::Scene& scene, eng::Object& hud, eng::Object& popups, UIManager& ui, GameManager& gm);
};
