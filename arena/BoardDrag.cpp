/*
 * Carries one fighter at a time from press to release. Update picks, follows and then drops, and
 * the drop asks BoardRules how the pair stands before it moves anything or books a cell.
 * LateUpdate must run after Update, because it takes a fighter still selected on a release as one
 * that never found a cell. The origin cell stays booked during the whole drag and is freed only
 * when a placement or merge succeeds, so a refused drop has only to move the fighter back.
 */
#include "arena/BoardDrag.h"

#include <algorithm>

#include "arena/BoardRules.h"
#include "arena/EnvironmentManager.h"
#include "arena/Layers.h"
#include "arena/SpawnPoint.h"
#include "content/visuals/SpinnerVisual.h"
#include "foundation/CameraManager.h"
#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace {

// Height is dropped so that fighters stand at y 0 whatever the cell's own height.
eng::Vec3 OnCell(const SpawnPoint& cell) {
    const eng::Vec3 p = cell.object().transform.position() + cell.offset;
    return {p.x, 0, p.z};
}

// Lifted a little so the downward ray starts above the cell's collider.
constexpr eng::Vec3 kAboveCell{0, 1, 0};

// A null cell hides the marker; otherwise it moves to the cell, without the cell's offset.
void ShowPlacementGrid(const SpawnPoint* cell) {
    EnvironmentManager* env = EnvironmentManager::instance();
    if (!env || !env->placementGrid) return;
    env->placementGrid->SetActive(cell != nullptr);
    if (cell) env->placementGrid->transform.SetPosition(cell->object().transform.position());
}

}  // namespace

void BoardDrag::Update(const eng::Input& input) {
    TryToPick(input);
    Follow(input);
    // ResolveDrop comes first because it needs the selection and both cells. After a merge it
    // leaves `selected_` null, which makes PutDown skip the fighter that no longer exists.
    if (selected_ && input.GetPointerUp() && current_) {
        ResolveDrop();
        PutDown();
        ShowPlacementGrid(nullptr);
        orgScale_ = {};
        selected_ = nullptr;
        current_ = nullptr;
        origin_ = nullptr;
    }
}

void BoardDrag::LateUpdate(const eng::Input& input) {
    if (!input.GetPointerUp()) return;
    rules_.Released();
    // Update clears the selection when it drops, so this runs only for a release without a cell.
    // With no origin either, the fighter stays where it was let go.
    if (selected_ && !current_) {
        PutDown();
        if (origin_) ReturnHome();
        selected_ = nullptr;
        origin_ = nullptr;
    }
}

void BoardDrag::PutDown() {
    if (!selected_) return;
    selected_->object().transform.localScale = orgScale_;
    if (auto* look = selected_->object().GetComponent<SpinnerVisual>()) look->SetLifted(false);
}

bool BoardDrag::CastRay(const eng::Input& input, eng::RaycastHit& hit) const {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return false;
    const eng::Camera camera(CameraManager::ViewPose());
    const eng::Ray ray = camera.ScreenPointToRay(input.pointerPosition());
    return world->Raycast(ray.origin, ray.direction, kRayLength, Layers::Mask(Layers::kPlayerSpinner), hit);
}

SpawnPoint* BoardDrag::CellBelow(eng::Vec3 position) const {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::RaycastHit hit;
    if (!world || !world->RaycastDown(position, kDownRayLength, Layers::Mask(Layers::kPlayerSlot), hit)) return nullptr;
    return hit.object ? hit.object->GetComponent<SpawnPoint>() : nullptr;
}

void BoardDrag::TryToPick(const eng::Input& input) {
    // A second press is ignored while a fighter is still held.
    if (!input.GetPointerDown() || selected_ || rules_.BoardInputBlocked()) return;
    eng::RaycastHit hit;
    if (!CastRay(input, hit) || !hit.object) return;
    eng::Component* fighter = rules_.Draggable(*hit.object);
    if (!fighter) return;
    selected_ = fighter;
    eng::Transform& t = fighter->object().transform;
    // Saved before enlarging, since PutDown restores exactly this value.
    orgScale_ = t.localScale;
    t.localScale = orgScale_ + eng::Vec3{kPickEnlarge, kPickEnlarge, kPickEnlarge};
    if (auto* look = fighter->object().GetComponent<SpinnerVisual>()) {
        look->Squash();
        look->SetLifted(true);
    }
    rules_.Lifted(*fighter);
    // May be null when no slot lies below; ReturnHome and the freeing of the origin both allow for
    // that.
    origin_ = CellBelow(t.position() + kAboveCell);
}

void BoardDrag::Follow(const eng::Input& input) {
    if (!selected_ || !input.GetPointer()) return;
    // The world point under the pointer at the fighter's depth from the camera.
    const eng::Camera camera(CameraManager::ViewPose());
    eng::Transform& t = selected_->object().transform;
    const float depth = camera.WorldToScreen(t.position()).depth;
    const eng::Ray ray = camera.ScreenPointToRay(input.pointerPosition());
    // Depth is measured along the camera's forward axis, but the ray is slanted, so the distance
    // along it is depth / along: depth 10 with along 0.8 gives 12.5.
    const float along = eng::Vec3::Dot(ray.direction, camera.Forward());
    // A ray nearly square to the view axis, or pointing backwards, would give a huge or negative
    // distance, so the fighter keeps its place this frame.
    if (along <= 1e-4f) return;
    const eng::Vec3 p = ray.At(depth / along);
    // Keeps the fighter over the board: a pointer at x 4.2 leaves it at x 3.
    t.SetPosition({std::clamp(p.x, -3.0f, 3.0f), 0, std::clamp(p.z, 0.0f, 3.5f)});
    // Between cells the last one found is kept, so a release there still drops onto it.
    if (SpawnPoint* cell = CellBelow(t.position() + kAboveCell)) {
        current_ = cell;
        ShowPlacementGrid(cell);
    }
}

void BoardDrag::ResolveDrop() {
    if (current_->CheckIfAvaliable()) {
        Place();
        return;
    }
    eng::Component* onCell = current_->charOnPoint;
    // A cell marked taken but holding no fighter counts as Foreign, so the drop is refused.
    const BoardRules::Pair pair = onCell ? rules_.Compare(*selected_, *onCell) : BoardRules::Pair::Foreign;
    // The origin still holds the dragged fighter itself, so this test must come before the level
    // cases or it could merge with itself.
    if (current_ == origin_ || pair == BoardRules::Pair::Foreign) {
        rules_.Refused(false);
        ReturnHome();
        return;
    }
    if (pair == BoardRules::Pair::SameLevel) {
        Merge(*onCell);
        return;
    }
    rules_.Refused(true);
    ReturnHome();
}

void BoardDrag::ReturnHome() {
    if (selected_ && origin_) selected_->object().transform.SetPosition(OnCell(*origin_));
}

void BoardDrag::Occupy(eng::Component& fighter) {
    current_->charOnPoint = &fighter;
    current_->hasPlace = false;
}

void BoardDrag::Place() {
    selected_->object().transform.SetPosition(OnCell(*current_));
    rules_.Placed(*selected_, *current_);
    // Free the origin before booking the target; if both were the same cell, the booking would
    // still stand.
    if (origin_) origin_->ResetSpawnPoint();
    Occupy(*selected_);
}

void BoardDrag::Merge(eng::Component& onCell) {
    eng::Component* merged = rules_.Merge(*selected_, onCell, *current_);
    // Neither cell has been changed yet, so moving the fighter back is enough.
    if (!merged) {
        ReturnHome();
        return;
    }
    if (origin_) origin_->ResetSpawnPoint();
    selected_ = nullptr;  // the dragged fighter is gone
    Occupy(*merged);
}
