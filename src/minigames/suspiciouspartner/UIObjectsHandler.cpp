/*
 * Shows each found piece of evidence by popping open the box at its index with an angry or angel
 * face.
 */
#include "minigames/suspiciouspartner/UIObjectsHandler.h"

#include "engine/motion/Tween.h"

void UIBoxBehaviour::OpenEmoji(StateOfSuspicion status) {
    const Ref<GameObject>& face = status == StateOfSuspicion::Cheater ? _angry : _angel;
    if (!face) return;
    face->SetActive(true);
    Tween::Scale(*face, Vec3(OpenScale), OpenSeconds);
}

void UIObjectsHandler::OneMoreObjectSeen(int index, StateOfSuspicion status) {
    // An index outside the strip or an empty slot is ignored.
    if (index < 0 || index >= std::ssize(_uiBoxes) || !_uiBoxes[index]) return;
    _uiBoxes[index]->OpenEmoji(status);
}
