#pragma once

#include <vector>

#include "core/tutorial/TutorialManager.h"
#include "core/utilities/TweenWrapper.h"
#include "screens/OverlayUI.h"

class Animator;
class Graphic;
class RectTransform;

/// Moves a pointing hand between two world points, to teach a tap or a drag.
class TutorialHandOverlayUI : public OverlayUI {
public:
    using HandMovementData = Managers::TutorialManager::HandMovementData;

    /// Anchored at the overlay's bottom left corner.
    Ref<RectTransform> _handTransform;
    /// Takes the triggers "Free", "Click", "Drag" and "DragEnd".
    Ref<Animator> _handAnimator;
    /// Switched off while the chest room is open.
    std::vector<Ref<Graphic>> _handGraphics;

    /// Replaces the movement in progress. The points are projected once, now.
    void DoHandMovement(const HandMovementData& data);
    void HideHand();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const Value&) override {}
    void OnAfterOpen(const Value&) override {}
    void OnBeforeClose() override { _tweenWrapper.Cancel(); }
    void OnAfterClose() override {}

private:
    /// One move of the hand, in the overlay's own units.
    struct Stroke {
        Vec2 from, to;
        float seconds;
    };

    Tween Move(Stroke stroke);
    void PlayLoopPass(Stroke stroke, bool drags, bool pingPong);
    void SetGraphicsEnabled(bool enabled);

    Utilities::TweenWrapper _tweenWrapper;
};
