/*
 * Runs routines on the main thread for callers on other threads, and builds the console's overlay.
 * Callers push factories into two queues that share one mutex; once the view on the root object
 * has started, its two endless pump routines empty them and start what they take. Init builds the
 * canvas, the panels and the corner button, whose taps go to SwitchPanel. The view pointer has no
 * lock, so Instance, Init and Canvas belong on the main thread.
 */
#include "console/InGameConsoleViewManager.h"

#include <deque>
#include <mutex>

#include "console/InGameConsoleCommandsPanel.h"
#include "console/InGameConsoleLogsPanel.h"
#include "engine/Application.h"
#include "engine/ui/Image.h"

namespace com::Quellar::InGameConsole::ViewElements {

namespace {

constexpr int OverlayOrder = 32766;
const Color ExceptionColor{1, 0, 1, 1};

/// Both queues are filled from other threads and emptied on the main thread.
struct Queues {
    std::mutex mutex;
    std::deque<RoutineFactory> _mainThreadRoutines;
    std::deque<std::pair<std::function<bool()>, RoutineFactory>> _mainThreadLoopedRoutines;
};
Queues& TheQueues() {
    // Never deleted, so a thread that still queues work while statics are being destroyed finds a
    // live mutex.
    static Queues* queues = new Queues;
    return *queues;
}

// Only moves the factory out under the lock; the caller runs it after the lock is released. A
// factory that itself queues a routine would otherwise deadlock on this non-recursive mutex.
std::optional<RoutineFactory> TakeRoutine() {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    if (queues._mainThreadRoutines.empty()) return std::nullopt;
    RoutineFactory factory = std::move(queues._mainThreadRoutines.front());
    queues._mainThreadRoutines.pop_front();
    return factory;
}

std::optional<std::pair<std::function<bool()>, RoutineFactory>> TakeLoopedRoutine() {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    if (queues._mainThreadLoopedRoutines.empty()) return std::nullopt;
    auto pair = std::move(queues._mainThreadLoopedRoutines.front());
    queues._mainThreadLoopedRoutines.pop_front();
    return pair;
}

bool HasRoutines() {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    return !queues._mainThreadRoutines.empty();
}
bool HasLoopedRoutines() {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    return !queues._mainThreadLoopedRoutines.empty();
}

InGameConsoleView* _instance = nullptr;

}  // namespace

void InGameConsoleView::SetLogsPanel(InGameConsoleLogsPanel& panel) {
    LogsPanel = &panel;
    PanelsDict[ActivePanelTypes::Logs] = panel.Object();
}

void InGameConsoleView::SetCommandsPanel(InGameConsoleCommandsPanel& panel) {
    CommandsPanel = &panel;
    PanelsDict[ActivePanelTypes::Commands] = panel.Object();
}

void InGameConsoleView::SwitchPanel() {
    const int count = int(EnumEntries(ActivePanelTypes{}).size());
    // Wraps round through None: from Commands, (2 + 1) % 3 = 0, and as None's entry is null, both
    // panels end up hidden.
    ActivePanel = ActivePanelTypes((int(ActivePanel) + 1) % count);
    for (const auto& [type, panel] : PanelsDict) {
        if (panel) panel->SetActive(type == ActivePanel);
    }
}

void InGameConsoleView::OnStart() {
    StartRoutine(RunOnMainCoroutines(this));
    StartRoutine(RunOnMainCoroutinesLooped(this));
}

Routine InGameConsoleView::RunOnMainCoroutines(InGameConsoleView* view) {
    while (true) {
        co_await Until(&HasRoutines);
        // The started routine is not awaited, so a long one does not hold back those queued behind
        // it.
        if (auto factory = TakeRoutine()) view->StartRoutine(StartMainThreadRoutines(std::move(*factory)));
    }
}

Routine InGameConsoleView::RunOnMainCoroutinesLooped(InGameConsoleView* view) {
    while (true) {
        co_await Until(&HasLoopedRoutines);
        if (auto pair = TakeLoopedRoutine()) {
            view->StartRoutine(
                StartMainThreadRoutinesConditionallyLooped(std::move(pair->first), std::move(pair->second)));
        }
    }
}

// The coroutine's frame owns the factory until the routine ends. If the factory is a lambda
// coroutine, its captures live in that closure and would dangle without this wrapper.
Routine InGameConsoleView::StartMainThreadRoutines(RoutineFactory factory) {
    Routine routine = factory();
    co_await std::move(routine);
}

// Has no way out of its loop: after each run it waits for the condition again and asks the factory
// for a fresh routine. Runs of one entry therefore never overlap.
Routine InGameConsoleView::StartMainThreadRoutinesConditionallyLooped(std::function<bool()> condition,
                                                                      RoutineFactory factory) {
    while (true) {
        co_await Until(condition);
        Routine routine = factory();
        co_await std::move(routine);
    }
}

InGameConsoleView& InGameConsoleViewManager::Instance() {
    if (!_instance) _instance = &GameObject::Create("~InGameConsole").Add<InGameConsoleView>();
    return *_instance;
}

// Does not create the view. Whatever is queued earlier waits until Instance has been called and
// the view has started.
void InGameConsoleViewManager::StartCoroutineOnMain(RoutineFactory factory) {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    queues._mainThreadRoutines.push_back(std::move(factory));
}

void InGameConsoleViewManager::StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory) {
    Queues& queues = TheQueues();
    const std::scoped_lock lock(queues.mutex);
    queues._mainThreadLoopedRoutines.emplace_back(std::move(condition), std::move(factory));
}

void InGameConsoleViewManager::Initialize() {
    // The queues above would not do here, since they are pumped by the view that Init may still
    // have to create.
    InGameConsole::RunOnMainThread(&InGameConsoleViewManager::Init);
}

void InGameConsoleViewManager::Init() {
    InGameConsoleView& view = Instance();
    GameObject& root = view.Object();
    // A repeated call stops here, before it can add a second canvas or exception handler.
    if (view.Canvas) return;

    ::Canvas& canvas = Canvas::AddTo(root, OverlayOrder);
    canvas.Scaling = ::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas.ReferenceResolution = {2436, 1125};
    canvas.MatchWidthOrHeight = 0.5f;
    view.SetCanvas(canvas);
    canvas.FitToScreen();

    view.SetLogsPanel(InGameConsoleLogsPanel::InitializePanel(root));
    view.SetCommandsPanel(InGameConsoleCommandsPanel::InitializePanel(root));

    // An eighth of the shorter screen side: 0.125 * 1080 = 135 on a 1920 by 1080 screen.
    const float side = 0.125f * float(std::min(Screen::Width(), Screen::Height()));
    Button& button = Button::Create(root, "~_switchingButton", nullptr, Color{1, 1, 1, 0.05f});
    button.PressedScale = 1;
    button.Rectangle().SetAnchors(Anchors::TopLeft, Anchors::TopLeft);
    button.Rectangle().SetPivot(Anchors::TopLeft);
    button.Rectangle().SetAnchoredPosition({0, 0});
    button.Rectangle().SetSizeDelta({side, side});
    view.SetSwitchingButton(button);

    // The handler only queues the colour change, so the image is touched on the main thread
    // whichever thread reports the exception. The button is looked up when that work runs.
    InGameConsole::ExceptionOccured.Add([] {
        InGameConsole::RunOnMainThread([] {
            if (_instance && _instance->SwitchingButton) {
                if (auto* image = _instance->SwitchingButton->Object().Get<Image>()) image->SetColor(ExceptionColor);
            }
        });
    });

    button.Clicked.Clear();
    button.Clicked.Add(&view, &InGameConsoleView::SwitchPanel);
}

Canvas* InGameConsoleViewManager::Canvas() {
    return _instance ? _instance->Canvas.Get() : nullptr;
}

}  // namespace com::Quellar::InGameConsole::ViewElements
