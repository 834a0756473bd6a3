#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FormLook.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int ListOrder = 32767;
constexpr float VisibleRows = 8.5f;

}  // namespace

Dropdown& Dropdown::Create(GameObject& parent, std::string name, std::vector<std::string> options, float fontSize) {
    static const SpritePtr arrow = Painter(32, 20).Polygon({{1, 1}, {31, 1}, {16, 19}}, Colors::White).ToSprite();
    auto& dropdown =
        Image::Create(parent, std::move(name), FormLook::Box()).Sized({600, fontSize * 2}).Object().Add<Dropdown>();
    dropdown.Caption =
        Text::Create(dropdown, "Caption", "", fontSize, FormLook::Ink).Stretched({64, 0}).Unwrapped().Plain().BestFit();
    Image::Create(dropdown, "Arrow", arrow, FormLook::Ink).At(Anchors::Right, {-36, 0}).Untouchable();
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) ValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = std::max(std::min(value, int(_options.size()) - 1), 0);
    if (Caption) Caption->SetText(_options.empty() ? "" : _options[_value]);
}

void Dropdown::Open() {
    Canvas* root = Canvas::RootOf(Object());
    if (IsOpen() || _options.empty() || !root) return;

    // The list hangs under the root canvas, out of reach of the masks and layouts around the drop-down.
    Canvas& sheet = Canvas::Create(*root, "DropdownList", ListOrder);
    _list = sheet.Object();
    _list->Add<LayoutElement>().IgnoreLayout = true;
    Image::TouchArea(sheet, "Blocker").Object().Add<Button>().OnClick(this, &Dropdown::Close);

    const Rect screen = ScreenRect(), bounds = sheet.Rectangle().LocalRect();
    const Vec2 min = sheet.Rectangle().ScreenToLocal(screen.Min()).value_or(Vec2(0));
    const Vec2 max = sheet.Rectangle().ScreenToLocal(screen.Max()).value_or(Vec2(0));
    const float fontSize = Caption ? Caption->Style.Size : TextStyle().Size, rowHeight = fontSize * 2;
    const float height = rowHeight * std::min(float(_options.size()), VisibleRows);
    const float centerY = min.y - height >= bounds.y ? min.y - height / 2 : max.y + height / 2;
    auto& view = ScrollView::Create(sheet, "Options").AsList();
    view.Sized({max.x - min.x, height}).At({(min.x + max.x) / 2, centerY});

    for (int index = 0; index < std::ssize(_options); ++index) {
        auto& item = Button::Create(*view.Content, "Option", nullptr, index == _value ? ChosenItemColor : ItemColor);
        item.PressedScale = 1;
        item.Object().Add<LayoutElement>(Vec2(-1, rowHeight));
        item.OnClick(this, [this, index] {
            Close();
            SetValue(index);
        });
        Text::Create(item, "Label", _options[index], fontSize, ItemTextColor).Unwrapped().Plain().BestFit();
    }
}

void Dropdown::Close() {
    if (_list) _list->SetActive(false).Destroy();
    _list = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}
