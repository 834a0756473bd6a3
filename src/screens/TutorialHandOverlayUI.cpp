/*
 * Plays the hand's moves as a chain of tweens. A request projects both world points onto the
 * overlay, then runs either a single move or a loop pass that schedules its successor when it
 * completes. The current move or pause is kept in `_tweenWrapper`, and a new request, hiding and
 * closing all cancel the chain through it.
 */
#include "screens/TutorialHandOverlayUI.h"

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "metagames/RewardedKeysManager.h"

namespace {

/// A dragging hand rests this long at each end of its move.
constexpr float DragWaitSeconds = 1;
constexpr const char* DragMotion = "Drag";
constexpr const char* DragEndTrigger = "DragEnd";

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const HandMovementData& data) {
    _tweenWrapper.Cancel();
    _handTransform->Object().SetActive(true);
    // The trigger is the enumerator's own name, so renaming a hand action also means renaming the
    // animator's trigger.
    _handAnimator->SetTrigger(EnumName(data.HandActionType));

    const Vec2 size = RectTransform::Of(Object()).Size();
    // Viewport points run from 0 to 1 across the view, so (0.5, 0.25) on an overlay of 1000 by 800
    // becomes (500, 200).
    const auto project = [&](Vec3 world) { return Vec2(data.RenderingCam->WorldToViewportPoint(world)) * size; };
    const Stroke stroke{project(data.StartWorldPos), project(data.EndWorldPos), data.Time};
    _handTransform->SetAnchoredPosition(stroke.from);

    switch (data.LoopType) {
        case LoopTypes::None:
            Move(stroke);
            return;
        case LoopTypes::Normal:
        case LoopTypes::PingPong:
            PlayLoopPass(stroke, data.HandActionType == HandActionTypes::Drag, data.LoopType == LoopTypes::PingPong);
            return;
    }
    throw std::out_of_range("The tutorial hand has no loop type " + std::to_string(int(data.LoopType)) + ".");
}

void TutorialHandOverlayUI::HideHand() {
    _tweenWrapper.Cancel();
    _handTransform->Object().SetActive(false);
}

void TutorialHandOverlayUI::OnInitialize() {
    OverlayUI::OnInitialize();
    RewardedKeysManager::RewardedGameOpening.Add(this, [this] { SetGraphicsEnabled(false); });
    RewardedKeysManager::RewardedGameClosed.Add(this, [this] { SetGraphicsEnabled(true); });
}

Tween TutorialHandOverlayUI::Move(Stroke stroke) {
    const Tween move = Tween::Value(_handTransform, 0, 1, stroke.seconds, [this, stroke](float progress) {
        _handTransform->SetAnchoredPosition(Math::Lerp(stroke.from, stroke.to, progress));
    });
    _tweenWrapper = move;
    return move;
}

// A drag of 2 seconds waits 1, moves for 2 and waits 1 again, so its pass takes 4; other actions
// have no rests.
void TutorialHandOverlayUI::PlayLoopPass(Stroke stroke, bool drags, bool pingPong) {
    const float wait = drags ? DragWaitSeconds : 0;
    // A ping-pong swaps the ends for each following pass, while a normal loop repeats the same
    // stroke.
    const Stroke next = pingPong ? Stroke{stroke.to, stroke.from, stroke.seconds} : stroke;
    if (drags) {
        // Clears a "DragEnd" that may still be pending from the last pass, so that it cannot end
        // the new drag.
        _handAnimator->ResetTrigger(DragEndTrigger);
        _handTransform->SetAnchoredPosition(stroke.from);
        _handAnimator->SetTrigger(DragMotion);
    }
    Move(stroke).SetDelay(wait).OnComplete([=, this] {
        if (drags) {
            _handAnimator->ResetTrigger(DragMotion);
            _handAnimator->SetTrigger(DragEndTrigger);
        }
        _tweenWrapper = Tween::Delay(_handTransform, wait, [=, this] { PlayLoopPass(next, drags, pingPong); });
    });
}

void TutorialHandOverlayUI::SetGraphicsEnabled(bool enabled) {
    for (const auto& graphic : _handGraphics) graphic->SetEnabled(enabled);
}
