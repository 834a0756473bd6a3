/*
 * Subscribes before the opening, so that the finishing event of the animation started after it
 * finds its listener, and unsubscribes before the closing.
 */
#include "screens/TransitionAnimationUI.h"

void TransitionAnimationUI::OnBeforeOpen(const Value&) {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAfterOpen(const Value&) {
    _animator->SetTrigger("Play");
}

void TransitionAnimationUI::OnBeforeClose() {
    _animEventTriggerDetector->AnimEventOccured.Remove(this, &TransitionAnimationUI::OnAnimEventOccured);
}

void TransitionAnimationUI::OnAnimEventOccured(const std::string& key) {
    if (key == "AnimFinish") Close();
}
