#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/motion/Clip.h"
#include "engine/scene/GameObject.h"

/// An animation event: fires once each time its state's clip passes `time`, however long the frame.
struct Cue {
    Cue(float at, Action what) : time(at), action(std::move(what)) {}
    /// Calls a member with fixed arguments: `Cue(0.3f, relay, &Relay::OnAnimEvent, "Opened")`.
    template <class T, class Method, class... Args>
    requires std::is_member_function_pointer_v<Method> Cue(float at, T& target, Method method, Args... args)
        : time(at), action(&target, [=, self = &target] { (self->*method)(args...); }) {}

    float time;
    Action action;
};

/// One state of an animator. Without a clip it shows the rest pose and lasts no time.
struct AnimatorState {
    std::string name;
    ClipPtr clip;
    std::vector<Cue> cues;
    bool loops = false;
    std::string next;            ///< Entered when the clip ends; empty: the last pose is held.
    float speed = 1;             ///< May be negative.
    std::string speedParameter;  ///< A float that multiplies the speed.
    float fade = 0.12f;          ///< Seconds of cross-fade into this state.
};

/// A state machine of clips. The first state added is the default one. Whatever some state animates and the current
/// one does not goes back to its rest value, which is what it had when the animator first ran.
///
///     object.Add<Animator>().Loop("Idle", idle).On("Stamp", stamp, {Cue(0.33f, owner, &Owner::Hit)}).Then("Idle");
class Animator : public Component {
public:
    bool UnscaledTime = false;
    float Speed = 1;

    Animator();
    ~Animator() override;

    // Authoring. Adding a state under a name that exists replaces it.

    /// A state that plays once, and one that loops.
    Animator& State(std::string name, ClipPtr clip = nullptr, std::vector<Cue> cues = {});
    Animator& Loop(std::string name, ClipPtr clip, std::vector<Cue> cues = {});
    /// The same, entered from any state by the trigger of its name.
    Animator& On(std::string trigger, ClipPtr clip, std::vector<Cue> cues = {});
    Animator& LoopOn(std::string trigger, ClipPtr clip, std::vector<Cue> cues = {});
    /// A loop entered from the default state while the bool of its name is set, and left for it when that is cleared.
    Animator& While(std::string flag, ClipPtr clip, std::vector<Cue> cues = {});

    /// These four set up the state added last.
    Animator& Then(std::string next);
    Animator& Fade(float seconds);
    Animator& AtSpeed(float speed);
    Animator& SpeedBy(std::string parameter);

    /// Transitions, tried in the order added; an empty `from` is any state.
    Animator& WhenTrigger(std::string from, std::string trigger, std::string to);
    Animator& WhenBool(std::string from, std::string flag, bool value, std::string to);
    Animator& WhenFloat(std::string from, std::string parameter, std::function<bool(float)> test, std::string to);

    // Driving

    /// Stays set until a transition takes it or it is reset.
    void SetTrigger(const std::string& name) { _triggers.insert(name); }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    /// Set and not yet taken by a transition nor reset.
    bool IsTriggerSet(const std::string& name) const { return _triggers.contains(name); }
    void SetBool(const std::string& name, bool value) { _parameters[name] = value; }
    bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    void SetFloat(const std::string& name, float value) { _parameters[name] = value; }
    float GetFloat(const std::string& name) const;
    /// Jumps to a state without a fade; `progress` is from 0 to 1. Throws for an unknown name.
    void Play(const std::string& state, float progress = 0);
    void CrossFade(const std::string& state);
    void SwapClip(const std::string& state, ClipPtr clip);

    bool HasState(const std::string& state) const;
    /// Every state, in the order added.
    std::vector<std::string> StateNames() const;
    const std::string& CurrentState() const;
    /// Clip lengths played in the current state: 1 at the end, more in a loop.
    float Progress() const;
    /// False once a state that plays once has reached its end.
    bool IsPlaying() const;

    /// For the frame loop.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Transition {
        std::string from, to, trigger;
        std::function<bool()> condition;
    };
    class Poser;

    size_t IndexOf(const std::string& state) const;
    float SpeedOf(const AnimatorState& state) const;
    void Enter(size_t state, float fade);
    void TakeTransition();
    void Advance(float seconds);
    void Step();

    std::deque<AnimatorState> _states;
    std::vector<Transition> _transitions;
    std::set<std::string> _triggers;
    std::map<std::string, float> _parameters;
    std::unique_ptr<Poser> _poser;
    size_t _current = 0, _lastAdded = 0;
    float _time = 0, _fadeLeft = 0, _fadeLength = 0;
    bool _justEntered = true, _bound = false, _posed = false;
    unsigned _entries = 0;
};
