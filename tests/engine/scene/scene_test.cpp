/*
 * Checks the scene runtime from outside: loading, activation, destruction, hierarchy, look-ups,
 * routines and events. Witness components write their hooks into a diary, Actor components count
 * how far their routines have come, and the tests step frames and compare what was recorded. Many
 * expectations are about order, so the number of frames run between an action and its check is
 * part of the test.
 */
#include "support/scene_test.h"

#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "engine/scene/runtime.h"

namespace mirelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

class Witness : public Component {
public:
    explicit Witness(Diary& diary) : diary(diary) {}
    void Note(const char* what) { diary.push_back(Owner().name + " " + what); }

private:
    void OnCreate() override { Note("created"); }
    void OnEnable() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disabled"); }
    void OnDestroy() override { Note("destroyed"); }

    Diary& diary;
};

// The lower priority puts its create, enable, frame and disable hooks ahead of a plain Witness,
// even when its object was added later.
class EarlyWitness : public Witness {
public:
    static constexpr int kPriority = -1;
    using Witness::Witness;
};

class Actor : public Component {
public:
    // Counts once before the first wait, so count is one more than the number of waits that have
    // finished.
    Routine Count(Wait wait) {
        for (;;) {
            ++count;
            co_await wait;
        }
    }

    // The increment right after ending the object still runs, because the routine is stopped at
    // its next wait and not in mid-step; the second increment must not be reached.
    Routine EndOwnObject(bool destroy) {
        co_await NextFrame();
        destroy ? Destroy(Owner()) : Owner().SetActive(false);
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine Fail() {
        co_await Seconds(0.5f);
        other->SetActive(false);
    }

    Routine Nest() {
        co_await Until([this] { return count > 0; });
        ++count;
        co_await Fail();
        ++count;
    }

    int count = 0;
    Ref<SceneObject> other;
};

/// An interface that sits after the component in the class, so that a look-up must move the pointer.
class Counted {
public:
    virtual ~Counted() = default;
    int tally = 7;
};

class CountedActor : public Actor, public Counted {};

struct Lives {
    Diary diary;
};

// Lives comes first among the bases, so the diary is built before SceneTest and destroyed after
// it; witnesses hold a reference to it and may still report during teardown.
class SceneLife : protected Lives, public SceneTest {
protected:
    Diary Taken() { return std::exchange(diary, {}); }
};

TEST_F(SceneLife, LoadingCreatesAllThenTellsThenRunsFirstFrames) {
    auto& scenes = Use<Scenes>();
    scenes.Define("Room", {[&](Scene& scene) { scene.Add("a").Add<Witness>(diary); },
                           [&](Scene& scene) { scene.Add("b").Add<EarlyWitness>(diary); }});
    scenes.OnSceneLoaded.Listen(scenes, [&] { diary.push_back("loaded"); });
    const auto load = scenes.LoadInBackground("Room");
    RunFrames();
    EXPECT_THAT(diary, IsEmpty());
    // Objects of a scene still being built stay out of searches, even those that include inactive
    // objects, until the scene opens.
    EXPECT_EQ(FindObject("a", Inactive::Include), nullptr);
    RunFrames();
    EXPECT_TRUE(load->done);
    // Creation and enabling go in pairs per component, while the first, frame and late hooks each
    // finish for both objects before the next kind starts.
    EXPECT_THAT(Taken(), ElementsAre("b created", "b enabled", "a created", "a enabled", "loaded", "b first", "a first",
                                     "b frame", "a frame", "b late", "a late"));
    scenes.Unload("Room");
    RunFrames();
    // Disabling follows priority, but destruction goes a before b, the order of the building
    // steps.
    EXPECT_THAT(Taken(), ElementsAre("b disabled", "a disabled", "a destroyed", "b destroyed"));
}

/// Frames from asking for a background load of that scene to its coming alive.
int FramesToOpenInBackground(std::string_view name) {
    const auto load = Use<Scenes>().LoadInBackground(name);
    constexpr int kMostFrames = 20;
    int frames = 0;
    // The cap keeps a load that never finishes from hanging the test.
    for (; !load->done && frames < kMostFrames; ++frames) Runtime::Current().RunFrame();
    return frames;
}

TEST_F(SceneTest, LoadingInTheBackgroundBuildsAFixedCountOfStepsAFrameThenOpensOnTheNext) {
    constexpr std::size_t kShare = Scenes::kStepsPerFrame;
    const auto quick = [](Scene&) {};
    // Building takes the steps divided by the share, rounded up, and opening takes one frame more:
    // kShare + 1 steps build in two frames and open on the third.
    for (const auto& [steps, frames] :
         std::vector<std::pair<std::size_t, int>>{{1, 2}, {kShare, 2}, {kShare + 1, 3}, {2 * kShare + 1, 4}}) {
        const std::string name = fmt::format("Hall of {}", steps);
        Use<Scenes>().Define(name, std::vector<SceneStep>(steps, quick));
        EXPECT_EQ(FramesToOpenInBackground(name), frames) << steps << " steps";
    }
}

TEST_F(SceneTest, ABackgroundLoadOpensOnTheSameFrameHoweverLongItsStepsTake) {
    // A step held back past a whole frame, as on a busy machine, must not move the frame the scene comes alive on.
    constexpr auto kHeldBack = std::chrono::milliseconds(40);
    const auto quick = [](Scene&) {};
    const auto held = [kHeldBack](Scene&) { std::this_thread::sleep_for(kHeldBack); };
    Use<Scenes>().Define("Quick Hall", {quick, quick, quick, quick, quick, quick});
    Use<Scenes>().Define("Busy Hall", {held, quick, quick, held, quick, quick});
    const int quickFrames = FramesToOpenInBackground("Quick Hall");
    EXPECT_EQ(FramesToOpenInBackground("Busy Hall"), quickFrames);
}

TEST_F(SceneLife, ActivationRunsHooksAtOnceAndDestructionWaitsForTheFramesEnd) {
    SceneObject& top = NewObject("top");
    // An inactive parent holds back the child's hooks, creation included, until it is switched on.
    top.SetActive(false);
    const Ref<Witness> witness = top.AddChild("a").Add<Witness>(diary);
    RunFrames();
    EXPECT_THAT(diary, IsEmpty());
    top.SetActive(true);
    EXPECT_THAT(Taken(), ElementsAre("a created", "a enabled"));
    Destroy(top);
    EXPECT_TRUE(witness);
    RunFrames();
    // Destroy was called before this frame, yet the frame hooks still run and the teardown comes
    // after them.
    EXPECT_THAT(Taken(), ElementsAre("a first", "a frame", "a late", "a disabled", "a destroyed"));
    NewObject().Add<Actor>();  // takes over the freed slots
    // The slot may hold another component now, so the old reference must tell the two apart and
    // neither look valid nor reach the newcomer.
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Note("late"), std::runtime_error);
}

TEST_F(SceneTest, OnlyKeptObjectsAndAdditiveLoadsSurviveALoad) {
    Use<Scenes>().Define("Room", {});
    const Ref<SceneObject> kept = NewObject(), lost = NewObject();
    KeepAcrossScenes(*kept);
    Use<Scenes>().Load("Room", LoadMode::Additive);
    RunFrames();
    EXPECT_TRUE(lost);
    Use<Scenes>().Load("Room");
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
    SceneObject& hand = NewObject("hand", {1, 2, 3});
    hand.SetRotation(Euler(0, 90, 0));
    hand.SetLocalScale(0.1f);
    SceneObject& cup = NewObject("cup", {2, 2, 3});
    cup.SetParent(&hand);
    // The cup is one unit along world x from the hand. The quarter turn lays the hand's z axis on
    // world x, and dividing by its scale of 0.1 makes that local (0, 0, 10).
    EXPECT_THAT(cup.LocalPosition(), Near({0, 0, 10}));
    EXPECT_THAT(cup.WorldScale(), Near({1, 1, 1}));
    hand.SetRotation({});
    // Local (0, 0, 10) times 0.1 is now one unit along world z, added to the hand's (1, 2, 3).
    EXPECT_THAT(cup.Position(), Near({1, 2, 4}));
    // The cup already hangs under the hand, so this would close a loop; the refusal arrives as a
    // recorded error, not as an exception.
    hand.SetParent(&cup);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot hang under")));
}

TEST_F(SceneTest, SearchesGoInHierarchyOrder) {
    SceneObject& first = NewObject("first");
    SceneObject& hidden = first.AddChild("shelf").AddChild("jar");
    SceneObject& shown = NewObject("second").AddChild("jar");
    // The shown jar is set up first, so results in order of tagging or adding would differ from
    // hierarchy order.
    for (SceneObject* jar : {&shown, &hidden}) jar->tag = "Food", jar->Add<Actor>();
    hidden.Parent()->SetActive(false);
    EXPECT_EQ(FindObject("jar"), &shown);
    EXPECT_THAT(FindAllWithTag("Food", Inactive::Include), ElementsAre(&hidden, &shown));
    EXPECT_THAT(FindComponents<Actor>(), ElementsAre(shown.Get<Actor>()));
    EXPECT_EQ(first.GetInChildren<Actor>(), nullptr);
    EXPECT_EQ(&first.GetScene().Require("second/jar"), &shown);
}

// The witnesses write into the diary until the scene is torn down, so the fixture keeps it.
TEST_F(SceneLife, LookUpsByTypeFindBasesAndInterfacesEveryTime) {
    // Twice over, since the second look-up of a class is answered differently from the first.
    for (int round = 0; round < 2; ++round) {
        SceneObject& object = NewObject("object");
        auto& witness = object.Add<EarlyWitness>(diary);
        auto& counted = object.Add<CountedActor>();
        EXPECT_EQ(object.Get<Witness>(), &witness);
        EXPECT_EQ(object.Get<Actor>(), &counted);
        // The look-up must yield the address of the Counted part, as dynamic_cast does; with the
        // component's own address, tally would be read from the wrong place.
        ASSERT_EQ(object.Get<Counted>(), dynamic_cast<Counted*>(&counted));
        EXPECT_EQ(object.Get<Counted>()->tally, 7);
        EXPECT_EQ(object.GetAll<Component>().size(), 2);
        EXPECT_EQ(NewObject("bare").Add<Actor>().Owner().Get<Counted>(), nullptr);
        EXPECT_EQ(ComponentAs<Counted>(static_cast<Component*>(nullptr)), nullptr);
    }
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocks) {
    struct Case {
        Wait wait;
        int atFullSpeed, whenStopped;
    };
    // The numbers are waits finished in one second: 2 of half a second, 60 frames or 50 physics
    // steps. At time scale 0 the scaled clock and physics stand still, while real time and frames
    // go on.
    for (const Case& c : {Case{Seconds(0.5f), 2, 0}, Case{RealSeconds(0.5f), 2, 2}, Case{NextFrame(), 60, 60},
                          Case{EndOfFrame(), 60, 60}, Case{NextPhysicsStep(), 50, 0}}) {
        Restart();
        auto& actor = NewObject().Add<Actor>();
        actor.StartRoutine(actor.Count(c.wait));
        // Disabling the component does not stop its routines, unlike switching off the whole
        // object in the next test.
        actor.SetEnabled(false);
        RunSeconds(1);
        EXPECT_EQ(actor.count, 1 + c.atFullSpeed);
        Time::SetScale(0);
        RunSeconds(1);
        EXPECT_EQ(actor.count, 1 + c.atFullSpeed + c.whenStopped);
    }
}

TEST_F(SceneTest, ARoutineMayEndItsOwnObject) {
    const Ref<Actor> hidden = NewObject().Add<Actor>(), destroyed = NewObject().Add<Actor>();
    const RoutineHandle hiding = hidden->StartRoutine(hidden->EndOwnObject(false));
    const RoutineHandle destroying = destroyed->StartRoutine(destroyed->EndOwnObject(true));
    RunFrames();
    hidden->Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(hidden->count, 1);
    EXPECT_FALSE(destroyed || hiding.Running() || destroying.Running());
}

TEST_F(SceneTest, AnErrorEndsOneRoutineAndNamesItsObject) {
    auto& actor = NewObject("Cafe").AddChild("Bell").Add<Actor>();
    actor.StartRoutine(actor.Nest());
    RunFrames(5);
    actor.count = 1;
    RunSeconds(1);
    // Nest raised 1 to 2 and then waited on Fail, whose error ended Nest too, before its last
    // increment.
    EXPECT_EQ(actor.count, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Cafe/Bell (Actor, routine): empty reference to SceneObject"));
}

TEST_F(SceneTest, EventsCanBeChangedWhileRaised) {
    Event<int> event;
    Diary heard;
    SceneObject &a = NewObject(), &b = NewObject(), &gone = NewObject();
    event.Wire(a, [&](int depth) {
        heard.push_back("wired");
        event.RemoveAllListeners();
        if (depth > 0) event.Listen(b, [&] { heard.push_back("new"); });
    });
    event.Listen(b, [&] { heard.push_back("removed"); });
    event.Wire(gone, [&] { heard.push_back("orphan"); });
    event.Wire(b, &SceneObject::SetActive, false);
    Destroy(gone);
    RunFrames();
    event.Raise(1);
    // A listener removed before its turn is not called, one added during the raise is not called
    // in that raise, and the wire of a destroyed owner is skipped. RemoveAllListeners leaves wires
    // alone, which is why b is still switched off.
    EXPECT_THAT(heard, ElementsAre("wired"));
    EXPECT_FALSE(b.ActiveSelf());
}

}  // namespace
}  // namespace mirelo
