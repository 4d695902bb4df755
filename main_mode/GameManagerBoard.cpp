// The board half of GameManager: picking, dragging and dropping spinners,
// and the merge.
#include <algorithm>

#include "main_mode/SpinnerFactory.h"
#include "content/visuals/SpinnerVisual.h"
#include "foundation/CameraManager.h"
#include "arena/EnvironmentManager.h"
#include "foundation/SoundManager.h"
#include "foundation/settings/CheckedSettings.h"
#include "foundation/settings/GameSettings.h"
#include "main_mode/GameManager.h"
#include "arena/Layers.h"
#include "arena/ParticalManager.h"
#include "main_mode/PlayerSpinner.h"
#include "main_mode/SaveManager.h"
#include "arena/SpawnPoint.h"
#include "main_mode/SpinnerManager.h"
#include "main_mode/UIManager.h"
#include "main_mode/ChallengeProgress.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "services/SpinnerMergeEventManager.h"

namespace {

eng::Vec3 OnSlot(const SpawnPoint& slot) {
    const eng::Vec3 p = slot.object().transform.position() + slot.offset;
    return {p.x, 0, p.z};
}

void Save() {
    if (SaveManager* save = SaveManager::instance()) save->SavePlayerSpinners();
}

SoundManager* Sound() { return SoundManager::instance(); }

}  // namespace

void GameManager::PutDown() {
    if (!selectedObj) return;
    selectedObj->object().transform.localScale = orgScale;
    if (auto* look = selectedObj->object().GetComponent<SpinnerVisual>()) look->SetLifted(false);
}

void GameManager::Update() {
    if (fightStartedBool || fightEndedBool) {
        CheckFightEnd();
        return;
    }
    TryToPickDraggableObject();
    HighlightGrid();
    if (selectedObj && engine().input.GetPointerUp() && currentGrid) {
        ResolveDrop();
        PutDown();
        if (EnvironmentManager* env = EnvironmentManager::instance())
            if (env->placementGrid) env->placementGrid->SetActive(false);
        orgScale = {};
        selectedObj = nullptr;
        currentGrid = nullptr;
        orgGrid = nullptr;
    }
}

void GameManager::LateUpdate() {
    if (!engine().input.GetPointerUp()) return;
    if (SpinnerManager* sm = SpinnerManager::instance()) sm->ResetHighlight();
    // A release with no slot ever found under the spinner: it goes home.
    if (selectedObj && !currentGrid) {
        PutDown();
        if (orgGrid) SpinnerGoesBackToItsOriginalPos();
        selectedObj = nullptr;
        orgGrid = nullptr;
    }
}

bool GameManager::BoardInputBlocked() const {
    UIManager* ui = UIManager::instance();
    return (ui && ui->IsBoardInputBlocked()) || engine().input.pressStartedOnUi();
}

bool GameManager::CastRay(int layerMask, eng::RaycastHit& hit) const {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    if (!world) return false;
    const eng::Camera camera(CameraManager::ViewPose());
    const eng::Ray ray = camera.ScreenPointToRay(engine().input.pointerPosition());
    return world->Raycast(ray.origin, ray.direction, kRayLength, 1u << layerMask, hit);
}

SpawnPoint* GameManager::SlotBelow(eng::Vec3 position) const {
    eng::PhysicsWorld* world = eng::PhysicsWorld::Current();
    eng::RaycastHit hit;
    if (!world || !world->RaycastDown(position, kDownRayLength, Layers::Mask(Layers::kPlayerSlot), hit)) return nullptr;
    return hit.object ? hit.object->GetComponent<SpawnPoint>() : nullptr;
}

void GameManager::TryToPickDraggableObject() {
    if (!engine().input.GetPointerDown() || selectedObj || BoardInputBlocked()) return;
    eng::RaycastHit hit;
    if (!CastRay(kPickLayer, hit) || !hit.object) return;
    PlayerSpinner* spinner = hit.object->GetComponent<PlayerSpinner>();
    if (!spinner || spinner->bonusSpinner) return;
    VibrateIt();
    selectedObj = spinner;
    eng::Transform& t = spinner->object().transform;
    orgScale = t.localScale;
    t.localScale = orgScale + eng::Vec3{kPickEnlarge, kPickEnlarge, kPickEnlarge};
    if (auto* look = spinner->object().GetComponent<SpinnerVisual>()) {
        look->Squash();
        look->SetLifted(true);
    }
    if (SpinnerManager* sm = SpinnerManager::instance()) sm->HighlightMergeableSpinner(spinner);
    // Lifted a little so the downward ray starts above the slot collider.
    orgGrid = SlotBelow(t.position() + eng::Vec3{0, 1, 0});
}

void GameManager::HighlightGrid() {
    if (!selectedObj || !engine().input.GetPointer()) return;
    // The world point under the pointer at the spinner's depth from the camera.
    const eng::Camera camera(CameraManager::ViewPose());
    eng::Transform& t = selectedObj->object().transform;
    const float depth = camera.WorldToScreen(t.position()).depth;
    const eng::Ray ray = camera.ScreenPointToRay(engine().input.pointerPosition());
    const float along = eng::Vec3::Dot(ray.direction, camera.Forward());
    if (along <= 1e-4f) return;
    const eng::Vec3 p = ray.At(depth / along);
    t.SetPosition({std::clamp(p.x, -3.0f, 3.0f), 0, std::clamp(p.z, 0.0f, 3.5f)});
    if (SpawnPoint* slot = SlotBelow(t.position() + eng::Vec3{0, 1, 0})) {
        currentGrid = slot;
        if (EnvironmentManager* env = EnvironmentManager::instance())
            if (env->placementGrid) {
                env->placementGrid->SetActive(true);
                env->placementGrid->transform.SetPosition(slot->object().transform.position());
            }
    }
}

void GameManager::ResolveDrop() {
    if (currentGrid->CheckIfAvaliable()) {
        TryToPlaceDraggableObject();
        return;
    }
    auto* target = dynamic_cast<PlayerSpinner*>(currentGrid->charOnPoint);
    if (currentGrid == orgGrid || !target) {
        VibrateIt();
        SpinnerGoesBackToItsOriginalPos();
        return;
    }
    if (target->spawnChar.currentLevel == selectedObj->spawnChar.currentLevel) {
        TryToMergeSpinners();
        return;
    }
    if (SoundManager* s = Sound()) s->FailedMergeSound();
    VibrateIt();
    SpinnerGoesBackToItsOriginalPos();
    selectedObj->ShakeRefused();
}

void GameManager::SpinnerGoesBackToItsOriginalPos() {
    if (selectedObj && orgGrid) selectedObj->object().transform.SetPosition(OnSlot(*orgGrid));
}

void GameManager::TryToPlaceDraggableObject() {
    VibrateIt();
    if (SoundManager* s = Sound()) s->GauntletSpinnerPlacedSound();
    eng::Object& o = selectedObj->object();
    o.transform.SetPosition(OnSlot(*currentGrid));
    o.name = SpinnerManager::BoardName(o.name, currentGrid->object().name);
    Save();
    if (orgGrid) orgGrid->ResetSpawnPoint();
    currentGrid->charOnPoint = selectedObj;
    currentGrid->hasPlace = false;
    selectedObj->spawnPoint = currentGrid;
}

void GameManager::TryToMergeSpinners() {
    auto* target = dynamic_cast<PlayerSpinner*>(currentGrid->charOnPoint);
    if (!target || target->bonusSpinner || target->spawnChar.maxForm) {
        SpinnerGoesBackToItsOriginalPos();
        if (selectedObj) selectedObj->ShakeRefused();
        if (UIManager* ui = UIManager::instance()) ui->ShakeFightButton();
        return;
    }
    ChallengeProgress::Report(ChallengeType::Merge, 1);
    const int category = target->level - 1;  // "Top1" is 0
    if (category < CheckedSettings::HighestSpinner()) {
        if (SoundManager* s = Sound()) s->MergeSound();
    } else {
        ReachNewLevel(category);
    }
    MergeIt();
}

void GameManager::ReachNewLevel(int category) {
    if (CheckedSettings::HighestSpinner() == 0) GameSettings::CollectionNewSpinner.Set(1);
    GameSettings::Spinner.Set(category + 1);
    // The collection badge and the new-spinner panel come with the level flow.
    onNewSpinnerLevel.Raise(category + 1);
    if (SoundManager* s = Sound()) s->LevelUpSound();
    auto* events = SpinnerMergeEventManager::instance();
    if (GameSettings::MissionFirstTime.Get() == 0) {
        if (events) {
            events->FTUE_FirstMerge();
            events->FTUE_SpinnerUnlock();
        }
        if (UIManager* ui = UIManager::instance()) ui->ShowFightButton(true);
        GameSettings::MissionFirstTime.Set(1);
    }
    if (events) events->SpinnerUnlocked();
}

void GameManager::MergeIt() {
    VibrateIt();
    if (auto* events = SpinnerMergeEventManager::instance()) events->SpinnersMerged(std::to_string(selectedObj->level + 1));
    PlayerSpinner* dragged = selectedObj;
    auto* target = dynamic_cast<PlayerSpinner*>(currentGrid->charOnPoint);
    const int upper = dragged->spawnChar.upperForm;
    const eng::Vec3 at = target->object().transform.position();
    for (PlayerSpinner* gone : {dragged, target}) {
        gone->object().SetActive(false);
        std::erase(players, gone);
        engine().Destroy(&gone->object());
    }
    if (orgGrid) orgGrid->ResetSpawnPoint();
    selectedObj = nullptr;  // the dragged spinner is gone
    PlayerSpinner& merged = SpinnerFactory::CreatePlayer(upper, at, playerSpinnerParent);
    merged.object().name = SpinnerManager::BoardName(merged.object().name, currentGrid->object().name);
    if (ParticalManager* fx = ParticalManager::instance()) {
        fx->poofSFX(at);
        fx->MergeFlash(at);
    }
    currentGrid->charOnPoint = &merged;
    currentGrid->hasPlace = false;
    merged.spawnPoint = currentGrid;
    players.push_back(&merged);
    Save();
}
