/*
 * Shows a change of money in two parts that callers start separately: a count on the score text,
 * and one-shot effects chosen by feedback type. The sign of the change picks the positive or
 * negative variant, and the total is read from the level session when a count starts or the text
 * is set. A running count is cancelled before either, so that two writers never compete for the
 * text.
 */
#include "screens/GamePanelFeedbackHandler.h"

#include <fmt/core.h>

#include "core/haptics/VibrationManager.h"
#include "core/levels/LevelManager.h"
#include "core/utilities/Extensions.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"

namespace {

constexpr float CountSeconds = 0.85f;
constexpr float ParticleSeconds = 5;

void PlayRandomText(const std::vector<std::string>& texts, const Ref<Text>& widget, const Ref<Animator>& animator) {
    // With nothing to pick from, the animation is skipped as well, rather than replaying whatever
    // text the widget holds.
    if (texts.empty()) return;
    widget->SetText(Utilities::Extensions::PickRandom(texts));
    animator->SetTrigger("Play");
}

}  // namespace

void GamePanelFeedbackHandler::Initialize() {
    for (const auto& relay : Relays()) {
        relay->AnimEventOccured.Add(this, &GamePanelFeedbackHandler::OnFeedbackAnimEvent);
    }
}

void GamePanelFeedbackHandler::Dispose() {
    for (const auto& relay : Relays()) relay->AnimEventOccured.RemoveAll(this);
}

void GamePanelFeedbackHandler::SetCurrentUIScoreText() {
    // A count left over from before a restart would end on money the player no longer has.
    _uiScoreTween.Cancel();
    _currentScoreText->SetText(std::to_string(SessionTotal()));
}

void GamePanelFeedbackHandler::PlayUIScoreAnimation(int score) {
    _uiScoreTween.Cancel();
    if (score > 0) {
        _gainedScoreText->SetText(fmt::format("+{}", score));
        _uiScoreAnimator->SetTrigger("Gain");
    } else {
        // The format supplies the minus sign, so the number is negated first, in 64 bits because
        // the lowest int has no positive counterpart in int.
        _lostScoreText->SetText(fmt::format("-{}", -int64_t{score}));
        _uiScoreAnimator->SetTrigger("Loss");
    }

    _targetScore = SessionTotal();
    // In double precision: a float cannot hold a large total exactly.
    const auto show = [this, score](float shareLeft) {
        // shareLeft runs from 1 to 0. With a total of 150 after a gain of 50, the text starts at
        // 100, passes 125 halfway and ends on 150.
        _currentScoreText->SetText(std::to_string(int64_t(_targetScore - double(score) * shareLeft)));
    };
    _uiScoreTween = Tween::Value(this, 1, 0, CountSeconds, show).IgnoreTimeScale();
}

void GamePanelFeedbackHandler::PlayFeedbackAnimation(int score, FeedbackType type) {
    const bool positive = score > 0;
    switch (type) {
        case FeedbackType::TextFeedback:
            positive ? PlayRandomText(_positiveFeedbackTexts, _positiveTextFeedbackUGUI, _positiveTextFeedbackAnimator)
                     : PlayRandomText(_negativeFeedbackTexts, _negativeTextFeedbackUGUI, _negativeTextFeedbackAnimator);
            break;
        case FeedbackType::ImageParticleFeedback:
            (positive ? _positiveImageParticleAnimator : _negativeImageParticleAnimator)->SetTrigger("Play");
            // The one feedback type that also vibrates, for gains and losses alike.
            Managers::VibrationManager::TriggerVibration(HapticTypes::MediumImpact, 1, 5, true);
            break;
        case FeedbackType::EmojiFeedback:
            (positive ? _positiveEmojiFeedbackAnimator : _negativeEmojiFeedbackAnimator)->SetTrigger("Play");
            break;
        case FeedbackType::ParticleFeedback:
            positive ? CreatePositiveParticleSystem() : CreateNegativeParticleSystem();
            break;
        case FeedbackType::None:
            break;
    }
}

void GamePanelFeedbackHandler::CreatePositiveParticleSystem() {
    CreateParticleSystem(_positiveParticleSystem);
}

void GamePanelFeedbackHandler::CreateNegativeParticleSystem() {
    CreateParticleSystem(_negativeParticleSystem);
}

int GamePanelFeedbackHandler::SessionTotal() const {
    const auto& session = LevelManager::Session();
    // The field has the same name as its enum, so the leading :: is needed to reach the type.
    return FeedbackHandlerType == ::FeedbackHandlerType::Primary ? session.Score() : session.SecondaryScore();
}

// Initialize and Dispose both walk this list, which keeps their subscriptions matched. They use
// each entry unchecked, so all six relays have to be assigned.
std::vector<Ref<GamePanelFeedbackHandler::Relay>> GamePanelFeedbackHandler::Relays() const {
    return {_positiveTextAnimEventTriggerDetector,          _negativeTextAnimEventTriggerDetector,
            _positiveImageParticleAnimEventTriggerDetector, _negativeImageParticleAnimEventTriggerDetector,
            _positiveEmojiAnimEventTriggerDetector,         _negativeEmojiAnimEventTriggerDetector};
}

void GamePanelFeedbackHandler::CreateParticleSystem(const Template<GameObject>& effect) {
    // The effect hangs from the grandparent, beside this object's parent, so it does not move or
    // hide with the counter itself. Without a parent, null is passed instead.
    const GameObject* parent = Object().Parent();
    GameObject& particles = effect.Instantiate(parent ? parent->Parent() : nullptr);
    Tween::Delay(particles, ParticleSeconds, [&particles] { particles.Destroy(); });
}
