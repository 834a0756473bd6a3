/*
 * Scales the popup's window up from nothing on opening and back down on closing, and reports both
 * to analytics. _isOpen changes when a tween completes, not when it starts; once it is set, a
 * further opening does nothing.
 */
#include "screens/NoConnectionPopupUI.h"

#include "engine/motion/Tween.h"
#include "sdk/bus/QuellarSDK.h"

namespace {

constexpr float ScaleSeconds = 0.2f;

}  // namespace

void NoConnectionPopupUI::OnInitialize() {
    PopupUI::OnInitialize();
    _popupParent->SetActive(true);
    // Saved before the window is shrunk. Taken afterwards it would be zero, and the opening would
    // have nothing to grow to.
    _initScale = _popupParent->LocalScale();
    _popupParent->SetLocalScale(0);
    _isOpen = false;
}

void NoConnectionPopupUI::OnBeforeOpen(const Value&) {
    if (_isOpen) return;
    QuellarSDK::SendAnalyticEvent("NoConnectionPopUp_Open", nullptr, QuellarSDK::WithGameProgress());
    // OutBack runs a little past the full scale before settling on it.
    Tween::Scale(_popupParent, _initScale, ScaleSeconds).SetEase(Ease::OutBack).OnComplete({this, [this] {
                                                                                                _isOpen = true;
                                                                                            }});
}

void NoConnectionPopupUI::OnBeforeClose() {
    if (!_isOpen) return;
    QuellarSDK::SendAnalyticEvent("NoConnectionPopUp_Close", nullptr, QuellarSDK::WithGameProgress());
    // Unseen, since the screen is switched off next; it readies the window for the next opening.
    Tween::Scale(_popupParent, Vec3(0), ScaleSeconds).SetEase(Ease::InBack).OnComplete({this, [this] {
                                                                                            _isOpen = false;
                                                                                        }});
}
