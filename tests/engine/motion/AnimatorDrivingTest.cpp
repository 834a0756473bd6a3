/*
 * Plays one-second clips on a small rig and checks what the animator writes to the rig's children
 * at chosen moments. The tests change speed, time scale, clip, enabled state or triggers between
 * Frame calls, which move time on. Rise and Sink have linear keys, so the height of Part equals
 * plus or minus the clip time and expected values can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/Frame.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"

using testing::ElementsAre;

namespace {

struct Counter : Component {
    std::vector<float> at;
    // The animator is looked up when the cue fires, so the counter can be added to the rig before
    // it.
    void Hit() { at.push_back(Object().Get<Animator>()->Progress()); }
};

const ClipPtr Rise = Clip(1).Position("Part", {{0, Vec3(0)}, {1, Vec3(0, 1, 0), Ease::Linear}}).Share();
const ClipPtr Sink = Clip(1).Position("Part", {{0, Vec3(0)}, {1, Vec3(0, -1, 0), Ease::Linear}}).Share();

}  // namespace

TEST(Animator, SpeedByAParameterRunsBackwardsAndUnscaledTimeIgnoresTheScale) {
    GameObject& rig = GameObject::Create("Rig");
    GameObject& part = rig.Child("Part");
    Counter& counter = rig.Add<Counter>();
    auto& animator = rig.Add<Animator>().State("Play", Rise, {Cue(0.25f, counter, &Counter::Hit)}).SpeedBy("Speed");
    // A negative speed starts from the clip's end: 0.2 seconds at -2 takes 0.4 off 1 and leaves
    // 0.6.
    animator.SetFloat("Speed", -2);
    Frame::RunFor(0.2);
    EXPECT_NEAR(part.LocalPosition().y, 0.6f, 0.02f);
    // The remaining 0.6 takes 0.3 seconds, so playback stops at exactly 0 and passes the cue at
    // 0.25 once on the way.
    Frame::RunFor(0.5);
    EXPECT_EQ(part.LocalPosition().y, 0.f);
    ASSERT_EQ(counter.at.size(), 1u);
    EXPECT_FALSE(animator.IsPlaying());

    // At time scale 0 only an unscaled animator moves.
    Time::SetScale(0);
    animator.SetFloat("Speed", 1);
    animator.Play("Play");
    Frame::RunFor(0.5);
    EXPECT_EQ(part.LocalPosition().y, 0.f);
    animator.UnscaledTime = true;
    Frame::RunFor(0.5);
    EXPECT_NEAR(part.LocalPosition().y, 0.5f, 0.02f);
}

TEST(Animator, SwappedClipsShowAndADisabledAnimatorLeavesItsObjectsToCode) {
    GameObject& rig = GameObject::Create("Rig");
    GameObject& part = rig.Child("Part");
    auto& animator = rig.Add<Animator>().Loop("Idle", Rise);
    Frame::RunFor(0.5);
    EXPECT_GT(part.LocalPosition().y, 0.3f);
    animator.SwapClip("Idle", Sink);
    Frame::RunFor(0.2);
    // Holds whether the new clip carries on from the old time or starts afresh, as Sink never
    // rises above zero.
    EXPECT_LT(part.LocalPosition().y, 0.f);

    // While enabled, it overwrites what code sets; once disabled, what code sets stays.
    part.SetLocalPosition({5, 5, 5});
    Frame::Run();
    EXPECT_NE(part.LocalPosition(), Vec3(5));
    animator.SetEnabled(false);
    part.SetLocalPosition({5, 5, 5});
    Frame::RunFor(0.5);
    EXPECT_EQ(part.LocalPosition(), Vec3(5));
    // An unknown state name throws, even while the animator is disabled.
    EXPECT_THROW(animator.Play("Missing"), std::out_of_range);
}

TEST(Animator, ClipsKeyColoursAndActiveness) {
    GameObject& rig = GameObject::Create("Rig");
    auto& shown = rig.Child("Shown").Add<MeshRenderer>();
    GameObject& blink = rig.Child("Blink");
    static const ClipPtr flash = Clip(1)
                                     .Tint("Shown", {{0, Colors::White}, {1, Color(1, 0, 0, 1), Ease::Linear}})
                                     .Active("Blink", {{0, true}, {0.5f, false}})
                                     .Share();
    rig.Add<Animator>().State("Flash", flash);
    // After a quarter of the clip green has gone from 1 to 0.75. Activeness does not blend: it
    // keeps the first key's value until the key at 0.5.
    Frame::RunFor(0.25);
    EXPECT_TRUE(blink.ActiveSelf());
    EXPECT_NEAR(shown.GetColor().g, 0.75f, 0.03f);
    // Past the end the last keys hold. The animator sits on the parent, so switching Blink off
    // does not stop it.
    Frame::RunFor(1);
    EXPECT_FALSE(blink.ActiveSelf());
    EXPECT_EQ(shown.GetColor(), Color(1, 0, 0, 1));
}

TEST(Animator, ATriggerWaitsWhileDisabledUntilATransitionTakesItOrItIsReset) {
    GameObject& rig = GameObject::Create("Rig");
    rig.Child("Part");
    auto& animator = rig.Add<Animator>().State("Idle").On("Rise", Rise);
    animator.SetEnabled(false);
    animator.SetTrigger("Rise");
    Frame::RunFor(0.2);
    EXPECT_TRUE(animator.IsTriggerSet("Rise"));
    animator.ResetTrigger("Rise");
    EXPECT_FALSE(animator.IsTriggerSet("Rise"));

    animator.SetTrigger("Rise");
    animator.SetEnabled(true);
    // One enabled frame is enough to take the waiting trigger, clear it and enter the state.
    Frame::Run();
    EXPECT_FALSE(animator.IsTriggerSet("Rise"));
    EXPECT_EQ(animator.CurrentState(), "Rise");
}
