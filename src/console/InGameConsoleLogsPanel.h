#pragma once

#include <array>
#include <deque>
#include <optional>

#include "console/InGameConsole.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace com::Quellar::InGameConsole::ViewElements {

class InGameConsoleLogItem;

/// The parts of a row, and its tap.
class InGameConsoleLogItemBehaviour : public Component, public PointerHandler {
public:
    Ref<Text> LogText;
    Ref<::RectTransform> RectTransform_;
    Ref<Image> BackgroundImage;
    LogEntryPtr _log;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
};

/// One row of the log list: a single line, coloured by the entry's type.
class InGameConsoleLogItem : public Component {
public:
    static constexpr float LOG_ITEM_HEIGHT = 42;
    static inline Event<const LogEntryPtr&> LogItemClicked;

    int CurrentLogIndex = 0;
    InGameConsoleLogItemBehaviour* Behaviour = nullptr;

    /// Hidden, under the parent.
    static InGameConsoleLogItem& Create(GameObject& parent);
    void SetLogIndex(int index);
    void SetLog(const LogEntryPtr& log, Color color);
    void Enable();
    void Disable();
};

/// Hidden rows waiting to be shown again. None is ever destroyed.
namespace InGameConsoleLogItemPool {
/// The oldest pooled row, or a new one under the parent; shown.
InGameConsoleLogItem* ProvideLogItem(GameObject& parent);
void ToPool(InGameConsoleLogItem* item);
}  // namespace InGameConsoleLogItemPool

/// The logs panel: the captured entries as a list of coloured rows over a details pane. Only the rows in and near the
/// visible part of the list exist.
class InGameConsoleLogsPanel : public Component {
public:
    static constexpr float VIEW_BOUNDS_TOLERANCE = 64;
    static const std::array<Color, 5> _colorMapping;
    static inline const Color _bgColorOdd{0, 0, 0, 1}, _bgColorEven{0.1f, 0.1f, 0.1f, 1};

    /// Builds the panel, hidden, under the parent; later calls return it.
    static InGameConsoleLogsPanel& InitializePanel(GameObject& parent);

    void UpdateScroll();
    void UpdateVisibleLogs();

    std::optional<int> FirstVisibleLogsIndex() const;
    std::optional<int> LastVisibleLogsIndex() const;
    const std::deque<InGameConsoleLogItem*>& VisibleLogs() const { return _visibleLogs; }
    ScrollView& LogItemsField() const { return *_scrollRectLogItemsField; }
    Text& DetailsText() const { return *_detailsText; }

private:
    void OnLogCountChanged();
    void OnLogItemClicked(const LogEntryPtr& entry);
    void CheckBottomWise(int first, int last);
    void CheckTopWise(int first, int last);
    /// Rows beyond the list's end, after the list has shrunk, and the content's height.
    void FitToCount();

    Ref<ScrollView> _scrollRectLogItemsField, _scrollRectLogDetailField;
    Ref<::RectTransform> _logsContentRT;
    float _heightOfLogsView = 0;
    float _lastPosY = 0;
    bool _forceCheck = false;
    std::deque<InGameConsoleLogItem*> _visibleLogs;
    Ref<Text> _detailsText;
};

}  // namespace com::Quellar::InGameConsole::ViewElements
