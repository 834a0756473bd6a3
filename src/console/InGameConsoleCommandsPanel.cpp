/*
 * Builds the list of console commands and wires its buttons to the bound variables, functions and
 * properties. Set-up makes the hidden object tree, then a worker thread sorts the markings into
 * the static registry, and a routine on the main thread turns that registry into widgets over many
 * frames. The registry has no lock: the worker finishes writing before it queues the routine, and
 * the reads depend on that order. Button handlers hold copies of the binding's functions and
 * references to the editors, so input is read and parsed at the moment of a click.
 */
#include "console/InGameConsoleCommandsPanel.h"

#include "console/CommandPanelWidgets.h"
#include "console/InGameConsoleViewManager.h"
#include "engine/ui/Image.h"

namespace com::Quellar::InGameConsole::ViewElements {

using namespace CommandPanelWidgets;

namespace {

// Set by the first InitializePanel call; the build routine does nothing while it is null.
InGameConsoleCommandsPanel* _instance = nullptr;

bool IsInteger(ValueKind kind) {
    return kind == ValueKind::UInt32 || kind == ValueKind::Int32 || kind == ValueKind::Int64 ||
           kind == ValueKind::UInt64;
}
bool IsFractional(ValueKind kind) {
    return kind == ValueKind::Float || kind == ValueKind::Double || kind == ValueKind::Decimal;
}

/// A button that shows and flips a flag of its own; it writes nothing anywhere else.
struct ToggleEditor {
    // Shared because the editor is copied into the click handler and into the functions that read
    // it; every copy must see the same value.
    std::shared_ptr<bool> flag;
    Ref<Text> text;

    // Writes the flag and its caption together, so the two cannot drift apart. It can be const
    // because it changes what the members point to, not the members.
    void Show(bool value) const {
        *flag = value;
        text->SetText(value ? "True" : "False");
    }
};

ToggleEditor MakeToggle(GameObject& container, bool value) {
    Button& button = CreateButton(container, "", InGameConsoleCommandsPanel::_boolToggleTextColor,
                                  InGameConsoleCommandsPanel::_boolToggleBGColor);
    // The button is made with an empty caption; its text child is picked up here and Show fills it
    // with the starting value.
    ToggleEditor toggle{std::make_shared<bool>(value), *button.Object().GetInChildren<Text>(true)};
    toggle.Show(value);
    button.OnClick([toggle] { toggle.Show(!*toggle.flag); });
    return toggle;
}

InputField& MakeField(GameObject& container, ValueKind kind, const std::string& text) {
    // Kinds that are neither integer nor fractional, text among them, get the unrestricted field.
    const auto validation = IsInteger(kind)      ? InputField::ContentType::Integer
                            : IsFractional(kind) ? InputField::ContentType::Decimal
                                                 : InputField::ContentType::Standard;
    InputField& field = CreateInputField(container, {}, {}, validation);
    field.SetTextWithoutNotify(text);
    return field;
}

// Position of the name in the option list, or 0 when it is absent: with the names Low and High,
// "High" gives 1 and "Mid" gives 0, the first option.
int OptionIndex(const std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? 0 : int(found - names.begin());
}

Text& AddRowText(GameObject& row) {
    return CreateText(row, Colors::White, false, Alignment::Center, false);
}

// One frame's pause. The build routine awaits it between widgets, so that a long command list does
// not have to be created within a single frame.
Routine NextStep() {
    co_await NextFrame();
}

}  // namespace

// Set-up

InGameConsoleCommandsPanel& InGameConsoleCommandsPanel::InitializePanel(GameObject& parent) {
    // A later call ignores its parent argument and gets the existing panel, so neither the object
    // tree nor the scan is made twice.
    if (_instance) return *_instance;
    GameObject& object = parent.Child("~CommandsPanel");
    Image::Create(object, "~CommandsPanelBG", Color{0, 0, 0, 0.87f}).Stretched();
    // The panel starts a tenth of the way up the parent, leaving the strip below it free.
    RectTransform::Of(object).SetAnchors({0, 0.1f}, {1, 1}).SetOffsets({0, 0}, {0, 0});
    auto& panel = object.Add<InGameConsoleCommandsPanel>();
    _instance = &panel;

    auto& view = ScrollView::Create(object, "~CommandItemsScrollRect").Stretched();
    view.Horizontal = false;
    panel._scrollCommandItemsField = view;
    // The canvas fit and the rebuild must come before the height is read below, since the view has
    // its real size only after a layout pass.
    if (Canvas* canvas = Canvas::RootOf(object)) canvas->FitToScreen();
    Layout::Rebuild(parent);
    const float height = view.Rectangle().Size().y;
    // The second inset is 7.5 % of the view's height, cut to a whole number: a height of 1500
    // gives 112.
    view.AsList(0, Insets(0, float(int(height * 0.075f)), 0, 0));
    view.Content->Object().Name = "~CommandItemsScrollRectContent";
    view.Content->SetSizeDelta({0, height});
    // The background sits inside the list's content, so it has to be exempt from the layout or it
    // would take up a place like a command row.
    Image::Create(*view.Content, "~CommandItemsScrollRectContentBG", Colors::Clear)
        .Object()
        .Add<LayoutElement>()
        .IgnoreLayout = true;
    panel._commandsContentRT = *view.Content;
    // The capture refers to the scroll view component itself, not to the local name, so it stays
    // valid after this method returns. The callback sits on the view's own object.
    view.Object().Add<OnEnableCallback>().SetCallback([&view] { Layout::Rebuild(view.Content->Object()); });

    object.SetActive(false);
    // Comes last because the routine at the end of the scan needs both the instance and the
    // content reference set above.
    GatherBindingInfo();
    return panel;
}

void InGameConsoleCommandsPanel::OnEnable() {
    // The list is copied under the lock and the callbacks run without it. A callback may therefore
    // add another one without deadlocking on the non-recursive mutex; the new one first runs at
    // the next enable.
    std::vector<std::function<void()>> callbacks;
    {
        const std::scoped_lock lock(_callbacksMutex);
        callbacks = _onEnable;
    }
    for (const auto& callback : callbacks) callback();
}

void InGameConsoleCommandsPanel::OnUpdate() {
    // Same copy-then-call pattern as in OnEnable, repeated every update, so callbacks added here
    // should be cheap.
    std::vector<std::function<void()>> callbacks;
    {
        const std::scoped_lock lock(_callbacksMutex);
        callbacks = _onUpdate;
    }
    for (const auto& callback : callbacks) callback();
}

void InGameConsoleCommandsPanel::AddOnEnable(std::function<void()> callback) {
    // The callback lists are static and nothing here takes an entry out again, so a callback has
    // to cope with its widgets being gone, as the property refresher does by testing its
    // reference.
    const std::scoped_lock lock(_callbacksMutex);
    _onEnable.push_back(std::move(callback));
}

void InGameConsoleCommandsPanel::AddOnUpdate(std::function<void()> callback) {
    const std::scoped_lock lock(_callbacksMutex);
    _onUpdate.push_back(std::move(callback));
}

// The scan

void InGameConsoleCommandsPanel::GatherBindingInfo() {
    InGameConsole::StartWorker([] {
        // Filing appends to the registry without clearing it, so a second scan would list each
        // command twice.
        FileMarkings(Markings(), _commandsDictionary);
        // The hand-over publishes the finished registry: the main thread reads it only from the build routine.
        InGameConsole::RunCoroutineOnMainThread(&InGameConsoleCommandsPanel::InitializeCommandItemsField);
    });
}

// Works in two passes: the first describes the markings and sorts them by kind, the second files
// them kind by kind. Given a variable in group A, a method in B and a method in A, in that order,
// the registry holds B first, then A with its method before its variable.
void InGameConsoleCommandsPanel::FileMarkings(const std::vector<Marking>& markings, Registry& registry) {
    struct Found {
        const Marking* marking;
        MemberBinding binding;
    };
    // One list for each alternative of the marker variant, picked by its index. A new kind of
    // marker needs a larger array here and an entry in Order below.
    std::vector<Found> lists[4];
    for (const Marking& marking : markings) {
        try {
            // The description is made before anything is appended, so a marking whose description
            // throws leaves no half-filled entry and the loop goes on with the next. The stored
            // pointer refers into the caller's vector, which has to stay unchanged until filing is
            // done.
            lists[marking.marker.index()].push_back({&marking, marking.describe()});
        } catch (const std::exception&) {
            Log::Error("Exception occured while trying to reach assembly: " + marking.module);
        }
    }
    // Methods, then properties, auto-call properties and variables, so that a group stands where its first command
    // of the earliest kind does.
    constexpr size_t Order[] = {0, 1, 2, 3};
    for (const size_t kind : Order) {
        for (const Found& found : lists[kind]) {
            // Every kind of marker can be viewed as the method marker, which gives uniform access
            // to group and label.
            const auto& marker = std::visit(
                [](const auto& any) -> const InGameConsoleBindMethodAttribute& { return any; }, found.marking->marker);
            int32_t mode = 0;
            if (const auto* autoCall =
                    std::get_if<InGameConsoleBindAutoCallPropertyAttribute>(&found.marking->marker)) {
                // A marker that asks for both updates counts as update on enable, because that is
                // tested first.
                mode = autoCall->UpdateOnEnable() ? 1 : autoCall->UpdateOnUpdate() ? 2 : 0;
            }
            auto group = std::find_if(registry.begin(), registry.end(),
                                      [&](const auto& entry) { return entry.first == marker.Group(); });
            // The iterator is taken from the insertion, since growing the vector may invalidate
            // those obtained before.
            if (group == registry.end()) group = registry.insert(registry.end(), {marker.Group(), {}});
            group->second.push_back({mode, marker.Group(), marker.Label(), found.binding});
        }
    }
}

// The build

Routine InGameConsoleCommandsPanel::InitializeCommandItemsField() {
    if (!_instance) co_return;
    GameObject& content = _instance->_commandsContentRT->Object();
    // The names are copied so that this outer loop holds no iterator into the registry across
    // frames; each group is looked up again by name. The inner loop does keep references across
    // its pauses, so the registry must not change while the list is being built.
    std::vector<std::string> groups;
    for (const auto& [group, commands] : _commandsDictionary) groups.push_back(group);
    // Counts commands across all groups, so the stripes continue past a heading: after a group of
    // three (even, odd, even) the next group begins with odd.
    int bgIndex = 0;
    for (const std::string& group : groups) {
        Text& heading = CreateText(content, Colors::White, false, Alignment::Center, false);
        heading.SetText(group);
        co_await NextStep();
        const auto found = std::find_if(_commandsDictionary.begin(), _commandsDictionary.end(),
                                        [&](const auto& entry) { return entry.first == group; });
        for (const CommandData& command : found->second) {
            const Color color = bgIndex % 2 == 0 ? _containerEvenBGColor : _containerOddBGColor;
            ++bgIndex;
            ColumnLayout& block = CreateVerticalContainerLayoutGroup(content, Alignment::Left, color);
            Text& title = CreateText(block.Object(), Colors::White, true, Alignment::Center, false);
            title.SetText(command.Label);
            // Each heading costs one pause and each command two, one after its title and one after
            // its body: a group of three commands takes 1 + 3 * 2 = 7 pauses.
            co_await NextStep();
            AddCommand(command, block.Object(), bgIndex);
            co_await NextStep();
        }
    }
}

void InGameConsoleCommandsPanel::AddCommand(const CommandData& command, GameObject& block, int&) {
    // Relies on the title being the block's last child, so it must be fetched before any row is
    // added to the block.
    Text& title = *block.Children().back()->Get<Text>();
    if (const auto* field = std::get_if<FieldBinding>(&command.Binding)) {
        title.SetText(title.GetText() + " <i><b>[FIELD]</b></i>");
        RowLayout& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Alignment::Left);
        row.ControlWidth = true;
        HandleField(*field, row.Object());
    } else if (const auto* method = std::get_if<MethodBinding>(&command.Binding)) {
        title.SetText(title.GetText() + " <i><b>[METHOD]</b></i>");
        // The table's cells take their width from the block's, which the list gives it.
        Layout::Rebuild(*block.Parent());
        GridLayout& table = CreateTableContainerLayoutGroup(block, _rowHeight, Alignment::Center, {}, Vec2(0, 5));
        // Sized to the parameter count up front, because the click handler assigns by index. The
        // handler holds both vectors through shared pointers, and each click overwrites the
        // previous arguments.
        auto arguments = std::make_shared<std::vector<std::any>>(method->parameters.size());
        auto producers = std::make_shared<std::vector<std::function<std::any()>>>();
        for (const ParameterInfo& parameter : method->parameters) {
            producers->push_back(HandleParameterField(parameter, table.Object()));
        }
        RowLayout& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Alignment::Center);
        const auto call = method->call;
        CreateButton(row.Object(), "Call", _callButtonColor).OnClick([arguments, producers, call] {
            // The editors are read at the click, in parameter order, so the call gets what the
            // panel shows at that moment.
            for (size_t i = 0; i < producers->size(); ++i) (*arguments)[i] = (*producers)[i]();
            call(*arguments);
        });
    } else if (const auto* property = std::get_if<PropertyBinding>(&command.Binding)) {
        if (property->get) {
            RowLayout& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Alignment::Left);
            row.ControlWidth = true;
            Text& value = AddRowText(row.Object());
            const Ref<Text> shown = value;
            const auto get = property->get;
            const auto toText = property->type.toText;
            const auto refresh = [shown, get, toText] {
                // This function stays in the static callback lists, so it checks that the text
                // still exists before reading the property.
                if (shown) shown->SetText(toText(get()));
            };
            if (command.UpdateMode == 1) {
                // Nothing fills the text at this point; the first value appears when the panel is
                // next enabled.
                AddOnEnable(refresh);
            } else if (command.UpdateMode == 2) {
                AddOnUpdate(refresh);
            } else {
                title.SetText(title.GetText() + " <i><b>[PROPERTY]</b></i>");
                CreateButton(row.Object(), "Call Getter", _callButtonColor).OnClick([shown, get, toText] {
                    // The getter runs even if the text is gone, since calling it may be the
                    // purpose of the click.
                    const std::string text = toText(get());
                    if (shown) shown->SetText("get result: " + text);
                });
                value.SetText("get result: *Not Called Yet*");
            }
        }
        // Properties with automatic updates are display-only: they get no setter row even when
        // they can be written.
        if (property->set && command.UpdateMode == 0) {
            RowLayout& row = CreateHorizontalContainerLayoutGroup(block, _rowHeight, Alignment::Left);
            row.ControlWidth = true;
            Button& setter = CreateButton(row.Object(), "Call Setter", _callButtonColor);
            const auto producer = HandleParameterField(property->setterParameter, row.Object());
            const auto set = property->set;
            setter.OnClick([producer, set] { set(producer()); });
        }
    }
}

// Editors

std::function<std::any()> InGameConsoleCommandsPanel::HandleParameterField(const ParameterInfo& parameter,
                                                                           GameObject& container) {
    if (!parameter.name.empty()) {
        Text& name = CreateStretchText(container, Colors::White, false, Alignment::Center, false);
        name.SetText(parameter.name + ":");
    }
    const ValueType& type = parameter.type;
    // Without a default the editor starts from empty text, which means an unset toggle, the first
    // option or a blank field.
    const std::string initial = parameter.defaultText.value_or("");
    switch (type.kind) {
        case ValueKind::Bool: {
            // The comparison is exact: "True" switches the toggle on, while "true" leaves it off.
            const ToggleEditor toggle = MakeToggle(container, initial == "True");
            return [toggle] { return std::any(*toggle.flag); };
        }
        case ValueKind::Enum: {
            Dropdown& dropdown = CreateDropdown(container, type.names);
            dropdown.SetValueWithoutNotify(OptionIndex(type.names, initial));
            const Ref<Dropdown> shown = dropdown;
            const auto parse = type.parse;
            // The caption of the chosen option is what gets parsed, so the option names must be
            // texts that parse accepts.
            return [shown, parse] { return parse(shown->Caption->GetText()); };
        }
        case ValueKind::Other:
            // There is no editor for this kind, but an empty value is still produced so that the
            // arguments after it keep their positions.
            return [] { return std::any(); };
        default: {
            InputField& field = MakeField(container, type.kind, initial);
            const Ref<InputField> shown = field;
            const auto parse = type.parse;
            return [shown, parse] { return parse(shown->GetText()); };
        }
    }
}

void InGameConsoleCommandsPanel::HandleField(const FieldBinding& binding, GameObject& row) {
    const ValueType& type = binding.type;
    // A type without an editor leaves the row empty, without any buttons.
    if (type.kind == ValueKind::Other) return;
    // Created first so that it stands before the editor in the row. Its handler is attached at the
    // end, because it needs the editor.
    Button& fetch = CreateButton(row, "Fetch", _fetchButtonColor);
    const std::string current = type.toText(binding.read());
    const auto read = binding.read;
    const auto write = binding.write;
    const auto toText = type.toText;
    const auto parse = type.parse;
    std::function<void()> onFetch, onSet;
    switch (type.kind) {
        case ValueKind::Bool: {
            const ToggleEditor toggle = MakeToggle(row, current == "True");
            // The cast throws std::bad_any_cast if the binding's read gives anything but a bool.
            onFetch = [toggle, read] { toggle.Show(std::any_cast<bool>(read())); };
            onSet = [toggle, write] { write(std::any(*toggle.flag)); };
            break;
        }
        case ValueKind::Enum: {
            Dropdown& dropdown = CreateDropdown(row, type.names);
            dropdown.SetValueWithoutNotify(OptionIndex(type.names, current));
            const Ref<Dropdown> shown = dropdown;
            const auto names = type.names;
            onFetch = [shown, read, toText, names] {
                shown->SetValueWithoutNotify(OptionIndex(names, toText(read())));
            };
            onSet = [shown, write, parse] { write(parse(shown->Caption->GetText())); };
            break;
        }
        default: {
            InputField& field = MakeField(row, type.kind, current);
            const Ref<InputField> shown = field;
            const bool fractional = IsFractional(type.kind);
            onFetch = [shown, read, toText] { shown->SetTextWithoutNotify(toText(read())); };
            // A comma typed for a decimal point counts as one here, and only here.
            onSet = [shown, write, parse, fractional] {
                // "1,5" is parsed as "1.5", and "1,234" likewise as 1.234, not as a thousand and
                // more. Other kinds reach the parser exactly as typed.
                write(parse(fractional ? Strings::Replace(shown->GetText(), ",", ".") : shown->GetText()));
            };
            break;
        }
    }
    fetch.OnClick(onFetch);
    CreateButton(row, "Set", _setButtonColor).OnClick(onSet);
}

}  // namespace com::Quellar::InGameConsole::ViewElements
