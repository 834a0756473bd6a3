/*
 * Ties the item's drift to the overlay's life: reset before opening, started after it, stopped
 * after closing.
 */
#include "screens/Floating3DItemOverlayUI.h"

void Floating3DItemOverlayUI::OnInitialize() {
    OverlayUI::OnInitialize();
    Floating3DItemOverlayUiElement->Initialize();
    Updated.Add(this, &Floating3DItemOverlayUI::OnUpdated);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const Value&) {
    // Stopping the drift first keeps an old tween from pulling the item off the origin.
    Floating3DItemOverlayUiElement->Disable();
    Floating3DItemOverlayUiElement->Object().SetLocalPosition({});
}

void Floating3DItemOverlayUI::OnAfterOpen(const Value&) {
    Floating3DItemOverlayUiElement->StartFloating();
}

void Floating3DItemOverlayUI::OnAfterClose() {
    Floating3DItemOverlayUiElement->Disable();
}

void Floating3DItemOverlayUI::OnUpdated() {
    Floating3DItemOverlayUiElement->UpdateFloating();
}
