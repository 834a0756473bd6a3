#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/FormLook.h"
#include "engine/ui/ScrollView.h"

namespace {

constexpr int ListOrder = 32767;
constexpr float VisibleRows = 8.5f;
/// Either side of the widest option in a list of the caller's.
constexpr float ItemMargin = 15;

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
    if (Template && TemplateItem && MakeItem) return OpenTemplate(*root);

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

void Dropdown::OpenTemplate(Canvas& root) {
    // Just below the template's own canvas, so that a tap beside the list closes it and reaches nothing more.
    const Canvas* layer = Template->Object().Get<Canvas>();
    Canvas& blocker =
        Canvas::Create(root, "Blocker", (layer && layer->OverrideSorting ? layer->SortingOrder : ListOrder) - 1);
    Image::TouchArea(blocker, "Blocker").Object().Add<Button>().OnClick(this, &Dropdown::Close);
    _blocker = blocker.Object();

    RectTransform& list = *Template;
    GameObject& content = *TemplateItem->Object().Parent();
    _templatePivot = list.Pivot();
    _templateSizeDelta = list.SizeDelta();
    _templateAnchors = {list.AnchorMin(), list.AnchorMax()};
    _templatePosition = list.AnchoredPosition();

    // A list that clips its items shows some of them and scrolls; one that does not shows them all, so its rectangle
    // is as tall as what it draws, and the flip below sees all of it.
    const RectMask* mask = list.Object().Get<RectMask>();
    const bool clips = mask && mask->Enabled();
    const float itemHeight = TemplateItem->Rectangle().Size().y;
    const float total = itemHeight * float(_options.size());
    const float shown = clips ? itemHeight * std::min(float(_options.size()), VisibleRows) : total;
    TemplateItem->Object().SetActive(false);
    float widest = 0;
    for (int index = 0; index < std::ssize(_options); ++index) {
        Toggle& item = MakeItem(content);
        item.Rectangle().SetAnchoredPosition({0, total / 2 - (float(index) + 0.5f) * itemHeight});
        if (Text* text = item.Object().GetInChildren<Text>(true)) {
            text->SetText(_options[size_t(index)]);
            widest = std::max(widest, Layout::Measure(text->Object(), 0).preferred);
        }
        item.SetIsOnWithoutNotify(index == _value);
        item.ValueChanged.Add(this, [this, index](bool) {
            Close();
            SetValue(index);
        });
        _items.push_back(item.Object());
    }
    // An option wider than the drop-down would be cut: the list grows to the widest, with the margins of a caption.
    const float width = Rectangle().Size().x;
    list.SetSizeDelta({std::max(_templateSizeDelta.x, widest + 2 * ItemMargin - width), shown});
    RectTransform::Of(content).SetSizeDelta({0, total - shown});
    list.Object().SetActive(true);

    // Flipped over to the drop-down's other edge when the screen ends first.
    Layout::Rebuild(list.Object());
    const Rect screen = root.ScreenRect(), placed = list.ScreenRect();
    if (placed.y < screen.y || placed.y + placed.height > screen.y + screen.height) {
        // Mirrored top to bottom only: the list keeps its left and right anchors, and so its width.
        const auto [low, high] = _templateAnchors;
        list.SetAnchors({low.x, 1 - high.y}, {high.x, 1 - low.y});
        list.SetPivot({_templatePivot.x, 1 - _templatePivot.y});
        list.SetAnchoredPosition({_templatePosition.x, -_templatePosition.y});
    }
    _list = list.Object();
}

void Dropdown::Close() {
    if (_blocker) _blocker->SetActive(false).Destroy();
    _blocker = nullptr;
    for (const Ref<GameObject>& item : _items) {
        if (item) item->SetActive(false).Destroy();
    }
    _items.clear();
    if (_list && Template && _list.Get() == &Template->Object()) {
        // The template is kept, as it was made, for the next time.
        Template->SetAnchors(_templateAnchors.first, _templateAnchors.second);
        Template->SetPivot(_templatePivot);
        Template->SetSizeDelta(_templateSizeDelta);
        Template->SetAnchoredPosition(_templatePosition);
        Template->Object().SetActive(false);
        if (TemplateItem) TemplateItem->Object().SetActive(true);
    } else if (_list) {
        _list->SetActive(false).Destroy();
    }
    _list = nullptr;
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}
