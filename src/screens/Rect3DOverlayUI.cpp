/*
 * Hands the camera's world rectangle to each element below, inactive ones included.
 * Floating3DItemOverlayUIsHandler must have measured it beforehand.
 */
#include "screens/Rect3DOverlayUI.h"

#include "screens/Floating3DItemOverlayUIsHandler.h"
#include "screens/Rect3DOverlayUIElement.h"

void Rect3DOverlayUI::UpdateRectTransforms() {
    for (auto* element : Object().GetAllInChildren<Rect3DOverlayUIElement>(true)) {
        element->UpdatePositionInWorldRect(Floating3DItemOverlayUIsHandler::ViewportTopLeft(),
                                           Floating3DItemOverlayUIsHandler::ViewportBottomRight());
    }
}
