#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// Shows one of several texts, and a list of them all when clicked.
class Dropdown : public Placeable<Dropdown, Selectable> {
public:
    Ref<Text> Caption;
    /// The colours of the open list.
    Color ItemColor = Colors::White, ChosenItemColor = Color::Hex(0xa8e4ff), ItemTextColor = Color::Hex(0x2b2140);
    Event<int> ValueChanged;

    /// A white box with dark text and an arrow.
    static Dropdown& Create(GameObject& parent, std::string name, std::vector<std::string> options = {},
                            float fontSize = 44);

    const std::vector<std::string>& Options() const { return _options; }
    /// Keeps the value as far as the new options allow, and raises nothing.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the options. Raises `ValueChanged` when the value changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

    bool IsOpen() const { return bool(_list); }
    void Open();
    void Close();

protected:
    void OnClicked() override { Open(); }
    void OnDisable() override;

private:
    std::vector<std::string> _options;
    int _value = 0;
    Ref<GameObject> _list;
};
