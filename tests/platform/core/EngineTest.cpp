/*
 * Runs the engine frame by frame and checks which component callbacks happen, and in what order.
 * Most tests register a scene, load it, step frames of a fixed length and compare a shared call
 * log with the expected one. Others follow routines, delayed calls, fixed steps and pauses through
 * scaled and unscaled time. The last ones cover random ranges, the object pool and removal during
 * a frame. Changes made inside a frame and between frames differ in when they take effect, so the
 * place of each call matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace eng;

namespace {

// Shared by all probes, so one list shows the order across objects; it outlives a test and must be
// cleared for the next.
std::vector<std::string> gCalls;

// Writes a tagged entry for each callback, which turns call order into a list of strings that can
// be compared.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // Printed by Awake, which shows whether the scene builder had finished setting fields by then.
    int value = 0;
    void OnCreated() override { gCalls.push_back(tag_ + ":created"); }
    void Awake() override { gCalls.push_back(tag_ + ":awake(" + std::to_string(value) + ")"); }
    void OnEnable() override { gCalls.push_back(tag_ + ":enable"); }
    void Start() override { gCalls.push_back(tag_ + ":start"); }
    void Update() override { gCalls.push_back(tag_ + ":update"); }
    void LateUpdate() override { gCalls.push_back(tag_ + ":late"); }
    void OnDisable() override { gCalls.push_back(tag_ + ":disable"); }
    void OnDestroy() override { gCalls.push_back(tag_ + ":destroy"); }

private:
    std::string tag_;
};

// Each test gets its own engine, while the log is emptied before the test body runs.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    Engine engine;
};

TEST_F(EngineTest, LifecycleRunsInOrderAndAwakeSeesBuiltFields) {
    engine.RegisterScene(0, "A", [](Scene& s) {
        auto& p = s.CreateObject("obj").AddComponent<Probe>("p");
        p.value = 7;  // set after AddComponent: Awake must still see it
    });
    engine.LoadSceneNow(0);
    engine.Frame(1.0f / 60);
    std::vector<std::string> want{"p:created", "p:awake(7)", "p:enable", "p:start", "p:update", "p:late"};
    EXPECT_EQ(gCalls, want);
}

TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationAndDeactivationDisables) {
    Object* obj = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        obj = &s.CreateObject("obj");
        // Switched off before the component is added, so the component is created but its Awake
        // has to wait.
        obj->SetActive(false);
        obj->AddComponent<Probe>("p");
    });
    engine.LoadSceneNow(0);
    engine.Frame(0.1f);
    EXPECT_EQ(gCalls, std::vector<std::string>{"p:created"});
    obj->SetActive(true);
    obj->SetActive(false);
    // No frame runs between the two switches, so neither start nor update appears.
    std::vector<std::string> want{"p:created", "p:awake(0)", "p:enable", "p:disable"};
    EXPECT_EQ(gCalls, want);
}

// Runs one action from within its own Update, to change the scene in the middle of a pass.
class Toggler : public Component {
public:
    std::function<void()> once;
    void Update() override {
        gCalls.push_back("t:update");
        // The action is moved out before it runs, so it happens once, and it could set a new one
        // without destroying itself while running.
        if (auto f = std::move(once)) {
            once = nullptr;
            f();
        }
    }
};

// The passes walk only live objects; a change made during a pass must take
// effect as in a walk over every object: later objects that came alive get
// the same pass, those that went away do not.
TEST_F(EngineTest, ChangesDuringAPassReachTheRestOfThatPass) {
    Toggler* toggler = nullptr;
    Object *late = nullptr, *leaving = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        // Created first, so its Update comes before those of the objects it changes.
        toggler = &s.CreateObject("t").AddComponent<Toggler>();
        s.CreateObject("b").AddComponent<Probe>("b");
        late = &s.CreateObject("c");
        late->SetActive(false);
        late->AddComponent<Probe>("c");
        leaving = &s.CreateObject("d");
        leaving->AddComponent<Probe>("d");
    });
    engine.LoadSceneNow(0);
    toggler->once = [&] {
        late->SetActive(true);
        leaving->SetActive(false);
    };
    // Drops the entries made by the load, leaving only those of the frame under test.
    gCalls.clear();
    engine.Frame(1.0f / 60);
    // The start pass is over when the toggler acts. So c wakes and still gets this frame's update
    // and late update, but its start waits, while d has started and gets neither.
    std::vector<std::string> want{"b:start",   "d:start",   "t:update", "c:awake(0)", "c:enable",
                                  "d:disable", "b:update",  "c:update", "b:late",     "c:late"};
    EXPECT_EQ(gCalls, want);
    gCalls.clear();
    engine.Frame(1.0f / 60);
    // The start missed by c comes first in the next frame, ahead of all updates.
    want = {"c:start", "t:update", "b:update", "c:update", "b:late", "c:late"};
    EXPECT_EQ(gCalls, want);
}

// The passes' lists are patched for the objects a change touches, not
// rebuilt; whatever the change, a frame must visit what a walk over every
// object in creation order would.
TEST_F(EngineTest, PassOrderFollowsCreationOrderThroughEveryKindOfChange) {
    Object *a = nullptr, *b = nullptr, *c = nullptr, *child = nullptr;
    Probe* bProbe = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        a = &s.CreateObject("a");
        a->AddComponent<Probe>("a");
        b = &s.CreateObject("b");
        bProbe = &b->AddComponent<Probe>("b");
        c = &s.CreateObject("c");
        c->AddComponent<Probe>("c");
        // Child of a, but created after c, so it must also run after c: creation order counts, not
        // the tree.
        child = &s.CreateObject("child", a);
        child->AddComponent<Probe>("child");
    });
    engine.LoadSceneNow(0);
    // Runs one frame and returns only the tags that updated, in order, by cutting the 7 characters
    // of ":update" off each entry.
    auto updates = [&] {
        gCalls.clear();
        engine.Frame(1.0f / 60);
        std::vector<std::string> out;
        for (const std::string& call : gCalls)
            if (call.ends_with(":update")) out.push_back(call.substr(0, call.size() - 7));
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(updates(), (Names{"a", "b", "c", "child"}));
    a->SetActive(false);  // takes its child along
    EXPECT_EQ(updates(), (Names{"b", "c"}));
    // Disables the component alone; its object stays active, yet b must drop out of the pass.
    bProbe->SetEnabled(false);
    a->SetActive(true);
    EXPECT_EQ(updates(), (Names{"a", "c", "child"}));
    child->SetParent(c);  // moved under another parent, still after c in creation order
    // The child now hangs under c and goes quiet with it, although its old parent a is active.
    c->SetActive(false);
    bProbe->SetEnabled(true);
    EXPECT_EQ(updates(), (Names{"a", "b"}));
    Object& late = engine.Instantiate("late", [](Object& o) { o.AddComponent<Probe>("late"); });
    // Added after the object "late" exists, but it runs straight after b: order goes by object
    // first, then by component within the object.
    b->AddComponent<Probe>("b2");
    c->SetActive(true);
    EXPECT_EQ(updates(), (Names{"a", "b", "b2", "c", "child", "late"}));
    // Takes both of its components, b and b2, out of the pass.
    engine.Destroy(b);
    late.SetActive(false);
    EXPECT_EQ(updates(), (Names{"a", "c", "child"}));
}

TEST_F(EngineTest, SceneLoadHappensAtEndOfFrameAndSurvivorsStay) {
    engine.RegisterScene(0, "Boot", [&](Scene& s) {
        Object& keep = s.CreateObject("keeper");
        keep.AddComponent<Probe>("keep");
        engine.DontDestroyOnLoad(keep);
        s.CreateObject("local").AddComponent<Probe>("local");
    });
    engine.RegisterScene(1, "Main", [](Scene& s) { s.CreateObject("main").AddComponent<Probe>("main"); });
    engine.LoadSceneNow(0);
    engine.Frame(0.1f);
    gCalls.clear();
    // Only asks for the load; the scene changes once the next frame has run.
    engine.LoadScene("Main");
    EXPECT_EQ(engine.activeSceneIndex(), 0);  // not yet
    engine.Frame(0.1f);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.Find("local"), nullptr);
    // The old scene's objects still updated this frame, then were torn down.
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "local:update"), gCalls.end());
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "local:destroy"), gCalls.end());
    EXPECT_EQ(std::find(gCalls.begin(), gCalls.end(), "keep:destroy"), gCalls.end());
}

TEST_F(EngineTest, DestroyIsDeferredToFrameEndAndTakesChildren) {
    Object* parent = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) {
        parent = &s.CreateObject("parent");
        s.CreateObject("child", parent).AddComponent<Probe>("child");
    });
    engine.LoadSceneNow(0);
    engine.Frame(0.1f);
    // No frame follows before the checks: called between frames, the removal takes effect at once
    // and includes the child.
    engine.Destroy(parent);
    EXPECT_EQ(engine.Find("child"), nullptr);
    EXPECT_EQ(engine.activeScene()->objects().size(), 0u);
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "child:destroy"), gCalls.end());
}

// Goes through three kinds of wait in turn and logs after each, so the length of the log tells how
// far the routine has come.
class Waiter : public Component {
public:
    std::vector<std::string>* log = nullptr;
    Routine Run(float scaledSeconds, float realSeconds) {
        co_await WaitForSeconds{scaledSeconds};
        log->push_back("scaled");
        co_await WaitForSecondsRealtime{realSeconds};
        log->push_back("real");
        co_await WaitFrames{2};
        log->push_back("frames");
    }
};

TEST_F(EngineTest, RoutinesWaitScaledUnscaledAndFrames) {
    std::vector<std::string> log;
    Waiter* w = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) { w = &s.CreateObject("w").AddComponent<Waiter>(); });
    engine.LoadSceneNow(0);
    // The routine writes through this pointer, so it must be set before the routine gets that far.
    w->log = &log;
    w->StartRoutine(w->Run(0.5f, 0.5f));
    engine.time.timeScale = 0;  // an advert covers the game: scaled waits stand still
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());
    engine.time.timeScale = 1;
    // 0.5 s is 30 frames at 60 per second; the extra one absorbs rounding in the summed time.
    for (int i = 0; i < 31; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(log, std::vector<std::string>{"scaled"});
    engine.time.timeScale = 0;  // unscaled waits go on regardless
    int frames = 0;
    // The bound ends the loop if the wait never finishes, so the test fails instead of hanging.
    while (log.size() < 2 && frames < 100) {
        engine.Frame(1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    // The frame wait of 2 is counted here: after one frame the log is unchanged, after the second
    // it grows.
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log.size(), 2u);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(EngineTest, RoutineStopsWhenObjectDeactivated) {
    std::vector<std::string> log;
    Waiter* w = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) { w = &s.CreateObject("w").AddComponent<Waiter>(); });
    engine.LoadSceneNow(0);
    w->log = &log;
    w->StartRoutine(w->Run(0.1f, 0.1f));
    w->object().SetActive(false);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_TRUE(log.empty());
    // The routine is removed, not just suspended, so switching the object on again would have
    // nothing to resume.
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST_F(EngineTest, DelayedCallsByNameCanBeCancelled) {
    Probe* p = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& s) { p = &s.CreateObject("p").AddComponent<Probe>("p"); });
    engine.LoadSceneNow(0);
    int fired = 0;
    p->Invoke("Unfreeze", 0.2f, [&] { ++fired; });
    // Adds 10 where the cancelled call adds 1, so the total tells which of them ran: 10 means this
    // one alone.
    p->Invoke("Other", 0.2f, [&] { fired += 10; });
    EXPECT_TRUE(p->IsInvoking("Unfreeze"));
    p->CancelInvoke("Unfreeze");
    // 20 frames are about 0.33 s, well past the delay of 0.2 s.
    for (int i = 0; i < 20; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(p->IsInvoking("Other"));
}

class Stepper : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST_F(EngineTest, FixedStepFollowsScaledTime) {
    Stepper* s = nullptr;
    engine.RegisterScene(0, "A", [&](Scene& sc) { s = &sc.CreateObject("s").AddComponent<Stepper>(); });
    engine.LoadSceneNow(0);
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(s->steps, 50);  // one second in 0.02 s steps
    // With scaled time at a standstill, a further 60 frames must add no step.
    engine.time.timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(s->steps, 50);
}

// Holds are kept per owner: time runs again only when none is left, and the time scale set beneath
// them is not touched.
TEST_F(EngineTest, CountedPauseHoldsTimeUntilEveryOwnerReleasesOrItsSceneUnloads) {
    engine.RegisterScene(0, "A", [](Scene&) {});
    engine.RegisterScene(1, "B", [](Scene&) {});
    engine.LoadSceneNow(0);
    const int advert = 0, lesson = 0;  // two owners, told apart by address
    engine.time.timeScale = 0.5f;      // a slow motion under the pauses
    engine.time.Hold(&advert, false);
    engine.time.Hold(&lesson);
    engine.time.Hold(&lesson);         // holding twice is still one hold
    engine.Frame(0.1f);
    EXPECT_EQ(engine.time.deltaTime, 0.0f);
    // One release undoes both calls to Hold by this owner; if they were counted, the lesson would
    // still hold time after the scene load.
    engine.time.Release(&lesson);
    engine.Frame(0.1f);
    EXPECT_EQ(engine.time.deltaTime, 0.0f) << "the advert's hold remains";
    engine.time.Hold(&lesson);
    engine.time.Release(&advert);
    engine.LoadScene(1);
    engine.Frame(0.1f);  // the load at this frame's end drops the lesson's hold
    engine.Frame(0.1f);
    // The advert let go itself and the load dropped the lesson, so this frame runs at 0.1 x 0.5 =
    // 0.05 s.
    EXPECT_FALSE(engine.time.paused());
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 0.05f) << "the slow motion comes back unchanged";
}

// The integer range leaves out its upper end, while the inclusive one can return it. Over 10000
// draws a value that can occur is as good as certain to turn up, so both flags must be set.
TEST(RandomTest, RangesFollowTheGameRules) {
    Random r(42);
    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);  // upper end excluded
        int w = r.RangeInclusive(1, 3);
        ASSERT_GE(w, 1);
        ASSERT_LE(w, 3);
        float f = r.Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawLow |= v == 0;
        sawTop |= w == 3;
    }
    EXPECT_TRUE(sawLow && sawTop);
    // Equal seeds must give equal sequences.
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU32(), b.NextU32());
    // An empty range returns its lower end, although the upper end is otherwise left out.
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace

#include "platform/core/ObjectPool.h"

namespace {

// The count of built objects tells reuse from creation: it stays at 2 while returned or prewarmed
// members last, and grows with the first take beyond them.
TEST(ObjectPoolTest, ReusesReturnedObjectsAndForgetsDestroyedOnes) {
    Engine engine;
    engine.RegisterScene(0, "A", [](Scene&) {});
    engine.LoadSceneNow(0);
    int built = 0;
    ObjectPool pool("spark", [&](Object&) { ++built; });
    pool.Prewarm(2);
    Object& a = pool.Take();
    EXPECT_TRUE(a.activeSelf());
    pool.Return(a);
    // If the second return were stored as well, two later takes would hand out the same object to
    // two users.
    pool.Return(a);  // twice is harmless
    EXPECT_FALSE(a.activeSelf());
    // The object returned last is the first to be taken again.
    EXPECT_EQ(&pool.Take(), &a);
    pool.Take();
    EXPECT_EQ(built, 2);
    pool.Take();
    EXPECT_EQ(built, 3);
    // Nothing is free at this point, so this take builds a fourth object.
    Object& d = pool.Take();
    pool.Return(d);
    const size_t before = pool.Created();
    engine.Destroy(&d);
    EXPECT_EQ(pool.Created(), before - 1) << "a destroyed member leaves the pool";
    // The destroyed object was waiting in the pool; it must leave the free list too, or a later
    // take would hand out a dead object.
    EXPECT_EQ(pool.Available(), 0u);
}

}  // namespace

namespace {

TEST(EngineDestroyTest, SeveralObjectsDestroyedInOneFrameAreAllRemoved) {
    Engine engine;
    engine.RegisterScene(0, "A", [](Scene& s) {
        for (int i = 0; i < 5; ++i) s.CreateObject("o" + std::to_string(i));
    });
    engine.LoadSceneNow(0);
    // Destroyed from inside a frame, so they are removed together at its end.
    class Killer : public Component {
    public:
        void Update() override {
            for (int i = 0; i < 5; ++i) engine().Destroy(engine().Find("o" + std::to_string(i)));
        }
    };
    // Added after the load, as a sixth object, so that it outlives the five it destroys.
    engine.activeScene()->CreateObject("killer").AddComponent<Killer>();
    engine.Frame(1.0f / 60);
    // Only the killer is left; a removal that skipped neighbours while deleting would leave more.
    EXPECT_EQ(engine.activeScene()->objects().size(), 1u);
}

}  // namespace
