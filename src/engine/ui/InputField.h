#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// One line of editable text. A click gives it the keyboard; Enter, Escape or a press elsewhere takes it away.
class InputField : public Placeable<InputField, Selectable>, public LayoutSource {
public:
    enum class ContentType { Standard, Integer, Decimal };

    Ref<Text> TextComponent, Placeholder;
    Ref<Graphic> Caret;
    ContentType Content = ContentType::Standard;
    /// 0 is no limit.
    int CharacterLimit = 0;
    Event<const std::string&> ValueChanged, EndEdit;
    /// Enter was pressed; `EndEdit` follows.
    Event<const std::string&> Submitted;

    /// A white box with dark text.
    static InputField& Create(GameObject& parent, std::string name, std::string placeholder = "", float fontSize = 44);
    /// Shows what is typed in `text`, which stands on or below the field's object and becomes one line, with a caret of
    /// the text's colour and line. For a field that brings its own look around the component; `Create` is built this
    /// way. Call it once.
    InputField& ShowingIn(Text& text);

    const std::string& GetText() const { return _text; }
    /// Raises `ValueChanged` when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();
    /// As tall as a line of its text, empty or not. Its width is left to whoever places it, so that typing never moves
    /// its neighbours.
    LayoutSize Measure(int axis) const override;

protected:
    void OnClicked() override { Focus(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    bool Accepts(const std::string& text) const;
    void Show();

    std::string _text;
    size_t _caret = 0;
    bool _focused = false;
    /// How far the text is moved sideways from where it rests to keep the caret in view.
    float _slide = 0;
    Vec2 _rest{0};
};
