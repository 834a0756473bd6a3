#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class Canvas;

/// Shows one of several texts, and a list of them all when clicked.
class Dropdown : public Placeable<Dropdown, Selectable> {
public:
    Ref<Text> Caption;
    /// The colours of the open list.
    Color ItemColor = Colors::White, ChosenItemColor = Color::Hex(0xa8e4ff), ItemTextColor = Color::Hex(0x2b2140);
    Event<int> ValueChanged;

    /// A list of the caller's own making, shown in place of the built-in one when set. `Template` is a hidden object
    /// that is the open list: placed as its maker placed it (it flips to the other side of the drop-down when it would
    /// leave the screen), as tall as its items (if it clips them, up to eight and a half, beyond which it scrolls) and
    /// at least as wide as its widest option. `TemplateItem`, a toggle under the list's content as tall as every item,
    /// is the pattern: it is hidden while the list is open, and `MakeItem` builds each item like it under the content.
    /// An item's first text shows its option; its toggle is on for the chosen one. Give the template a canvas of its
    /// own that sorts above what is around the drop-down: a tap below that order closes the list.
    Ref<RectTransform> Template;
    Ref<Toggle> TemplateItem;
    std::function<Toggle&(GameObject& content)> MakeItem;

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
    void OpenTemplate(Canvas& root);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<GameObject> _list;
    /// Of a template's list: what closes it, the items made for it, and the template's placement to go back to.
    Ref<GameObject> _blocker;
    std::vector<Ref<GameObject>> _items;
    Vec2 _templatePivot{0.5f}, _templateSizeDelta{0}, _templatePosition{0};
    std::pair<Vec2, Vec2> _templateAnchors;
};
