#pragma once

#include "engine/effects/Paintable.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "minigames/notthefather/NotTheFatherLevel.h"

namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts {

/// Runs an episode: the camera moves in, the clipboard slides up, the player rubs the cover off the DNA result and
/// gives the verdict, and the couple react to it.
class NotTheFatherController : public Component {
public:
    /// Between rubbing checks.
    static constexpr float CheckSeconds = 0.6f;
    /// The cover's alpha below which the verdict buttons come, and below which the hint goes.
    static constexpr float RevealedRatio = 0.6f, StartedRatio = 0.95f;

    static Ref<NotTheFatherController> Instance() { return _instance; }

    Ref<Camera> _miniGameCamera;
    Ref<Canvas> _miniGameCanvas;
    /// Over the scratch cover; its alpha ratio falls as the cover is rubbed off.
    Ref<ChannelCounter> _paintCounter;
    /// Active only while rubbing is allowed.
    Ref<GameObject> _paintBrush;
    Ref<GameObject> _buttonsParent;
    Ref<GameObject> _guideObject;
    Ref<GameObject> _clipboardParent;
    Ref<GameObject> _clipboardDadPhoto, _clipboardDadDNA, _clipboardBabyPhoto, _clipboardBabyDNA;
    std::vector<Template<NotTheFatherLevel>> _levels;
    Ref<GameObject> _cameraInPos, _clipboardInPos, _clipboardOutPos;
    /// With the delay before the level ends.
    Event<float> OnFinish;

    Ref<NotTheFather_Scripts::Baby> LevelBaby() const { return _currentLevel ? _currentLevel->Baby() : nullptr; }
    Ref<NotTheFather_Scripts::Dad> LevelDad() const { return _currentLevel ? _currentLevel->Dad() : nullptr; }
    Ref<NotTheFather_Scripts::Mom> LevelMom() const { return _currentLevel ? _currentLevel->Mom() : nullptr; }
    const Ref<Camera>& MiniGameCamera() const { return _miniGameCamera; }
    const Ref<Canvas>& MiniGameCanvas() const { return _miniGameCanvas; }
    const Ref<NotTheFatherLevel>& CurrentLevel() const { return _currentLevel; }

    /// Builds the level at that index, wrapping around, and starts it.
    void Init(int levelIndex);
    /// Puts the baby in the man's arms, and the photos and strips on the clipboard.
    void InitLevel();
    Routine StartLevelLate();
    /// Shows the buttons once enough of the cover is gone, and hides the hint once some is.
    void ControlPaint();
    void Buttons_Activate();
    void Button_DeActivate();
    Routine OnSelection(bool choice);
    /// The couple's reactions and the haptic to the verdict: "father" when the choice is true.
    void Decide(bool choice);
    void Button_Father_OnClick();
    void Button_NotFather_OnClick();

    bool IsControllingPaint() const { return _controlling; }

protected:
    void OnDisable() override { StopControlPaint(); }

private:
    Routine RepeatControlPaint();
    void StopControlPaint();

    static inline Ref<NotTheFatherController> _instance;
    Ref<NotTheFatherLevel> _currentLevel;
    RoutineHandle _controlRoutine;
    bool _controlling = false;
};

}  // namespace MiniGames::NotTheFather_Minigame::NotTheFather_Scripts
