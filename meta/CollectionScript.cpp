/*
 * Opens the collection panel, fills its tiles from the highest spinner reached and scrolls them by
 * drag. EnablePanel builds the tiles on the first opening, then fills and places them; Update
 * feeds pointer movement to ScrollBy, which clamps the shared scroll offset and calls PlaceRows. A
 * change to the offset shows only once PlaceRows has run.
 */
#include "meta/CollectionScript.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/EnemySpawnLogic.h"
#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiText.h"
#include "services/SpinnerMergeEventManager.h"

void CollectionScript::Start() {
    SetNotificationImg();
    if (panel) panel->SetActive(false);
}

void CollectionScript::SetNotificationImg() {
    if (NotificationImg) NotificationImg->SetActive(GameSettings::CollectionNewSpinner.Get() == 1);
}

void CollectionScript::EnablePanel() {
    // The click is reported before the flag is cleared, since the event carries whether a new
    // spinner was waiting.
    if (auto* events = SpinnerMergeEventManager::instance())
        events->CollectionButtonClicked(GameSettings::CollectionNewSpinner.Get() != 0 ? 1 : 0);
    if (panel) panel->SetActive(true);
    // Exchanging the callback for null before the call makes it run at most once. It has to come
    // before FillTiles, which reads the tiles it makes.
    if (buildTiles) std::exchange(buildTiles, nullptr)();
    GameSettings::CollectionNewSpinner.Set(0);
    SetNotificationImg();
    scroll = 0;
    FillTiles();
    PlaceRows();
}

void CollectionScript::DisablePanel() {
    if (panel) panel->SetActive(false);
    dragging_ = false;
}

bool CollectionScript::IsShowing() const { return panel && panel->activeInHierarchy(); }

void CollectionScript::FillTiles() {
    const int tiles = static_cast<int>(collectionPieces.size());
    const int highest = CheckedSettings::HighestSpinner();
    if (collectionCount) collectionCount->text = std::to_string(highest + 1) + "/" + std::to_string(tiles);
    // The highest level counts from 0, so 4 gives 5 reached tiles. The bounds keep -1 at none and
    // a level past the last tile at all of them.
    const int reached = std::min(std::max(highest + 1, 0), tiles);
    auto at = [](const std::vector<CollectionPiece::Picture>& list, int i) {
        return i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : CollectionPiece::Picture{};
    };
    for (int i = 0; i < tiles; ++i) {
        CollectionPiece& piece = *collectionPieces[static_cast<size_t>(i)];
        piece.ShowLocked(i, at(silhouetteSprites, i));
        if (i < reached)
            piece.ShowUnlocked(at(spinnerSprites, i), EnemySpawnLogic::GetPlayerSpinnerHpFromThePrefab(i),
                               EnemySpawnLogic::GetPlayerSpinnerATKFromThePrefab(i));
    }
}

void CollectionScript::ScrollBy(float pixels) {
    // Rounds up to whole rows: 23 tiles in 5 columns give 27 / 5 = 5 rows, 750 pixels at the
    // default row height, so with the default viewport the scroll stops at 150.
    const int rows = (static_cast<int>(collectionPieces.size()) + columns - 1) / std::max(columns, 1);
    const float maxScroll = std::max(0.0f, static_cast<float>(rows) * rowHeight - viewportHeight);
    scroll = std::clamp(scroll + pixels, 0.0f, maxScroll);
    PlaceRows();
}

void CollectionScript::PlaceRows() {
    if (auto* rect = content ? content->GetComponent<eng::RectTransform>() : nullptr) rect->anchoredPosition.y = -scroll;
    // The viewport clips what it shows; rows wholly outside it are switched
    // off so they cost nothing.
    for (size_t i = 0; i < collectionPieces.size(); ++i) {
        const float top = static_cast<float>(i / static_cast<size_t>(std::max(columns, 1))) * rowHeight - scroll;
        collectionPieces[i]->object().SetActive(top < viewportHeight && top + rowHeight > 0.0f);
    }
}

void CollectionScript::Update() {
    if (!IsShowing()) return;
    const eng::Input& input = engine().input;
    const float y = input.pointerPosition().y;
    if (input.GetPointerDown()) {
        dragging_ = y >= viewportTop && y <= viewportTop + viewportHeight;
        lastY_ = y;
    } else if (dragging_ && input.GetPointer()) {
        // A drag from y 400 to y 380 scrolls 20 pixels further down the list.
        ScrollBy(lastY_ - y);
        lastY_ = y;
    }
    if (input.GetPointerUp()) dragging_ = false;
}
