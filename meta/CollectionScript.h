#pragma once
#include <functional>
#include <vector>

#include "foundation/CustomSingleton.h"
#include "meta/CollectionPiece.h"

namespace eng {
class Object;
class UiText;
}  // namespace eng

// The spinner collection (scene singleton of the main scene): one tile per
// main-mode spinner level, the reached ones shown with their stats, the
// others as silhouettes; a badge on its button after a new level. The grid
// scrolls by dragging inside its viewport.
class CollectionScript : public CustomSingleton<CollectionScript> {
public:
    std::vector<CollectionPiece*> collectionPieces;  // in level order
    std::vector<CollectionPiece::Picture> spinnerSprites;     // pictures by level index
    std::vector<CollectionPiece::Picture> silhouetteSprites;  // the same, dark
    eng::UiText* collectionCount = nullptr;
    eng::Object* NotificationImg = nullptr;
    eng::Object* panel = nullptr;
    // The scrolling content: rows of `rowHeight` pixels, `columns` tiles each,
    // shown through a viewport of `viewportHeight` pixels at `viewportTop`.
    eng::Object* content = nullptr;
    int columns = 5;
    float rowHeight = 150;
    float viewportTop = 0;
    float viewportHeight = 600;
    float scroll = 0;
    // Makes the tiles; run once, when the panel first opens.
    std::function<void()> buildTiles;

    void Start() override;
    void Update() override;
    void EnablePanel();
    void DisablePanel();
    void SetNotificationImg();
    bool IsShowing() const;
    // Scrolls by `pixels` (positive: further down the list), clamped.
    void ScrollBy(float pixels);

private:
    void FillTiles();
    void PlaceRows();
    bool dragging_ = false;
    float lastY_ = 0;
};
