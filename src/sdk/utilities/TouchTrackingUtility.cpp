/*
 * Hangs a poller on an object of its own, whose per-frame update looks only at the last touch in
 * the list, so changes of other fingers raise nothing.
 */
#include "sdk/utilities/TouchTrackingUtility.h"

#include "engine/input/Input.h"

void TouchTrackingUtility::Initialize() {
    GameObject::Create("~TouchTrackingInstance").Add<TouchTrackingUtility>();
}

void TouchTrackingUtility::OnUpdate() {
    const int count = Input::TouchCount();
    // Without touches there is no last element to read.
    if (count == 0) return;
    const TouchPhase newest = Input::Touches().back().phase;
    if (newest == TouchPhase::Began) TouchDownTracked(count);
    if (newest == TouchPhase::Ended) TouchUpTracked(count);
}
