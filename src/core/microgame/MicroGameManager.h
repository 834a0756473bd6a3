#pragma once

#include <any>

#include "core/config/GameTypes.h"
#include "core/lighting/LightingSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

/// The base of the short reward screens before and after a mini-game. The time scale is 0 while one is open, so
/// whatever moves in it must ignore the time scale. A subclass wires its two buttons to `OnRewardedPressed` and
/// `OnNoThanksClicked`. Its template is stored switched off.
class MicroGameManager : public Component, public AuthoredLighting {
public:
    /// The mini-game stays visible behind a 2D micro-game, whose camera takes the pose of the mini-game's.
    bool Is2DGame = false;
    Ref<Camera> _camera;
    Ref<Canvas> _canvas;
    MicroGameTypes _microGameType{};

    Event<> Started;
    /// Whether a rewarded ad was watched.
    Event<bool> Finished;

    MicroGameTypes MicroGameType() const { return _microGameType; }
    Ref<Camera> MicroGameCamera() const { return _camera; }
    Ref<Canvas> MicroGameCanvas() const { return _canvas; }

    void ActivateMicroGame(MiniGameTypes type);
    void DeActivateMicroGame(bool rewardedWatched);

    /// Asked while the micro-game is still dormant, before any of its hooks has run.
    virtual bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame,
                                           bool is2D, bool is3D, int prize, bool restarted);
    virtual void OnRewardedPressed();
    /// Hears every rewarded ad's answer while the micro-game is open.
    virtual void OnRewardedAdWatched(const std::any& placementAndResult);
    virtual void OnNoThanksClicked();

protected:
    virtual void OnJustBeforeMicroGameActivated() = 0;
    virtual void OnJustAfterMicroGameActivated() = 0;
    virtual void OnJustBeforeMicroGameDeActivated() = 0;
    virtual void OnJustAfterMicroGameDeActivated() = 0;
    /// The analytics event of each button.
    virtual void HandleRewardedButtonEvent() = 0;
    virtual void HandleNoThanksButtonEvent() = 0;
    virtual void SetButtonsActive() = 0;
    virtual void SetButtonsDeactive() = 0;
    /// Override it to play a closing animation first.
    virtual void HandleMicroGameClosing(bool rewardedWatched) { DeActivateMicroGame(rewardedWatched); }

    /// The names of the mini-game's kind and the micro-game's, joined.
    std::string Placement() const { return EnumName(_miniGameType) + EnumName(_microGameType); }
    /// Whether the answer is a reward for `Placement`.
    bool IsOwnReward(const std::any& placementAndResult) const;

    /// The kind of the mini-game it serves.
    MiniGameTypes _miniGameType{};
};

/// An empty micro-game, to copy when starting a new one.
class MicroGameTemplate : public MicroGameManager {
protected:
    void OnJustBeforeMicroGameActivated() override {}
    void OnJustAfterMicroGameActivated() override {}
    void OnJustBeforeMicroGameDeActivated() override {}
    void OnJustAfterMicroGameDeActivated() override {}
    void HandleRewardedButtonEvent() override {}
    void HandleNoThanksButtonEvent() override {}
    void SetButtonsActive() override {}
    void SetButtonsDeactive() override {}
};
