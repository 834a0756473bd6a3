/*
 * Turns each declared control into a node of a tree and answers the caller from ids that pointer
 * input left behind. `Gui` calls give a node its rectangle, while `GuiLayout` calls leave that to
 * the enclosing group; Begin calls push a group on a stack, and End calls pop it into its parent.
 * `GuiPass::Run` runs the hooks, closes what is open and swaps the new tree in for drawing and hit
 * tests. All of this shares one `Session`, whose clicks and scrolling last until the end of the
 * next `Run`.
 */
#include "engine/ui/Gui.h"

#include <map>

#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GuiPass.h"
#include "engine/ui/GuiTree.h"
#include "engine/ui/LineEditor.h"

// Controls are recorded as they are declared and placed when the pass is over. Touches meet the last pass's tree, and
// what they did reaches the control with the same id in the next one.

namespace {

using Kind = GuiNode::Kind;

constexpr float WheelStep = 120;

struct Session {
    GuiNode shown;
    /// The groups being declared, the root first.
    std::vector<GuiNode> open{1};
    // How often each kind and text came up in this pass, which tells equal controls apart.
    std::map<std::pair<Kind, std::string>, int> occurrences;

    // Ids, with 0 for none, except `caret`, which is an offset into the focused field's text.
    size_t pressed = 0, clicked = 0, focused = 0, dragged = 0, caret = 0;
    /// What drags and the wheel add to each scroll view's position.
    std::map<size_t, float> scrolling;

    // The overlay source keeps `this`, so the session must stay at one address for as long as it
    // draws; the static in `State` sees to that.
    Session() {
        Graphics::AddOverlaySource(Canvases::ImmediateOrder, [this](DrawList& list) { shown.Draw(list); });
    }

    // The first button "OK" hashes "OK#0#1" and the second "OK#1#1". Setting the lowest bit keeps
    // an id from being 0. A button whose text changes gets another id, while text fields and
    // scroll views pass no text and are known by their order alone, so declaring one more in front
    // shifts the ids behind it.
    size_t NextId(Kind kind, const std::string& text = "") {
        const int occurrence = occurrences[{kind, text}]++;
        return std::hash<std::string>()(text + '#' + std::to_string(occurrence) + '#' + std::to_string(int(kind))) | 1;
    }
    void Add(GuiNode node) { open.back().children.push_back(std::move(node)); }
    void CloseGroup() {
        // The root stays open, so an End call too many does nothing.
        if (open.size() == 1) return;
        GuiNode group = std::move(open.back());
        open.pop_back();
        Add(std::move(group));
    }
    const GuiNode* At(Vec2 position, std::initializer_list<Kind> kinds) const {
        return shown.At({position.x, float(Screen::Height()) - position.y}, kinds);
    }
    size_t IdAt(Vec2 position, std::initializer_list<Kind> kinds) const {
        const GuiNode* node = At(position, kinds);
        return node ? node->id : 0;
    }
};

Session& State() {
    static Session session;
    return session;
}

template <class Visitor>
void Visit(const GuiNode& node, const Visitor& visit) {
    visit(node);
    for (const GuiNode& child : node.children) Visit(child, visit);
}

GuiNode Placed(Kind kind, Rect rect, std::string text, const GuiStyle& style) {
    return {.kind = kind, .text = std::move(text), .style = style, .place = rect};
}

GuiNode Flowing(Kind kind, std::string text, const GuiStyle& style, GuiLayout::Options options) {
    return {.kind = kind, .text = std::move(text), .style = style, .options = options};
}

// Returns the id so that the caller can compare it with `clicked` for a plain button or with
// `pressed` for a repeating one.
size_t AddButton(GuiNode node) {
    const size_t id = node.id = State().NextId(Kind::Button, node.text);
    node.pressed = id == State().pressed;
    State().Add(std::move(node));
    return id;
}

std::string AddTextField(GuiNode node) {
    Session& state = State();
    node.id = state.NextId(Kind::TextField);
    if (node.id == state.clicked) {
        state.focused = node.id;
        state.caret = node.text.size();
    }
    // The focus is tested for each stroke because Enter or Escape ends it midway, and the strokes
    // after that must not change the text.
    for (const Keyboard::Stroke& stroke : Keyboard::Strokes()) {
        if (node.id != state.focused) break;
        EditLine(node.text, state.caret, stroke);
        if (stroke.Is(EditKey::Enter) || stroke.Is(EditKey::Escape)) state.focused = 0;
    }
    if (node.id == state.focused) node.caret = state.caret;
    state.Add(node);
    return node.text;
}

}  // namespace

void GuiPass::Run() {
    Session& state = State();
    Scene::RunGuiHooks();
    while (state.open.size() > 1) state.CloseGroup();
    // Leaves an empty root column behind for the next pass. The hooks have to be done by now,
    // since `BeginScrollView` still reads the old tree.
    state.shown = std::exchange(state.open.front(), {});
    state.shown.Arrange({0, 0, Screen::Size().x, Screen::Size().y});
    // Counting starts over in each pass, or the same control would not get the same id again.
    state.occurrences.clear();
    state.scrolling.clear();
    state.clicked = 0;
}

bool GuiPass::Covers(Vec2 position) {
    return State().At(position, {Kind::Button, Kind::TextField, Kind::ScrollView});
}

// A press on a button inside a scroll view sets both ids: the button may be clicked, and the view
// may be dragged. Pressing anything but the focused field takes the keyboard from it.
void GuiPass::Press(Vec2 position) {
    Session& state = State();
    state.pressed = state.IdAt(position, {Kind::Button, Kind::TextField, Kind::ScrollView});
    state.dragged = state.IdAt(position, {Kind::ScrollView});
    if (state.pressed != state.focused) DropFocus();
}

void GuiPass::Drag(Vec2 delta) {
    Session& state = State();
    if (!state.dragged) return;
    // Dragging a scroll view gives up the press, so the button under the finger is not clicked on
    // release.
    state.pressed = 0;
    state.scrolling[state.dragged] += delta.y;
}

// A click needs the release to land on the control that was pressed. A pressed scroll view cannot
// match, as its kind is not looked up here.
void GuiPass::Release(Vec2 position, bool mayClick) {
    Session& state = State();
    if (mayClick && state.pressed == state.IdAt(position, {Kind::Button, Kind::TextField}))
        state.clicked = state.pressed;
    state.pressed = state.dragged = 0;
}

void GuiPass::Wheel(Vec2 position, Vec2 notches) {
    // A positive notch lowers the position by 120 pixels. Away from any scroll view the id is 0,
    // an entry that no view reads and `Run` clears.
    State().scrolling[State().IdAt(position, {Kind::ScrollView})] -= notches.y * WheelStep;
}

void GuiPass::DropFocus() {
    State().focused = 0;
}

GuiSkin& Gui::Skin() {
    static GuiSkin skin;
    return skin;
}

void Gui::Label(Rect rect, std::string text, const GuiStyle& style) {
    State().Add(Placed(Kind::Label, rect, std::move(text), style));
}

void Gui::Box(Rect rect, std::string text, const GuiStyle& style) {
    Label(rect, std::move(text), style);
}

bool Gui::Button(Rect rect, std::string text, const GuiStyle& style) {
    return AddButton(Placed(Kind::Button, rect, std::move(text), style)) == State().clicked;
}

bool Gui::RepeatButton(Rect rect, std::string text, const GuiStyle& style) {
    return AddButton(Placed(Kind::Button, rect, std::move(text), style)) == State().pressed;
}

std::string Gui::TextField(Rect rect, std::string text, const GuiStyle& style) {
    return AddTextField(Placed(Kind::TextField, rect, std::move(text), style));
}

std::optional<Rect> Gui::Find(std::string_view text) {
    std::optional<Rect> found;
    Visit(State().shown, [&](const GuiNode& node) {
        const bool showsText = node.kind == Kind::Label || node.kind == Kind::Button || node.kind == Kind::TextField;
        // The visit cannot stop early, so `!found` keeps the first match.
        if (!found && showsText && node.text == text) found = GuiNode::Flipped(node.rect);
    });
    return found;
}

std::vector<std::string> Gui::ShownTexts() {
    std::vector<std::string> texts;
    Visit(State().shown, [&](const GuiNode& node) {
        if (!node.text.empty()) texts.push_back(node.text);
    });
    return texts;
}

void GuiLayout::Label(std::string text, const GuiStyle& style, Options options) {
    State().Add(Flowing(Kind::Label, std::move(text), style, options));
}

void GuiLayout::Box(std::string text, const GuiStyle& style, Options options) {
    Label(std::move(text), style, options);
}

bool GuiLayout::Button(std::string text, const GuiStyle& style, Options options) {
    return AddButton(Flowing(Kind::Button, std::move(text), style, options)) == State().clicked;
}

bool GuiLayout::RepeatButton(std::string text, const GuiStyle& style, Options options) {
    return AddButton(Flowing(Kind::Button, std::move(text), style, options)) == State().pressed;
}

std::string GuiLayout::TextField(std::string text, const GuiStyle& style, Options options) {
    return AddTextField(Flowing(Kind::TextField, std::move(text), style, options));
}

void GuiLayout::Space(float pixels) {
    // The space runs along the open group's direction: `Space(10)` is 10 wide in a row and 10 high
    // elsewhere.
    const bool inRow = State().open.back().kind == Kind::Row;
    State().Add({.kind = Kind::Space, .options = inRow ? Options{.Width = pixels} : Options{.Height = pixels}});
}

void GuiLayout::FlexibleSpace() {
    State().Add({.kind = Kind::Space, .flexible = true});
}

void GuiLayout::BeginHorizontal(Options options) {
    State().open.push_back({.kind = Kind::Row, .options = options});
}

void GuiLayout::BeginVertical(Options options) {
    State().open.push_back({.kind = Kind::Column, .options = options});
}

void GuiLayout::BeginArea(Rect rect) {
    // Having a `place` takes the area out of its parent's flow. The rectangle counts from the
    // screen's corner, even inside another group.
    State().open.push_back({.kind = Kind::Column, .place = rect});
}

Vec2 GuiLayout::BeginScrollView(Vec2 scrollPosition, Options options) {
    Session& state = State();
    const size_t id = state.NextId(Kind::ScrollView);
    float scroll = std::max(scrollPosition.y + state.scrolling[id], 0.f);
    // This pass's content is not measured yet, so the last pass sets the limit: with 500 of
    // content in a view of 200, position 290 plus a drag of 30 gives 300, not 320. A view that was
    // not shown before has no upper limit until `ArrangeHeights` clamps it.
    Visit(state.shown, [&](const GuiNode& last) {
        if (last.id == id) scroll = std::min(scroll, std::max(last.contentHeight - last.rect.height, 0.f));
    });
    state.open.push_back({.kind = Kind::ScrollView,
                          .id = id,
                          .options = options,
                          .scroll = scroll,
                          .scrollbarWidth = Gui::Skin().ScrollbarWidth});
    return {scrollPosition.x, scroll};
}

// The four End calls do the same thing: they close the innermost group, whatever its kind, so
// Begin and End must nest.
void GuiLayout::EndHorizontal() {
    State().CloseGroup();
}

void GuiLayout::EndVertical() {
    State().CloseGroup();
}

void GuiLayout::EndArea() {
    State().CloseGroup();
}

void GuiLayout::EndScrollView() {
    State().CloseGroup();
}
