/*
 * Pins down when component hooks run, how destruction and references behave, how events treat
 * their listeners and how lookups by type find an interface. The hook tests share one journal:
 * Hooks components append their calls to it, and Take hands the lines over and empties it, so a
 * test can drop what came before and then compare what one step produced. Creation and enabling
 * show without a frame; start, update and destruction need Frame::Run.
 */
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using testing::ElementsAre;

namespace {

std::vector<std::string> journal;

/// Writes each hook it hears into the journal, with its name.
struct Hooks : Component, PointerHandler {
    std::string name = "hooks";
    // Only the create entry shows it, so 0 there means that creation ran before the value was set.
    int authored = 0;

    void Note(const std::string& what) { journal.push_back(name + " " + what); }
    void OnCreate() override { Note("create " + std::to_string(authored)); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnGui() override { Note("gui"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPointerDown(const PointerEvent&) override { Note("pointer"); }
};

std::vector<std::string> Take() {
    return std::exchange(journal, {});
}

const Template<Hooks> Pair("Pair", [](GameObject& root) -> Hooks& {
    auto& parent = root.Add<Hooks>();
    parent.name = "parent";
    auto& child = root.Child("Child").Add<Hooks>();
    child.name = "child";
    // Set after both were added: the creation hooks must still see them.
    parent.authored = 1;
    child.authored = 2;
    return parent;
});

}  // namespace

TEST(Scene, CreationWaitsForTheWholeTreeAndStartWaitsForTheFrame) {
    Hooks& parent = Pair.Instantiate();
    // The parent gets both create and enable before the child gets either. No start yet, since no
    // frame has run.
    EXPECT_THAT(Take(), ElementsAre("parent create 1", "parent enable", "child create 2", "child enable"));
    EXPECT_TRUE(parent.IsLive());

    // Created once even while switched off, and operations work before creation.
    GameObject& off = GameObject::Create("Off").SetActive(false);
    auto& later = off.Add<Hooks>();
    // Off by itself as well as through its object: switching the object on then brings creation
    // but no enable, which needs both.
    later.SetEnabled(false);
    later.name = "later";
    EXPECT_THAT(Take(), ElementsAre());
    off.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("later create 0"));

    Frame::Run();
    // One kind of hook goes through parent and child before the next kind begins. The component
    // that is still disabled writes nothing.
    EXPECT_THAT(Take(), ElementsAre("parent start", "child start", "parent step", "child step", "parent update",
                                    "child update", "parent late", "child late", "parent gui", "child gui"));
    later.SetEnabled(true);
    Frame::Run();
    EXPECT_THAT(Take(), testing::IsSupersetOf({"later enable", "later start", "later update"}));
}

TEST(Scene, FrameRunsItsStepsInTheContractedOrder) {
    Frame::Run();
    auto& hooks =
        Image::Create(Canvas::AddTo(GameObject::Create("Canvas")), "Pad").Sized({400, 400}).Object().Add<Hooks>();
    Tween::Delay(hooks, 0.001f, [] { journal.push_back("tween"); });
    static const ClipPtr still = Clip(1).Share();
    hooks.Object().Add<Animator>().State("Cue", still, {Cue(0, [] { journal.push_back("animator"); })});
    // The lambda is called at once and its closure is gone when the routine resumes. It captures
    // nothing and reaches the journal as a global; a capture would be left dangling.
    hooks.StartRoutine([]() -> Routine {
        co_await NextFrame();
        journal.push_back("routine");
        co_await EndOfFrame();
        journal.push_back("end of frame");
    }());
    // Take then drops what was written so far. The pointer line still appears below, so a press is
    // delivered by the next frame and not by the call.
    Input::Press(0, {540, 960});
    Take();
    Frame::Run(1.0 / 60, [] { journal.push_back("draw"); });
    // Start comes ahead of the first step and update. Tween, routine and animator run between
    // update and late update; the end-of-frame wait resumes after drawing.
    EXPECT_THAT(Take(), ElementsAre("hooks pointer", "hooks start", "hooks step", "hooks update", "tween", "routine",
                                    "animator", "hooks late", "hooks gui", "draw", "end of frame"));
}

TEST(Scene, DestructionWaitsForTheEndOfTheFrame) {
    Hooks& parent = Pair.Instantiate();
    GameObject& root = parent.Object();
    const Ref<GameObject> handle = &root;
    const Ref<Hooks> child = root.Find("Child")->Get<Hooks>();
    Frame::Run();
    Take();

    const int objects = Scene::ObjectCount();
    root.Destroy();
    root.Destroy();
    EXPECT_TRUE(handle);
    EXPECT_EQ(root.Find("Child")->Get<Hooks>(), child.Get());
    Frame::Run();
    // The doomed pair still gets its full frame; only then does each object, parent first, get
    // disable and destroy, once each despite the two calls.
    EXPECT_THAT(Take(), ElementsAre("parent step", "child step", "parent update", "child update", "parent late",
                                    "child late", "parent gui", "child gui", "parent disable", "parent destroy",
                                    "child disable", "child destroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    // The count was read before Destroy; the child goes with its parent, hence two.
    EXPECT_EQ(Scene::ObjectCount(), objects - 2);

    // One component alone.
    auto& kept = GameObject::Create("Kept").Add<Hooks>();
    kept.DestroyComponent();
    EXPECT_NE(kept.Object().Get<Hooks>(), nullptr);
    Frame::Run();
    ASSERT_NE(Scene::FindObject("Kept"), nullptr);
    EXPECT_EQ(Scene::FindObject("Kept")->Get<Hooks>(), nullptr);
}

TEST(Scene, StaleRefReadsAsNullAndThrowsWhenFollowedWhileTheFrameGoesOn) {
    Ref<GameObject> never;
    EXPECT_THROW(never->Name, NullReference);

    GameObject& doomed = GameObject::Create("Doomed");
    const Ref<GameObject> stale = &doomed;
    const Ref<Component> base = &doomed.Add<Hooks>();
    doomed.Destroy();
    Frame::Run();
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_FALSE(base);
    EXPECT_THROW(stale->SetActive(false), NullReference);
    // Equality goes by what a reference reads as: one whose object is gone equals one that never
    // had any.
    EXPECT_EQ(stale, Ref<GameObject>());

    // A hook that follows it is logged as an exception with a stack trace; the other hooks still run.
    struct Follower : Component {
        Ref<GameObject> target;
        void OnUpdate() override { target->SetActive(true); }
    };
    std::vector<LogMessage> logged;
    Log::AddListener([&](const LogMessage& message) { logged.push_back(message); });
    GameObject::Create("Follower").Add<Follower>().target = stale;
    GameObject::Create("After").Add<Hooks>().name = "after";
    Frame::Run();
    Frame::Run();
    // One message for each of the two frames, so a hook that throws is called again in the next
    // frame.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].type, LogType::Exception);
    EXPECT_THAT(logged[0].text, testing::HasSubstr("destroyed"));
    EXPECT_FALSE(logged[0].stackTrace.empty());
    EXPECT_EQ(Log::ExceptionCount(), 2);
    EXPECT_THAT(Take(), testing::Contains("after update").Times(2));
}

TEST(Scene, ListenersKeepTheirOrderAndEndWithTheirOwners) {
    Event<int> scored;
    std::string heard;
    struct Panel : Component {
        std::string* heard = nullptr;
        void OnScored(int points) { *heard += "panel" + std::to_string(points) + " "; }
    };
    auto& panel = GameObject::Create("Panel").Add<Panel>();
    panel.heard = &heard;
    const Callback<int> free([&](int points) { heard += "free" + std::to_string(points) + " "; });

    scored.Add(&panel, &Panel::OnScored);
    scored.Add(free);
    scored.Add(&panel, &Panel::OnScored);
    scored(1);
    EXPECT_EQ(std::exchange(heard, ""), "panel1 free1 panel1 ");
    // Takes out one registration, the latest: panel, free, panel becomes panel, free.
    scored.Remove(&panel, &Panel::OnScored);
    scored(2);
    EXPECT_EQ(std::exchange(heard, ""), "panel2 free2 ");

    // A raise calls the listeners it began with.
    bool once = false;
    // The list is now panel, free, this one. Raise 3 makes it panel, this one, free, free, but the
    // added two wait for raise 4. Without the flag each raise would add one more free.
    scored.Add(&panel, [&](int) {
        if (std::exchange(once, true)) return;
        scored.Remove(free);
        scored.Add(free);
        scored.Add(free);
    });
    scored(3);
    EXPECT_EQ(std::exchange(heard, ""), "panel3 free3 ");
    scored(4);
    EXPECT_EQ(std::exchange(heard, ""), "panel4 free4 free4 ");

    // Ends both listeners added with the panel as owner, the method and the lambda. The free
    // callback has no owner, so its two registrations remain.
    panel.Object().Destroy();
    Frame::Run();
    scored(5);
    EXPECT_EQ(heard, "free5 free5 ");
    EXPECT_EQ(scored.Count(), 2);
}

namespace {

struct Scored {
    virtual ~Scored() = default;
    int points = 0;
};
/// Two classes that keep the same interface at different places, and one that has none of it.
struct ScoredFirst : Scored, Component {};
struct ScoredLast : Component, Scored {};
struct Unscored : Component {};

}  // namespace

TEST(Scene, LookupByTypeFindsAnInterfaceWhereverEachClassKeepsIt) {
    GameObject& root = GameObject::Create("Scored");
    auto& last = root.Child("Last").Add<ScoredLast>();
    auto& first = root.Child("First").Add<ScoredFirst>();
    auto& none = root.Add<Unscored>();
    // Asked twice, so that the second answer is the remembered one.
    for (int round = 0; round < 2; ++round) {
        // Get looks at the object itself and not at its children, which do have the interface.
        EXPECT_EQ(root.Get<Scored>(), nullptr);
        EXPECT_EQ(root.Get<Unscored>(), &none);
        // The cast moves the pointer to the Scored part, so the test compares that address and not
        // the start of the component.
        EXPECT_EQ(last.Object().Get<Scored>(), static_cast<Scored*>(&last));
        EXPECT_EQ(first.Object().Get<Scored>(), static_cast<Scored*>(&first));
        EXPECT_EQ(first.Object().Get<Unscored>(), nullptr);
        EXPECT_THAT(root.GetAllInChildren<Scored>(),
                    ElementsAre(static_cast<Scored*>(&last), static_cast<Scored*>(&first)));
        EXPECT_EQ(root.GetInChildren<const ScoredFirst>(), &first);
    }
}
