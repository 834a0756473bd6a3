#pragma once

#include "engine/scene/GameObject.h"
#include "minigames/suspiciouspartner/StateOfSuspicion.h"

/// One box of the evidence strip; it opens on an angel or an angry face.
class UIBoxBehaviour : public Component {
public:
    static constexpr float OpenScale = 1.55f, OpenSeconds = 0.4f;

    Ref<GameObject> _angel, _angry;

    void OpenEmoji(StateOfSuspicion status);
};

/// The strip of boxes, filled in the order the pieces are found.
class UIObjectsHandler : public Component {
public:
    std::vector<Ref<UIBoxBehaviour>> _uiBoxes;

    void OneMoreObjectSeen(int index, StateOfSuspicion status);
};
