#pragma once

#include <map>

#include "base/Enum.h"
#include "console/InGameConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace com::Quellar::InGameConsole::ViewElements {

NAMED_ENUM(ActivePanelTypes, None = 0, Logs = 1, Commands = 2);

class InGameConsoleLogsPanel;
class InGameConsoleCommandsPanel;

/// Runs its action each time its object becomes active.
class OnEnableCallback : public Component {
public:
    void SetCallback(std::function<void()> action) { _action = std::move(action); }

protected:
    void OnEnable() override {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

/// The component on the console's root object: it pumps routines for the rest of the console and holds the overlay.
class InGameConsoleView : public Component {
public:
    Ref<::Canvas> Canvas;
    Ref<Button> SwitchingButton;
    InGameConsoleLogsPanel* LogsPanel = nullptr;
    InGameConsoleCommandsPanel* CommandsPanel = nullptr;
    std::map<ActivePanelTypes, Ref<GameObject>> PanelsDict{{ActivePanelTypes::None, nullptr}};
    ActivePanelTypes ActivePanel = ActivePanelTypes::None;

    void SetCanvas(::Canvas& canvas) { Canvas = canvas; }
    void SetLogsPanel(InGameConsoleLogsPanel& panel);
    void SetCommandsPanel(InGameConsoleCommandsPanel& panel);
    void SetSwitchingButton(Button& button) { SwitchingButton = button; }
    void SetActivePanel(ActivePanelTypes panel) { ActivePanel = panel; }

    /// Shows the next panel: none, logs, commands, none again.
    void SwitchPanel();

protected:
    void OnStart() override;
    /// The capture and scan workers end before the process tears its state down.
    void OnApplicationQuit() override { InGameConsole::WaitForWorkers(); }

private:
    static Routine RunOnMainCoroutines(InGameConsoleView* view);
    static Routine RunOnMainCoroutinesLooped(InGameConsoleView* view);
    static Routine StartMainThreadRoutines(RoutineFactory factory);
    static Routine StartMainThreadRoutinesConditionallyLooped(std::function<bool()> condition, RoutineFactory factory);
};

/// The console's root object "~InGameConsole", which every device has, and the overlay, which only allowed ones get.
namespace InGameConsoleViewManager {

/// The component on the root object, made at the first call; main thread.
InGameConsoleView& Instance();
/// Any thread: the factory's routine is started on the main thread in a later frame.
void StartCoroutineOnMain(RoutineFactory factory);
/// Any thread: from a later frame on, the factory's routine is run to its end whenever the condition holds.
void StartLoopedCoroutineOnMain(std::function<bool()> condition, RoutineFactory factory);
/// Queues the overlay's build on the core's main-thread queue.
void Initialize();
/// Builds the overlay: the canvas, both panels and the corner button.
void Init();
::Canvas* Canvas();

}  // namespace InGameConsoleViewManager

}  // namespace com::Quellar::InGameConsole::ViewElements
