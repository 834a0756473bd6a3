/*
 * Copies the assigned camera and overlay parent into statics, then measures the view's world
 * corners at the parent's distance, so that the static operations need no reference to the
 * component.
 */
#include "screens/Floating3DItemOverlayUIsHandler.h"

#include "engine/render/Camera.h"

void Floating3DItemOverlayUIsHandler::Initialize() {
    _sharedCamera = _camera;
    _sharedParent = _overlaysParent;
    UpdateBorders();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    const float depth = glm::distance(_sharedCamera->Object().Position(), _sharedParent->Position());
    // Viewport y runs upwards, so {0, 1} is the top left and {1, 0} the bottom right.
    _topLeft = _sharedCamera->ViewportToWorldPoint({0, 1, depth});
    _bottomRight = _sharedCamera->ViewportToWorldPoint({1, 0, depth});
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 screenPoint) {
    return _sharedCamera->ScreenToWorldPoint(screenPoint);
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool active) {
    _sharedParent->SetActive(active);
}
