/*
 * Runs a one-line text field, of which one at a time holds the focus. `OnUpdate` applies each
 * keystroke to a copy of the text, and `SetText` stores an accepted copy and reports it. Each
 * change ends in `Show`, which passes the state on to the placeholder, the text and the caret and
 * slides a long line to keep the caret in view.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/Time.h"
#include "engine/ui/FormLook.h"
#include "engine/ui/LineEditor.h"
#include "engine/ui/TextLayout.h"

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> field;
    return field;
}

}  // namespace

InputField& InputField::Create(GameObject& parent, std::string name, std::string placeholder, float fontSize) {
    auto& field =
        Image::Create(parent, std::move(name), FormLook::Box()).Sized({600, fontSize * 2}).Object().Add<InputField>();
    const auto line = [&](std::string lineName, std::string text, Color color) -> Text& {
        Text& made = Text::Create(field, std::move(lineName), std::move(text), fontSize, color).Stretched({20, 0});
        return made.Aligned(Alignment::Left).Unwrapped().Plain().BestFit();
    };
    field.Placeholder = line("Placeholder", std::move(placeholder), FormLook::Ink.WithAlpha(0.4f));
    return field.ShowingIn(line("Text", "", FormLook::Ink));
}

InputField& InputField::ShowingIn(Text& text) {
    // One line: the caret follows the first.
    TextComponent = text.Unwrapped();
    // Sliding is measured from this place, so it is read before `Show` can move the text.
    _rest = text.Rectangle().AnchoredPosition();
    Caret = Image::Create(text, "Caret", text.GetColor()).Sized({4, text.Style.Size * 1.1f}).Untouchable();
    Show();
    return *this;
}

void InputField::SetText(std::string text) {
    if (text == _text) return;
    SetTextWithoutNotify(text);
    ValueChanged(text);
}

void InputField::SetTextWithoutNotify(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::Focus() {
    if (_focused) return;
    // The other field ends its edit before this one takes over. `Unfocus` leaves this reference
    // set, which does no harm, as a field that is not focused returns from it at once.
    if (FocusedField()) FocusedField()->Unfocus();
    FocusedField() = this;
    _focused = true;
    _caret = _text.size();
    Show();
}

void InputField::Unfocus() {
    // The flag falls before `EndEdit` is raised, so a handler that unfocuses again does not raise
    // it twice.
    if (!std::exchange(_focused, false)) return;
    Show();
    EndEdit(std::string(_text));
}

void InputField::OnUpdate() {
    if (_focused && Input::PointerDown() && !Rectangle().ContainsScreenPoint(Input::PointerPosition())) Unfocus();
    for (const Keyboard::Stroke& stroke : Keyboard::Strokes()) {
        // An event handler may have taken the focus away during an earlier stroke.
        if (!_focused) break;
        if (stroke.Is(EditKey::Enter)) Submitted(std::string(_text));
        // Both keys keep the text as typed; Enter also submits it first.
        if (stroke.Is(EditKey::Enter) || stroke.Is(EditKey::Escape)) return Unfocus();

        std::string edited = _text;
        size_t caret = _caret;
        EditLine(edited, caret, stroke);
        // A refused character leaves text and caret as they were. Strokes with a key go through
        // unchecked, even when the result is over the limit.
        if (!stroke.key && !Accepts(edited)) continue;
        // Set before `SetText`, whose `Show` already places the caret by it.
        _caret = caret;
        SetText(std::move(edited));
    }
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

LayoutSize InputField::Measure(int axis) const {
    if (axis == 0 || !TextComponent) return {};
    return {.preferred = TextComponent->PreferredSize().y};
}

bool InputField::Accepts(const std::string& text) const {
    // The limit counts decoded characters, not bytes, so "é" is one; 0 means no limit.
    if (CharacterLimit > 0 && std::ssize(Strings::DecodeUtf8(text)) > CharacterLimit) return false;
    if (Content == ContentType::Standard) return true;
    // Only a leading minus is skipped. An empty text and a lone "-" pass too, so that a number can
    // be typed from its start; "1-" does not.
    const bool digitsOnly = text.find_first_not_of("0123456789.", text.starts_with('-') ? 1 : 0) == std::string::npos;
    return digitsOnly && std::ranges::count(text, '.') <= (Content == ContentType::Decimal ? 1 : 0);
}

void InputField::Show() {
    if (Placeholder) Placeholder->SetEnabled(_text.empty());
    if (!TextComponent) return;
    TextComponent->SetText(_text);
    if (!Caret) return;
    // Lit for the first 0.6 of each second.
    Caret->SetEnabled(_focused && std::fmod(Time::Real(), 1.0) < 0.6);
    RectTransform& area = TextComponent->Rectangle();
    const Rect rect = area.LocalRect();
    const TextLayout& layout = TextComponent->LayoutIn(rect.Size());
    const float caretX = layout.CaretX(_caret);
    // A line wider than the field slides sideways while it is edited, no further than its ends, so that the caret
    // stays in view; it goes back to its place when the field lets go.
    float slide = 0;
    const float first = layout.CaretX(0), last = layout.CaretX(std::string::npos);
    // This test also keeps the lower bound of the outer clamp below its upper one, as `std::clamp`
    // requires.
    if (_focused && last - first > rect.Size().x) {
        const float caretWidth = Caret->Rectangle().Size().x;
        const float half = rect.Size().x / 2, room = std::max(0.f, half - caretWidth);
        // Past an end of the line there is only the caret to show.
        slide = std::clamp(std::clamp(_slide, -room - caretX, room - caretX), half - caretWidth - last,
                           caretWidth - half - first);
    }
    if (slide != _slide) area.SetAnchoredPosition(_rest + Vec2(_slide = slide, 0));
    if (!_focused) return;
    const Vec2 at = rect.Center() + Vec2(caretX, 0);
    // Converted after the text has moved, so the caret follows the slide.
    Caret->Object().SetPosition(TextComponent->Object().TransformPoint({at, 0}));
}
