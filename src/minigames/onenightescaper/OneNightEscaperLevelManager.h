#pragma once

#include "minigames/onenightescaper/NoiseMeterBehaviour.h"
#include "minigames/onenightescaper/OneNightEscaperPlayboyController.h"

namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts {

/// One night: the man, the sleeper and the door, and how loud a step is and how fast the noise fades. Each step
/// raises the meter; 0.2 s after a finger lifts, the noise starts to fade on every physics step, until the next step.
class OneNightEscaperLevelManager : public Component {
public:
    static constexpr float CooldownDelay = 0.2f;
    static constexpr const char* EndTrigger = "End";

    Event<> OnSuccess;

    Ref<OneNightEscaperPlayboyController> PlayboyController;
    /// Takes "Caught" when she wakes.
    Ref<::Animator> WomanAnimator;
    /// Takes "End" as he slips out.
    Ref<::Animator> DoorAnimator;
    /// Meter share added by each step.
    float _eachStepNoiseFactor = 0.1f;
    /// Meter share taken off by each fading turn of the needle; kept negative.
    float _noiseDecreaseFactor = -0.03f;

    void Initialize(OneNightEscaperInputManager& inputManager, NoiseMeterBehaviour& noiseMeterBehaviour);
    void MakeNoise();
    void NoiseCooldown();
    void LevelCompleted();

    bool IsDecreasing() const { return _decreasing; }

protected:
    void OnPhysicsStep() override;

private:
    Ref<NoiseMeterBehaviour> _noiseMeterBehaviour;
    bool _decreasing = false;
};

}  // namespace MiniGames::OneNightEscaper_Minigame::OneNightEscaper_Scripts
