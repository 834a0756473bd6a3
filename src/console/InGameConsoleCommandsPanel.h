#pragma once

#include <map>
#include <mutex>

#include "base/ConsoleBindings.h"
#include "console/InGameConsole.h"
#include "engine/ui/ScrollView.h"

namespace com::Quellar::InGameConsole::ViewElements {

/// The command panel: every console command under its group's heading, with rows that read and write a static
/// variable, call a static function with arguments typed in on the panel, or call a static property's getter and
/// setter. The list is built once, a little every frame, after the scan has found the commands.
class InGameConsoleCommandsPanel : public Component {
public:
    /// How a command's value is kept up to date.
    struct CommandData {
        /// 0: through its buttons; 1: each time the panel is shown; 2: every frame while it is shown.
        int32_t UpdateMode = 0;
        std::string Group;
        std::string Label;
        MemberBinding Binding;
    };
    /// Groups in the order they were first filed, and each group's commands in the order filed.
    using Registry = std::vector<std::pair<std::string, std::vector<CommandData>>>;

    static constexpr float _rowHeight = 96;
    static inline const Color _containerEvenBGColor{0.4f, 0.4f, 0.7f, 1}, _containerOddBGColor{0.4f, 0.2f, 0.7f, 1},
        _fetchButtonColor{1, 0.4f, 0.4f, 1}, _setButtonColor{0, 0, 1, 1}, _callButtonColor{1, 0.5f, 1, 1},
        _boolToggleTextColor{0, 1, 1, 1}, _boolToggleBGColor{0.5f, 0.5f, 0.5f, 1};

    /// Builds the panel, hidden, under the parent and starts the scan; later calls return the panel.
    static InGameConsoleCommandsPanel& InitializePanel(GameObject& parent);
    /// The list's build routine, which the scan hands to the main thread.
    static Routine InitializeCommandItemsField();
    /// Starts the scan on a worker thread and returns at once.
    static void GatherBindingInfo();
    /// The scan itself: files every marking of these into `registry`. A marking that cannot be described is logged
    /// and left out.
    static void FileMarkings(const std::vector<Marking>& markings, Registry& registry);
    /// The filled registry; read it on the main thread once the build routine has begun.
    static const Registry& Commands() { return _commandsDictionary; }

    /// Adds the parameter's name and editor to the container, and gives the function that reads the editor's value.
    static std::function<std::any()> HandleParameterField(const ParameterInfo& parameter, GameObject& container);
    /// A "Fetch" button, the editor of the variable's type and a "Set" button, into the row.
    static void HandleField(const FieldBinding& field, GameObject& row);

    /// Any thread.
    static void AddOnEnable(std::function<void()> callback);
    static void AddOnUpdate(std::function<void()> callback);

    ScrollView& CommandItemsField() const { return *_scrollCommandItemsField; }

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    static void AddCommand(const CommandData& command, GameObject& content, int& bgIndex);

    static inline Registry _commandsDictionary;
    static inline std::mutex _callbacksMutex;
    static inline std::vector<std::function<void()>> _onEnable, _onUpdate;

    Ref<ScrollView> _scrollCommandItemsField;
    Ref<RectTransform> _commandsContentRT;
};

}  // namespace com::Quellar::InGameConsole::ViewElements
