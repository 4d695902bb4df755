/*
 * Steps tweens by hand with fixed time slices and compares the values with numbers worked out from
 * the ease curve. The TweenManager tests mostly drive a plain float through the getter and setter
 * of Value, so no scene is needed. The last two run a whole Engine, whose Frame advances the
 * tweens, to cover object transforms, time scale and destroyed targets. A tween moves only inside
 * Update or Frame, or when it is killed with completion, so the order of those calls is the
 * timeline of each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/TweenManager.h"
#include "platform/core/TweenTransform.h"

using namespace eng;

namespace {

// A float with the accessors a tween needs. Both capture this, so the Value must stay in place and
// outlive each update of a tween that uses it.
struct Value {
    float v = 0;
    std::function<float()> get() {
        return [this] { return v; };
    }
    std::function<void(float)> set() {
        return [this](float x) { v = x; };
    }
};

}  // namespace

TEST(TweenEase, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The list is kept by hand; a new Ease value is tested only once it is added here.
    const Ease all[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,   Ease::OutSine,   Ease::InOutSine,
                        Ease::InBack,    Ease::OutBack,   Ease::InOutBack, Ease::OutBounce, Ease::OutElastic};
    for (Ease e : all) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f);
        EXPECT_NEAR(EaseValue(e, -3), 0, 1e-5f);  // clamped
        EXPECT_NEAR(EaseValue(e, 7), 1, 1e-5f);
    }
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoot
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);
    EXPECT_NEAR(EaseValue(Ease::InOutQuad, 0.5f), 0.5f, 1e-6f);
    // Plain squaring: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(EaseValue(Ease::InQuad, 0.5f), 0.25f, 1e-6f);
}

TEST(TweenManager, DelayCapturesStartLateAndCompletesOnceOnTheEndValue) {
    TweenManager m;
    Value x;
    int completions = 0;
    m.To(x.get(), x.set(), 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // 0.4 s is still inside the 0.5 s delay, so nothing is written.
    m.Update(0.4f, 0.4f);
    EXPECT_EQ(x.v, 0);
    x.v = 2;  // the start value is read when the delay ends
    m.Update(0.2f, 0.2f);  // 0.1 s into the tween
    // 0.6 s have passed, and the 0.1 s beyond the delay count towards the tween instead of being
    // lost: 2 + (10 - 2) * 0.1 = 2.8.
    EXPECT_NEAR(x.v, 2 + 8 * 0.1f, 1e-4f);
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(x.v, 2 + 8 * 0.6f, 1e-4f);
    m.Update(5, 5);
    // A second long step shows that completion is reported once; the tween has already left the
    // manager.
    m.Update(5, 5);
    EXPECT_EQ(x.v, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(m.Count(), 0u);
}

TEST(TweenManager, YoyoPlaysBackAndRestartLoopsForever) {
    TweenManager m;
    Value yoyo, endless;
    bool done = false;
    // Two loops mean one pass forward and one back, 2 s in total, so the tween finishes on its
    // start value.
    m.To(yoyo.get(), yoyo.set(), 1, 1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] {
        done = true;
    });
    m.To(endless.get(), endless.set(), 1, 1).SetEase(Ease::Linear).SetLoops(-1);
    m.Update(0.25f, 0.25f);
    EXPECT_NEAR(yoyo.v, 0.25f, 1e-5f);
    m.Update(1.0f, 1.0f);  // 1.25 s: a quarter into the way back
    EXPECT_NEAR(yoyo.v, 0.75f, 1e-5f);
    // Restart jumps back to the start after each pass, so 1.25 s equals 0.25 s into the second
    // one.
    EXPECT_NEAR(endless.v, 0.25f, 1e-5f);
    EXPECT_FALSE(done);
    // 2.25 s in total, past the end of the yoyo tween. The result is exactly 0 because the end
    // position is set, not approached.
    m.Update(1.0f, 1.0f);
    EXPECT_EQ(yoyo.v, 0);
    EXPECT_TRUE(done);
    for (int i = 0; i < 100; ++i) m.Update(0.37f, 0.37f);
    EXPECT_EQ(m.Count(), 1u);  // the endless one
    EXPECT_GE(endless.v, 0);
    EXPECT_LE(endless.v, 1);
}

TEST(TweenManager, KillByIdTargetAndChannel) {
    TweenManager m;
    Value a, b, c;
    int completed = 0;
    const Object* owner = reinterpret_cast<const Object*>(&b);  // identity only, never dereferenced
    m.To(a.get(), a.set(), 1, 1).SetId("a").OnComplete([&] { ++completed; });
    m.To(b.get(), b.set(), 1, 1).SetTarget(owner);
    // The address serves as the channel's key, and KillChannel finds the tween by the same
    // address.
    m.To(c.get(), c.set(), 5, 1).SetChannel(&c.v).OnComplete([&] { ++completed; });
    EXPECT_TRUE(m.IsTweening("a"));
    EXPECT_TRUE(m.IsTweeningTarget(owner));
    // A kill without completion leaves the value where it is and skips OnComplete; that is why
    // completed ends at 1 and not 2.
    m.Kill("a");
    m.KillTarget(owner);
    m.KillChannel(&c.v, true);  // completes: jumps to the end and reports
    EXPECT_FALSE(m.IsTweening("a"));
    EXPECT_FALSE(m.IsTweeningTarget(owner));
    EXPECT_EQ(c.v, 5);
    EXPECT_EQ(completed, 1);
    m.Update(1, 1);
    EXPECT_EQ(a.v, 0);
    EXPECT_EQ(b.v, 0);
    EXPECT_EQ(m.Count(), 0u);
}

TEST(TweenManager, CallbacksMayAddKillAndClearDuringUpdate) {
    TweenManager m;
    Value a, b, chained;
    // The completion callback adds a tween while Update is still going through its list, which
    // must not upset the iteration.
    m.To(a.get(), a.set(), 1, 0.1f).SetId("a").OnComplete([&] {
        m.To(chained.get(), chained.set(), 3, 0.1f).SetEase(Ease::Linear);
    });
    // Created after "a" on purpose: in the same Update its callback already sees a.v == 1 and
    // kills its own tween.
    m.To(b.get(), b.set(), 1, 10).SetId("b").OnUpdate([&] {
        if (a.v == 1) m.Kill("b");
    });
    m.Update(0.2f, 0.2f);
    EXPECT_EQ(chained.v, 0);  // added during Update: moves from the next one
    EXPECT_FALSE(m.IsTweening("b"));
    m.Update(0.05f, 0.05f);
    // 0.05 s of 0.1 s is half the way to 3.
    EXPECT_NEAR(chained.v, 1.5f, 1e-4f);
    // Clears the manager from inside a callback of a tween that is itself being removed.
    m.To(a.get(), a.set(), 0, 1).OnUpdate([&] { m.Clear(); });
    m.Update(0.1f, 0.1f);
    EXPECT_EQ(m.Count(), 0u);
    m.Update(0.1f, 0.1f);
}

TEST(TweenManager, ZeroDurationJumpsToTheEnd) {
    TweenManager m;
    Value x;
    int done = 0;
    // With no duration an endless loop could never use up its time, so the tween jumps to its end
    // and completes once despite the -1.
    m.To(x.get(), x.set(), 4, 0).SetLoops(-1).OnComplete([&] { ++done; });
    m.Update(0.016f, 0.016f);
    EXPECT_EQ(x.v, 4);
    EXPECT_EQ(done, 1);
}

TEST(TweenManager, PunchReturnsToItsBaseAndRepeatsWithoutDrift) {
    Engine engine;
    engine.RegisterScene(0, "S", [](Scene& s) { s.CreateObject("o"); });
    engine.LoadSceneNow(0);
    Object& o = *engine.Find("o");
    bool moved = false;
    PunchScale(o, {0.3f, 0.3f, 0.3f}, 0.5f).OnUpdate([&] { moved |= o.transform.localScale.x != 1; });
    // 10 frames are about 0.17 s of the 0.5 s punch, so the scale is away from its base when the
    // next one starts.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    PunchScale(o, {0.3f, 0.3f, 0.3f}, 0.5f);  // replaces the running one from the true base
    // One second, enough for the second punch to finish. Had it taken the scale found mid-punch as
    // its base, the object would not return to 1.
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    // Without this, a punch that never moved the object would pass the final check too.
    EXPECT_TRUE(moved);
    EXPECT_FLOAT_EQ(o.transform.localScale.x, 1);
}

TEST(TweenManager, EngineTimeScaleAndDestroyedTargets) {
    Engine engine;
    engine.RegisterScene(0, "S", [](Scene& s) {
        s.CreateObject("a");
        s.CreateObject("b");
    });
    engine.LoadSceneNow(0);
    Object& a = *engine.Find("a");
    Object& b = *engine.Find("b");
    TweenMove(a, {6, 0, 0}, 1).SetEase(Ease::Linear);
    TweenMove(b, {6, 0, 0}, 1).SetEase(Ease::Linear).SetUnscaled();
    engine.time.timeScale = 0;
    // Half a second of frames: the scaled tween stands still at 0, the unscaled one covers half of
    // its 6 units.
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(a.transform.localPosition.x, 0);
    EXPECT_NEAR(b.transform.localPosition.x, 3, 1e-3f);
    engine.Destroy(&b);  // its tween must not touch the freed object
    engine.time.timeScale = 1;
    // 61 frames instead of 60, because 60 additions of a rounded 1/60 may end just short of one
    // second.
    for (int i = 0; i < 61; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(a.transform.localPosition.x, 6);
    EXPECT_EQ(engine.tweens.Count(), 0u);
}
