/*
 * Runs a state machine of clips, one step per frame for each animator on the roster. A step binds
 * newly added clips, takes at most one transition, moves the time on, writes the pose through the
 * `Poser`, then runs the cues passed and, at a clip's end, goes to the next state. Every change of
 * state goes through `Enter`, which counts entries so that a step can tell when a cue has already
 * moved the animator on.
 */
#include "engine/motion/Animator.h"

#include "base/Log.h"
#include "engine/Time.h"
#include "engine/motion/Poser.h"

namespace {

/// Keeps a cue from being a frame late because sixty sixtieths add up to a little less than one.
constexpr float Slack = 1e-4f;

float LengthOf(const AnimatorState& state) {
    return state.clip ? state.clip->Length() : 0;
}

/// The cues passed on the way from one time to another, in the order they were passed. The start is included only on
/// entering the state; a loop's times run on past its length.
std::vector<Action> CuesPassed(const AnimatorState& state, float from, float to, bool justEntered) {
    const float length = LengthOf(state), direction = to < from ? -1.f : 1.f;
    const bool laps = state.loops && length > 0;
    // The lap before is searched too, because a cue at the clip's very end lies on the border
    // between two laps. On entering it is left out, or such a cue would fire at time 0.
    const int firstLap = laps ? int(std::floor(std::min(from, to) / length)) - !justEntered : 0;
    const int lastLap = laps ? int(std::floor((std::max(from, to) + Slack) / length)) : 0;
    std::multimap<float, Action> passed;
    for (const Cue& cue : state.cues) {
        for (int lap = firstLap; lap <= lastLap; ++lap) {
            // Times multiplied by the direction grow along the way even when playing backwards, so
            // the same comparisons and the map's order serve both ways. A cue set past the clip's
            // end counts as being at its end.
            const float at = (std::min(cue.time, length) + float(lap) * length) * direction;
            const bool ahead = justEntered ? at >= from * direction : at > from * direction + Slack;
            // A cue fired early by the slack is shut out of the next step by the same slack. With
            // a length of 1, going from 0.9 to 2.2 passes a cue at 0.5 once, at 1.5.
            if (ahead && at <= to * direction + Slack) passed.emplace(at, cue.action);
        }
    }
    std::vector<Action> actions;
    for (const auto& [at, action] : passed) actions.push_back(action);
    return actions;
}

}  // namespace

Animator::Animator() : _poser(std::make_unique<Poser>()) {}
Animator::~Animator() = default;

Animator& Animator::State(std::string name, ClipPtr clip, std::vector<Cue> cues) {
    _lastAdded = size_t(std::ranges::find(_states, name, &AnimatorState::name) - _states.begin());
    if (_lastAdded == _states.size()) _states.emplace_back();
    // Replacing a state also resets its loop, speed, fade and next state. Transitions go by name
    // and stay in force.
    _states[_lastAdded] = {std::move(name), std::move(clip), std::move(cues)};
    _bound = false;
    return *this;
}

Animator& Animator::Loop(std::string name, ClipPtr clip, std::vector<Cue> cues) {
    State(std::move(name), std::move(clip), std::move(cues));
    _states[_lastAdded].loops = true;
    return *this;
}

Animator& Animator::On(std::string trigger, ClipPtr clip, std::vector<Cue> cues) {
    return State(trigger, std::move(clip), std::move(cues)).WhenTrigger("", trigger, trigger);
}

Animator& Animator::LoopOn(std::string trigger, ClipPtr clip, std::vector<Cue> cues) {
    return Loop(trigger, std::move(clip), std::move(cues)).WhenTrigger("", trigger, trigger);
}

Animator& Animator::While(std::string flag, ClipPtr clip, std::vector<Cue> cues) {
    // Throws if no default state has been added yet.
    const std::string usual = _states.at(0).name;
    return Loop(flag, std::move(clip), std::move(cues))
        .WhenBool(usual, flag, true, flag)
        .WhenBool(flag, flag, false, usual);
}

Animator& Animator::Then(std::string next) {
    _states.at(_lastAdded).next = std::move(next);
    return *this;
}

Animator& Animator::Fade(float seconds) {
    _states.at(_lastAdded).fade = seconds;
    return *this;
}

Animator& Animator::AtSpeed(float speed) {
    _states.at(_lastAdded).speed = speed;
    return *this;
}

Animator& Animator::SpeedBy(std::string parameter) {
    // A parameter never set reads as 0, which would freeze the state. A value set earlier is kept.
    _parameters.try_emplace(parameter, 1.f);
    _states.at(_lastAdded).speedParameter = std::move(parameter);
    return *this;
}

Animator& Animator::WhenTrigger(std::string from, std::string trigger, std::string to) {
    _transitions.push_back({std::move(from), std::move(to), std::move(trigger), {}});
    return *this;
}

Animator& Animator::WhenBool(std::string from, std::string flag, bool value, std::string to) {
    return WhenFloat(
        std::move(from), std::move(flag), [=](float set) { return (set != 0) == value; }, std::move(to));
}

Animator& Animator::WhenFloat(std::string from, std::string parameter, std::function<bool(float)> test,
                              std::string to) {
    // The condition captures `this`, so the animator must stay at its address.
    _transitions.push_back({std::move(from), std::move(to), "", [=, this] { return test(GetFloat(parameter)); }});
    return *this;
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state, float progress) {
    Enter(IndexOf(state), 0);
    _time = progress * LengthOf(_states[_current]);
}

void Animator::CrossFade(const std::string& state) {
    Enter(IndexOf(state), _states[IndexOf(state)].fade);
}

void Animator::SwapClip(const std::string& state, ClipPtr clip) {
    _states[IndexOf(state)].clip = std::move(clip);
    _bound = false;
}

bool Animator::HasState(const std::string& state) const {
    return std::ranges::find(_states, state, &AnimatorState::name) != _states.end();
}

std::vector<std::string> Animator::StateNames() const {
    std::vector<std::string> names;
    for (const AnimatorState& state : _states) names.push_back(state.name);
    return names;
}

const std::string& Animator::CurrentState() const {
    return _states.at(_current).name;
}

float Animator::Progress() const {
    const float length = _states.empty() ? 0 : LengthOf(_states[_current]);
    return length > 0 ? _time / length : 1;
}

bool Animator::IsPlaying() const {
    if (_states.empty()) return false;
    const AnimatorState& state = _states[_current];
    // Played backwards, a state ends at its start, where it also stands until its first step.
    if (!state.loops && SpeedOf(state) < 0) return _justEntered || _time > 0;
    return state.loops || Progress() < 1;
}

float Animator::SpeedOf(const AnimatorState& state) const {
    return state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
}

size_t Animator::IndexOf(const std::string& state) const {
    const auto found = std::ranges::find(_states, state, &AnimatorState::name);
    if (found == _states.end())
        throw std::out_of_range("The animator of \"" + Object().Name + "\" has no state \"" + state + "\"");
    return size_t(found - _states.begin());
}

void Animator::Enter(size_t state, float fade) {
    _current = state;
    _time = 0;
    // With nothing shown yet there is nothing to fade from.
    _fadeLeft = _fadeLength = _posed ? fade : 0;
    _justEntered = true;
    ++_entries;
    _poser->BeginFade();
}

void Animator::TakeTransition() {
    const std::string& current = CurrentState();
    for (const Transition& transition : _transitions) {
        // A condition leading to the current state is skipped, or it would restart that state
        // every step. A trigger may restart it.
        if (transition.condition ? transition.to == current : _triggers.empty()) continue;
        if (!transition.from.empty() && transition.from != current) continue;
        // Erasing takes the trigger. One that fits no transition from the current state stays set
        // for a later step.
        if (transition.condition ? transition.condition() : _triggers.erase(transition.trigger) > 0) {
            return CrossFade(transition.to);
        }
    }
}

void Animator::Advance(float seconds) {
    // This reference stays valid when a cue adds a state, since a deque does not move its elements
    // as it grows at the end.
    const AnimatorState& state = _states[_current];
    const float length = LengthOf(state);
    const float speed = SpeedOf(state);
    // Played backwards, a state starts at its end, unless `Play` has put it elsewhere.
    if (_justEntered && speed < 0 && _time == 0) _time = length;
    const float from = _time;
    _time += seconds * speed;
    // Snapping to the exact length lets the end be tested with `==` below: with a length of 1,
    // 0.99995 becomes 1.
    if (!state.loops) _time = _time >= length - Slack && speed > 0 ? length : std::clamp(_time, 0.f, length);
    _fadeLeft = std::max(_fadeLeft - seconds, 0.f);

    const unsigned entry = _entries;
    const bool atEnd = !state.loops && _time == (speed < 0 ? 0 : length);
    // The flag is cleared before posing, since hooks and cues may enter a state and set it anew.
    const std::vector<Action> cues = CuesPassed(state, from, _time, std::exchange(_justEntered, false));
    // With 0.06 of 0.12 seconds left, the weight is 0.5. Without a fade it is 1, and nothing is
    // divided by zero.
    const float weight = _fadeLength > 0 ? Evaluate(Ease::InOutSine, 1 - _fadeLeft / _fadeLength) : 1;
    _posed = true;
    // Only the sampled time is wrapped. `_time` goes on counting laps for `Progress` and the cues.
    _poser->Pose(state.clip, state.loops && length > 0 ? Math::Repeat(_time, length) : _time, weight);
    for (const Action& cue : cues) Log::Guard(cue);
    // A cue may have moved the animator on already.
    if (atEnd && entry == _entries && !state.next.empty()) CrossFade(state.next);
}

void Animator::Step() {
    if (_states.empty()) return;
    // The clips of all states are bound, not just the current one's, so that the poser can return
    // to rest what the current clip leaves alone.
    if (!std::exchange(_bound, true)) {
        for (const AnimatorState& state : _states) _poser->Bind(Object(), state.clip);
    }
    TakeTransition();
    Advance((UnscaledTime ? Time::UnscaledDelta() : Time::Delta()) * Speed);
}

void Animator::UpdateAll() {
    // Loops over a copy, because hooks and cues run by a step may make animators join or leave the
    // roster.
    for (Animator* animator : std::vector(Roster<Animator>::Members)) {
        if (animator->IsLive()) Log::Guard([&] { animator->Step(); });
    }
}

void Animator::OnEnable() {
    Roster<Animator>::Join(this);
}

void Animator::OnDisable() {
    Roster<Animator>::Leave(this);
    // Disabling the component alone keeps its state and time. Once the object is inactive, the
    // animator starts over from the default state without a fade; its parameters are kept.
    if (Object().ActiveInHierarchy()) return;
    _posed = false;
    _triggers.clear();
    Enter(0, 0);
}
