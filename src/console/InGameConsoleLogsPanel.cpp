/*
 * Shows the captured log as a scrolling list with a details pane below it, creating row objects
 * just for the entries near the view. The content is as tall as the whole list and each row is
 * placed by its index, while rows that leave the window go to a pool and come back with another
 * entry. A changed count resizes the content and checks both ends of the window, a scroll checks
 * the end it moves towards, and a shift refills the rows in place. All of this relies on
 * _visibleLogs being in ascending index order.
 */
#include "console/InGameConsoleLogsPanel.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace com::Quellar::InGameConsole::ViewElements {

namespace {

InGameConsoleLogsPanel* _instance = nullptr;
// Hidden rows waiting for reuse. The pointers do not own the rows, so a row must not be destroyed
// while it is in here.
std::deque<InGameConsoleLogItem*> _pool;

Color ColorOf(const LogEntryPtr& entry) {
    // The type's numeric value is the index and is not range-checked, so a new LogType needs a
    // colour in the table.
    return InGameConsoleLogsPanel::_colorMapping[size_t(entry->type)];
}

}  // namespace

const std::array<Color, 5> InGameConsoleLogsPanel::_colorMapping{
    Color{1, 0, 0, 1}, Color{1, 0.1f, 0.7f, 1}, Color{1, 0.5f, 0.3f, 1}, Color{1, 1, 1, 1}, Color{1, 0, 1, 1}};

// A row

void InGameConsoleLogItemBehaviour::OnPointerClick(const PointerEvent&) {
    // Passes on the entry the row shows at the time of the click; a row that has not been given
    // one ignores clicks.
    if (_log) InGameConsoleLogItem::LogItemClicked(_log);
}

void InGameConsoleLogItemBehaviour::OnEnable() {
    Object().SetLocalScale(1);
}

InGameConsoleLogItem& InGameConsoleLogItem::Create(GameObject& parent) {
    GameObject& object = parent.Child("~LogItem");
    // A new row stays hidden until the pool hands it out, so it does not appear before it has an
    // entry and a place.
    object.SetActive(false);
    auto& rectangle = RectTransform::Of(object);
    // Anchored across the content's top edge with the pivot at the row's own top, so the offset
    // from the top is simply index times row height and the width follows the content.
    rectangle.SetAnchors({0, 1}, {1, 1});
    rectangle.SetPivot({0.5f, 1});
    rectangle.SetSizeDelta({0, LOG_ITEM_HEIGHT});
    auto& item = object.Add<InGameConsoleLogItem>();
    auto& behaviour = object.Add<InGameConsoleLogItemBehaviour>();
    item.Behaviour = &behaviour;
    behaviour.RectTransform_ = rectangle;
    behaviour.BackgroundImage = Image::Create(object, "~LogItemBG", InGameConsoleLogsPanel::_bgColorEven).Stretched();
    behaviour.LogText = Text::Create(object, "~LogItemText", "", 32).Stretched({12, 0, 12, 0}).Aligned(Alignment::Left);
    // Rows have a fixed height, so a long message is cut off instead of wrapped. With rich text
    // off, markup inside a message shows up literally.
    behaviour.LogText->Style.Wrap = false;
    behaviour.LogText->Style.Truncate = true;
    behaviour.LogText->Style.RichText = false;
    return item;
}

void InGameConsoleLogItem::SetLogIndex(int index) {
    CurrentLogIndex = index;
    // Positions grow downwards as negative y: index 3 sits three row heights below the top and
    // gets the odd colour.
    Behaviour->RectTransform_->SetAnchoredPosition({0, -LOG_ITEM_HEIGHT * float(index)});
    Behaviour->RectTransform_->SetSizeDelta({0, LOG_ITEM_HEIGHT});
    Behaviour->BackgroundImage->SetColor(index % 2 ? InGameConsoleLogsPanel::_bgColorOdd
                                                   : InGameConsoleLogsPanel::_bgColorEven);
}

void InGameConsoleLogItem::SetLog(const LogEntryPtr& log, Color color) {
    // The row shares ownership of its entry, so a click still works after the list has dropped
    // that entry. The log must not be null, as it is read right below.
    Behaviour->_log = log;
    Text& text = *Behaviour->LogText;
    text.SetColor(color);
    text.Style.Bold = log->type == LogType::Exception || log->type == LogType::Assert;
    text.SetText(log->condition);
}

void InGameConsoleLogItem::Enable() {
    Object().SetActive(true);
}
void InGameConsoleLogItem::Disable() {
    Object().SetActive(false);
}

// The pool

InGameConsoleLogItem* InGameConsoleLogItemPool::ProvideLogItem(GameObject& parent) {
    // The parent matters just for a newly created row; a reused one stays where it was first put.
    // It also still carries its former entry and index, so the caller has to set both.
    InGameConsoleLogItem* item = nullptr;
    if (_pool.empty()) {
        item = &InGameConsoleLogItem::Create(parent);
    } else {
        item = _pool.front();
        _pool.pop_front();
    }
    item->Enable();
    return item;
}

// The caller must also take the row out of _visibleLogs, or the same object could be shown for two
// indexes. The row keeps its entry alive until it is reused.
void InGameConsoleLogItemPool::ToPool(InGameConsoleLogItem* item) {
    item->Disable();
    _pool.push_back(item);
}

// The panel

InGameConsoleLogsPanel& InGameConsoleLogsPanel::InitializePanel(GameObject& parent) {
    if (_instance) return *_instance;
    GameObject& object = parent.Child("~LogsPanel");
    RectTransform::Of(object);
    auto& panel = object.Add<InGameConsoleLogsPanel>();
    _instance = &panel;
    Image::Create(object, "~LogsPanelBG", Color{0, 0, 0, 0.87f}).Stretched();
    // Covers the parent from 10 % to 90 % of its height; the list takes the upper half of that and
    // the details the lower.
    object.Get<RectTransform>()->SetAnchors({0, 0.1f}, {1, 0.9f}).SetOffsets({0, 0}, {0, 0});

    auto& items = ScrollView::Create(object, "~LogItemsScrollRect").Spanning({0, 0.5f}, {1, 1});
    items.Horizontal = false;
    items.Content->Object().Name = "~LogItemsScrollRectContent";
    Image::Create(*items.Content, "~LogItemsScrollRectContentBG", Colors::Clear).Stretched();
    panel._scrollRectLogItemsField = items;
    panel._logsContentRT = *items.Content;

    auto& details = ScrollView::Create(object, "~LogDetailScrollRect").Spanning({0, 0}, {1, 0.5f});
    details.Horizontal = false;
    details.AsList(0, Insets(25, 0, 25, 0));
    details.Content->Object().Name = "~LogDetailsScrollRectContent";
    panel._scrollRectLogDetailField = details;

    InGameConsole::LogCountChanged.Add(&panel, &InGameConsoleLogsPanel::OnLogCountChanged);
    InGameConsole::LogsShifted.Add(&panel, &InGameConsoleLogsPanel::UpdateVisibleLogs);

    if (Canvas* canvas = Canvas::RootOf(object)) canvas->FitToScreen();
    Layout::Rebuild(parent);
    // Valid only after the canvas fit and rebuild above. The window of visible rows is computed
    // from this height.
    panel._heightOfLogsView = items.Rectangle().Size().y;
    // With anchors and pivot at the top, the content's y is the distance scrolled: 0 shows the
    // first entry, and it grows on the way down.
    panel._logsContentRT->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1});
    panel._logsContentRT->SetAnchoredPosition({0, 0});
    panel._logsContentRT->SetSizeDelta({0, panel._heightOfLogsView});

    // The details pane.
    RectTransform::Create(*details.Content, "~PaddingObject").Object().Add<LayoutElement>(Vec2(-1, 25));
    auto& text = Text::Create(*details.Content, "~LogDetailText", "", 75);
    text.Aligned(Alignment::TopLeft);
    text.Object().Add<SizeFitter>(false, true);
    panel._detailsText = text;
    InGameConsoleLogItem::LogItemClicked.Add(&panel, &InGameConsoleLogsPanel::OnLogItemClicked);

    object.SetActive(false);
    // Connected after the height is measured, so that no scroll during set-up works with an unset
    // view height.
    items.Scrolled.Add(&panel, [&panel](Vec2) { panel.UpdateScroll(); });
    // Entries captured before the panel existed.
    if (InGameConsole::LogCount() > 0) panel.OnLogCountChanged();
    return panel;
}

std::optional<int> InGameConsoleLogsPanel::FirstVisibleLogsIndex() const {
    // Callers that dereference the result have to check for an empty list of rows first.
    if (_visibleLogs.empty()) return std::nullopt;
    return _visibleLogs.front()->CurrentLogIndex;
}

std::optional<int> InGameConsoleLogsPanel::LastVisibleLogsIndex() const {
    if (_visibleLogs.empty()) return std::nullopt;
    return _visibleLogs.back()->CurrentLogIndex;
}

void InGameConsoleLogsPanel::OnLogCountChanged() {
    const float height =
        std::max(float(InGameConsole::LogCount()) * InGameConsoleLogItem::LOG_ITEM_HEIGHT, _heightOfLogsView);
    _logsContentRT->SetSizeDelta({_logsContentRT->SizeDelta().x, height});
    // New entries arrive without any scrolling. Without this flag an unchanged position would
    // count as moving up, and rows missing at the bottom would not be added.
    _forceCheck = true;
    UpdateScroll();
}

void InGameConsoleLogsPanel::UpdateScroll() {
    const float y = _logsContentRT->AnchoredPosition().y;
    // The window is widened by the tolerance on both sides. Say rows are 100 high, the view 500
    // and the tolerance 100: at y = 230, first is ceil(1.3) = 2 and last is ceil(8.3) = 9. At the
    // top first can be negative, and last can pass the list's end; the lookups skip such indexes.
    const int first = int(std::ceil((y - VIEW_BOUNDS_TOLERANCE) / InGameConsoleLogItem::LOG_ITEM_HEIGHT));
    const int last =
        int(std::ceil((y + _heightOfLogsView + VIEW_BOUNDS_TOLERANCE) / InGameConsoleLogItem::LOG_ITEM_HEIGHT));
    if (_forceCheck) {
        CheckBottomWise(first, last);
        CheckTopWise(first, last);
        _forceCheck = false;
    } else if (y > _lastPosY) {
        CheckBottomWise(first, last);
    } else {
        CheckTopWise(first, last);
    }
    _lastPosY = y;
}

void InGameConsoleLogsPanel::CheckBottomWise(int first, int last) {
    // Example: with rows 2 to 9 shown and a window of 5 to 12, rows 2, 3 and 4 go to the pool
    // here, and the loop below appends 10, 11 and 12.
    while (!_visibleLogs.empty() && _visibleLogs.front()->CurrentLogIndex < first) {
        InGameConsoleLogItemPool::ToPool(_visibleLogs.front());
        _visibleLogs.pop_front();
    }
    // After a jump beyond all shown rows nothing is left to continue from, so the window is filled
    // from its first index.
    const int start = _visibleLogs.empty() ? first : std::max(first, *LastVisibleLogsIndex() + 1);
    for (int index = start; index <= last; ++index) {
        LogEntryPtr entry;
        if (!InGameConsole::TryGetLogItem(index, entry)) continue;
        InGameConsoleLogItem* item = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->Object());
        item->SetLog(entry, ColorOf(entry));
        item->SetLogIndex(index);
        _visibleLogs.push_back(item);
    }
}

void InGameConsoleLogsPanel::CheckTopWise(int first, int last) {
    // Mirror image of CheckBottomWise: with rows 5 to 12 shown and a window of 2 to 9, rows 12, 11
    // and 10 are released.
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex > last) {
        InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
        _visibleLogs.pop_back();
    }
    const int start = _visibleLogs.empty() ? last : std::min(last, *FirstVisibleLogsIndex() - 1);
    // Runs downwards because each row is pushed to the front: 4, then 3, then 2 keeps the order
    // ascending.
    for (int index = start; index >= first; --index) {
        LogEntryPtr entry;
        if (!InGameConsole::TryGetLogItem(index, entry)) continue;
        InGameConsoleLogItem* item = InGameConsoleLogItemPool::ProvideLogItem(_logsContentRT->Object());
        item->SetLogIndex(index);
        item->SetLog(entry, ColorOf(entry));
        _visibleLogs.push_front(item);
    }
}

void InGameConsoleLogsPanel::UpdateVisibleLogs() {
    // Rows keep their index and place while the entries behind them move: once the oldest entry is
    // dropped, row 5 shows what row 6 showed before. Iterating over a copy keeps the loop valid
    // even if the rows change meanwhile.
    for (InGameConsoleLogItem* item : std::deque(_visibleLogs)) {
        LogEntryPtr entry;
        // A row whose index no longer exists keeps its old entry here and is removed by
        // FitToCount.
        if (InGameConsole::TryGetLogItem(item->CurrentLogIndex, entry)) item->SetLog(entry, ColorOf(entry));
    }
    FitToCount();
}

void InGameConsoleLogsPanel::FitToCount() {
    // After the buffered count was lowered the list has shrunk: rows past its end would show stale entries.
    const int count = InGameConsole::LogCount();
    bool shrunk = false;
    // With rows 40 to 49 shown and the count down to 45, rows 49 to 45 are released and 40 to 44
    // stay.
    while (!_visibleLogs.empty() && _visibleLogs.back()->CurrentLogIndex >= count) {
        InGameConsoleLogItemPool::ToPool(_visibleLogs.back());
        _visibleLogs.pop_back();
        shrunk = true;
    }
    const float height = std::max(float(count) * InGameConsoleLogItem::LOG_ITEM_HEIGHT, _heightOfLogsView);
    // A full list that drops one entry for each new one keeps its count and height, so this usual
    // case skips the resize and the window check.
    if (shrunk || height != _logsContentRT->SizeDelta().y) {
        _logsContentRT->SetSizeDelta({_logsContentRT->SizeDelta().x, height});
        _forceCheck = true;
        UpdateScroll();
    }
}

void InGameConsoleLogsPanel::OnLogItemClicked(const LogEntryPtr& entry) {
    Text& text = *_detailsText;
    text.SetText("");
    text.SetColor(ColorOf(entry));
    text.SetText("<b>" + entry->condition + "</b>\n<size=32>" + entry->stackTrace + "</size>");
    // The new text can have a different height, so the pane is laid out again to let the scroll
    // range match it.
    Layout::Rebuild(_scrollRectLogDetailField->Object());
}

}  // namespace com::Quellar::InGameConsole::ViewElements
