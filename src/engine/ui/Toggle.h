#pragma once

#include "engine/ui/Button.h"

class Toggle : public Placeable<Toggle, Selectable> {
public:
    /// Enabled while the toggle is on.
    Ref<Graphic> Checkmark;
    Event<bool> ValueChanged;

    /// A plain box with a tick.
    static Toggle& Create(GameObject& parent, std::string name, bool on = false);

    bool IsOn() const { return _on; }
    /// Raises `ValueChanged` when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnEnable() override { SetIsOnWithoutNotify(_on); }
    void OnClicked() override { SetIsOn(!_on); }

private:
    bool _on = false;
};
