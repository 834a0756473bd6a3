#pragma once

#include <string>
#include <vector>

#include "core/FeedbackType.h"
#include "core/utilities/AnimEventTriggerDetector.h"
#include "core/utilities/TweenWrapper.h"
#include "engine/scene/Template.h"

class Animator;
class Text;

NAMED_ENUM(FeedbackHandlerType, Primary, Secondary);

/// One money counter of the panel, with the effects that go with a change. A change of 0 counts as a loss.
class GamePanelFeedbackHandler : public Component {
public:
    using Relay = Utilities::AnimEventTriggerDetector;

    ::FeedbackHandlerType FeedbackHandlerType = ::FeedbackHandlerType::Primary;
    /// Takes the triggers "Gain" and "Loss"; every other animator here takes "Play".
    Ref<Animator> _uiScoreAnimator;
    Ref<Text> _currentScoreText, _gainedScoreText, _lostScoreText;
    Template<GameObject> _positiveParticleSystem, _negativeParticleSystem;
    std::vector<std::string> _positiveFeedbackTexts, _negativeFeedbackTexts;
    Ref<Animator> _positiveTextFeedbackAnimator, _negativeTextFeedbackAnimator;
    Ref<Text> _positiveTextFeedbackUGUI, _negativeTextFeedbackUGUI;
    Ref<Relay> _positiveTextAnimEventTriggerDetector, _negativeTextAnimEventTriggerDetector;
    Ref<Animator> _positiveImageParticleAnimator, _negativeImageParticleAnimator;
    Ref<Relay> _positiveImageParticleAnimEventTriggerDetector, _negativeImageParticleAnimEventTriggerDetector;
    Ref<Animator> _positiveEmojiFeedbackAnimator, _negativeEmojiFeedbackAnimator;
    Ref<Relay> _positiveEmojiAnimEventTriggerDetector, _negativeEmojiAnimEventTriggerDetector;

    /// Start and stop listening to the feedback clips.
    void Initialize();
    void Dispose();

    void SetCurrentUIScoreText();
    /// Counts up or down to the session's total, which must already include the change.
    void PlayUIScoreAnimation(int score);
    void PlayFeedbackAnimation(int score, FeedbackType type);
    void CreatePositiveParticleSystem();
    void CreateNegativeParticleSystem();

private:
    int SessionTotal() const;
    std::vector<Ref<Relay>> Relays() const;
    void CreateParticleSystem(const Template<GameObject>& effect);
    /// The clips end with "Finished", having hidden themselves.
    void OnFeedbackAnimEvent(const std::string& /*key*/) {}

    Utilities::TweenWrapper _uiScoreTween;
    int _targetScore = 0;
};
