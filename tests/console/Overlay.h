/*
 * Fixture for console tests that act only through input. SetUp starts the console and grants
 * access; a test then opens a panel, finds a command with Block, picks one of its rows with Row
 * and takes widgets from it with In or ButtonOf. Press, Type and Choose scroll to a widget, touch
 * it and run frames, so the scene is up to date when they return. Lookups of commands, buttons and
 * options throw when nothing matches, which ends the test at the spot.
 */
#pragma once

#include <gmock/gmock.h>

#include "console/InGameConsole.h"
#include "console/InGameConsoleCommandsPanel.h"
#include "console/InGameConsoleLogsPanel.h"
#include "console/InGameConsoleViewManager.h"
#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

using namespace com::Quellar::InGameConsole;
using namespace com::Quellar::InGameConsole::ViewElements;

/// The console of an allowed device, driven by touches and typing as a developer would.
struct Overlay : testing::Test {
    void SetUp() override {
        InGameConsole::InGameConsoleInit();
        InGameConsole::GrantAccess();
        // The view is created over the first frames; helpers that use it come after this.
        Frames(5);
    }

    // Lets work started by this test finish before the next one begins.
    void TearDown() override { InGameConsole::WaitForWorkers(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame::Run();
    }
    static void Tap(Vec2 position) {
        Input::Press(0, position);
        Input::Release(0, position);
        Frames(2);
    }
    // The button sits in the top left corner and y counts from the bottom, so this point lies 20
    // pixels inside from both edges.
    static void TapSwitch() { Tap({20, float(Screen::Height()) - 20}); }
    static InGameConsoleView& View() { return InGameConsoleViewManager::Instance(); }

    /// Shows the command panel and lets its list be built.
    static void OpenCommands() {
        while (View().ActivePanel != ActivePanelTypes::Commands) TapSwitch();
        // The list is filled over many frames; a block looked up too early might not exist yet.
        Frames(400);
    }

    // A hidden panel is not found by name, so OpenCommands has to come first.
    static GameObject& CommandsPanel() { return *Scene::FindObject("~CommandsPanel"); }

    /// The block of the command whose title begins with that label.
    static GameObject& Block(std::string_view label) {
        for (Text* text : CommandsPanel().GetAllInChildren<Text>()) {
            // Only texts standing directly in a block count, not those of its editors. The " <i>"
            // ends the label, so "Count" would not match "Count32".
            if (text->Object().Parent()->Name == "~commandPanelVContainer" &&
                text->GetText().starts_with(std::string(label) + " <i>")) {
                return *text->Object().Parent();
            }
        }
        throw std::runtime_error("No command " + std::string(label));
    }
    // Child 0 is the title, so row 0 is child 1. The index is not checked against the number of
    // children.
    static GameObject& Row(GameObject& block, int index) { return *block.Children()[size_t(index) + 1]; }

    template <class T>
    static std::vector<T*> In(GameObject& object) {
        return object.GetAllInChildren<T>();
    }

    /// Scrolls the command list until the widget is inside it.
    static void Reveal(const RectComponent& widget) {
        const ScrollView& view = View().CommandsPanel->CommandItemsField();
        for (int step = 0; step < 400; ++step) {
            // Both rectangles are read again at each step because the wheel moves the content.
            const Rect shown = view.ScreenRect(), target = widget.ScreenRect();
            // With y growing upwards, this means the widget is below the visible part. The margin
            // of 10 pixels keeps it clear of the edge.
            if (target.y < shown.y + 10) {
                Input::Wheel(view.ScreenCenter(), {0, -1});
            } else if (target.y + target.height > shown.y + shown.height - 10) {
                Input::Wheel(view.ScreenCenter(), {0, 1});
            } else {
                return;
            }
            Frames(1);
        }
        // Four hundred steps without success end the search; a widget taller than the visible part
        // less its margins cannot succeed.
        throw std::runtime_error("Could not scroll to " + widget.Object().Name);
    }
    static void Press(const RectComponent& widget) {
        Reveal(widget);
        Tap(widget.ScreenCenter());
    }
    static void Type(InputField& field, std::string_view text) {
        Press(field);
        // The press has put the field into editing, so each Backspace takes a character from its
        // end. Enter, after the new text, finishes the edit.
        while (!field.GetText().empty()) {
            Input::PressKey(EditKey::Backspace);
            Frames(1);
        }
        Input::TypeText(text);
        Input::PressKey(EditKey::Enter);
        Frames(2);
    }
    /// Opens the drop-down and taps the option.
    static void Choose(Dropdown& dropdown, std::string_view option) {
        Press(dropdown);
        for (Text* text : dropdown.Object().Find("~commandPanelDropdownSRect")->GetAllInChildren<Text>()) {
            if (text->GetText() == option) {
                Reveal(dropdown);
                // The option's position is read after scrolling, so the tap lands where it now
                // stands.
                return Tap(text->ScreenCenter());
            }
        }
        throw std::runtime_error("No option " + std::string(option));
    }
    static Button& ButtonOf(GameObject& row, std::string_view text) {
        for (Button* button : row.GetAllInChildren<Button>()) {
            // Compares the whole label of the button, and the first match in the row wins.
            if (button->Object().GetInChildren<Text>()->GetText() == text) return *button;
        }
        throw std::runtime_error("No button " + std::string(text));
    }
    static std::string TextOf(const Button& button) { return button.Object().GetInChildren<Text>()->GetText(); }
};
