#include "arena/ArenaFightCamera.h"

#include <algorithm>
#include <cmath>

#include "foundation/CameraManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace {

constexpr int kRimPoints = 48;
constexpr int kPointsPerFighter = 6;
constexpr float kLabelHeight = 1.2f;  // health bar and number above a fighter, world units

// Unit circle of `count` points, from angle 0 counter-clockwise.
std::vector<eng::Vec2> Round(int count) {
    std::vector<eng::Vec2> round;
    for (int i = 0; i < count; ++i) {
        const float a = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(count);
        round.push_back({std::cos(a), std::sin(a)});
    }
    return round;
}

void AddRound(std::vector<eng::Vec3>& points, eng::Vec3 centre, float radius, const std::vector<eng::Vec2>& round) {
    for (eng::Vec2 u : round) points.push_back({centre.x + radius * u.x, 0, centre.z + radius * u.y});
}

// Every fighter's round is the same six directions: taken once, not with
// six sines and cosines per fighter each frame.
const std::vector<eng::Vec2>& FighterRound() {
    static const std::vector<eng::Vec2> round = Round(kPointsPerFighter);
    return round;
}

eng::CameraPose Toward(const eng::CameraPose& from, const eng::CameraPose& to, float k) {
    return {from.position + (to.position - from.position) * k, from.target + (to.target - from.target) * k,
            from.fovDegrees + (to.fovDegrees - from.fovDegrees) * k};
}

}  // namespace

void ArenaFightCamera::Start() {
    const BoardLayout& layout = BoardLayout::Shipped();
    feel_ = layout.fightCamera;
    framing_.back = (layout.gameCam.position - layout.gameCam.target).Normalized();
    framing_.fovDegrees = layout.gameCam.fovDegrees;
    framing_.area = {feel_.sideClear, feel_.topClear, 540 - 2 * feel_.sideClear,
                     960 - feel_.topClear - feel_.bottomClear};
    framing_.minDistance = 1;
    framing_.maxDistance = 200;
    AddRound(rim_, layout.arenaCenter, layout.arenaRadius + feel_.rimMargin, Round(kRimPoints));
    rimProjection_ = framing_.Project(rim_);
    pointsProjection_ = eng::FixedViewProjection(framing_.back);
    // Framed a little inside the view, so the follow has room to move.
    const eng::Rect area = framing_.area;
    framing_.area = {area.x + feel_.followRoom, area.y + feel_.followRoom, area.w - 2 * feel_.followRoom,
                     area.h - 2 * feel_.followRoom};
    arenaPose_ = framing_.Frame(rim_, rimProjection_);
    framing_.area = area;
    const float arenaDistance = (arenaPose_.position - arenaPose_.target).Length();
    // The follow never backs off past the whole arena nor closes in past maxZoom.
    framing_.maxDistance = arenaDistance;
    framing_.minDistance = arenaDistance / feel_.maxZoom;
    aim_ = arenaPose_;
    // The blend at the fight's start heads for the whole-arena view.
    if (CameraManager* cameras = CameraManager::instance()) cameras->gameCam = arenaPose_;
}

std::vector<eng::Vec3> ArenaFightCamera::ActionPoints() const {
    std::vector<eng::Vec3> points;
    std::vector<Subject> subjects;
    ActionPoints(points, subjects);
    return points;
}

void ArenaFightCamera::ActionPoints(std::vector<eng::Vec3>& points, std::vector<Subject>& subjects) const {
    points.clear();
    subjects.clear();
    Subjects(subjects);
    for (const Subject& s : subjects) {
        AddRound(points, s.at, feel_.fighterMargin + s.reach, FighterRound());
        points.push_back({s.at.x, kLabelHeight + s.reach, s.at.z});
    }
}

void ArenaFightCamera::LateUpdate() {
    const eng::Time& time = engine().time;
    const bool held = time.effectiveScale() == 0 && time.timeScale != 0;
    const float realDt = held ? 0.0f : time.unscaledDeltaTime;
    if (FightRunning()) Follow(realDt);
    if (FightEnded() && following_ && !knockOutSeen_) OnLastKnockOut();
    if (slowMotionLeft_ > 0) {
        slowMotionLeft_ -= realDt;
        if (slowMotionLeft_ <= 0) EndSlowMotion();
    }
}

eng::CameraPose ArenaFightCamera::WithinTheArenaView(eng::CameraPose aim, const eng::FixedViewProjection& points) const {
    // The whole rim stays on screen: the follow pans and closes in only as
    // far as the slack round the whole-arena view allows, and never so far
    // that a fighter leaves the view.
    for (float k = 0.2f; k <= 1.0f && !(framing_.Shows(aim, rimProjection_) && framing_.Shows(aim, points)); k += 0.2f)
        aim = Toward(aim, arenaPose_, k);
    return aim;
}

void ArenaFightCamera::Follow(float dt) {
    CameraManager* cameras = CameraManager::instance();
    if (!cameras) return;
    following_ = true;
    // The buffers live across frames: a follow allocates nothing once warm.
    ActionPoints(points_, subjects_);
    if (!points_.empty()) {
        pointsProjection_.Load(points_);
        aim_ = WithinTheArenaView(framing_.Frame(points_, pointsProjection_), pointsProjection_);
    }
    // Eased towards the aim at a rate independent of the frame time.
    const eng::CameraPose& now = cameras->gameCam;
    cameras->FollowGameCamera(Toward(now, aim_, 1.0f - std::exp(-feel_.followRate * dt)));
}

void ArenaFightCamera::OnLastKnockOut() {
    knockOutSeen_ = true;
    if (CameraManager* cameras = CameraManager::instance()) cameras->Shake(feel_.shakeAmplitude, feel_.shakeSeconds);
    if (feel_.slowMotionSeconds <= 0) return;
    engine().time.timeScale = feel_.slowMotionScale;
    slowMotionLeft_ = feel_.slowMotionSeconds;
}

void ArenaFightCamera::EndSlowMotion() {
    slowMotionLeft_ = 0;
    engine().time.timeScale = 1;
}

void ArenaFightCamera::OnDestroy() {
    // A level that ends inside the slow motion must not hand it to the next.
    if (slowMotionLeft_ > 0) EndSlowMotion();
}
