/*
 * Turns pointer events into a pressed state and clicks, and picks the tint that shows the state.
 * Changes of the pressed state go through SetPressed, so PressedChanged fires only when the value
 * really differs.
 */
#include "engine/ui/Button.h"

#include "engine/ui/Canvas.h"

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) SetPressed(false);
}

bool Selectable::IsUsable() const {
    if (!IsLive() || !_interactable) return false;
    // One forbidding group anywhere above is enough; a nearer group that allows touches does not
    // lift it.
    for (const GameObject* at = &Object(); at; at = at->Parent()) {
        const auto* group = at->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable) return false;
    }
    return true;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    SetPressed(IsUsable());
}

void Selectable::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Selectable::OnPointerClick(const PointerEvent&) {
    // Asked again here, as the widget may have become unusable since the press.
    if (IsUsable()) OnClicked();
}

void Selectable::RefreshTint() const {
    Graphic* graphic = TargetGraphic ? TargetGraphic.Get() : Object().Get<Graphic>();
    if (graphic) graphic->SetStateTint(!_interactable ? DisabledTint : _pressed ? PressedTint : Colors::White);
}

void Selectable::OnDisable() {
    SetPressed(false);
}

void Selectable::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) PressedChanged(pressed);
}

Button& Button::Create(GameObject& parent, std::string name, SpritePtr sprite, Color color) {
    return Image::Create(parent, std::move(name), std::move(sprite), color).Object().Add<Button>();
}
