/*
 * Builds a tick box and keeps its tick in step with its state; a click reaches SetIsOn, which
 * stores the value through SetIsOnWithoutNotify before raising ValueChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/render/Painter.h"
#include "engine/ui/FormLook.h"

Toggle& Toggle::Create(GameObject& parent, std::string name, bool on) {
    // Painted on the first call and shared by the toggles made here.
    static const SpritePtr tick = Painter(96, 96)
                                      .Line({22, 50}, {41, 69}, 14, Colors::White)
                                      .Line({41, 69}, {75, 28}, 14, Colors::White)
                                      .ToSprite();
    auto& toggle = Image::Create(parent, std::move(name), FormLook::Box()).Sized({96, 96}).Object().Add<Toggle>();
    toggle.Checkmark = Image::Create(toggle, "Checkmark", tick, FormLook::Ink).Stretched().Untouchable();
    toggle.SetIsOnWithoutNotify(on);
    return toggle;
}

void Toggle::SetIsOn(bool on) {
    if (on == _on) return;
    SetIsOnWithoutNotify(on);
    ValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _on = on;
    // OnEnable also comes through here, and there may be no tick yet.
    if (Checkmark) Checkmark->SetEnabled(on);
}
