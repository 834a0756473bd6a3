/*
 * Draws a full-screen list of analytic events over the running game, newest first, with a text
 * filter and buttons for opacity and font size. `ShowAnalyticEvents` makes one shared `Window`, a
 * touch blocker, a GUI drawer and a bus listener. The listener adds records to the window, while
 * the drawer calls `Draw`, which both paints and handles input. `Close` undoes all of this and
 * drops the window, so its events are lost and the next opening starts with an empty list.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "sdk/bus/Payloads.h"
#include "sdk/bus/QuellarSDK.h"
#include "sdk/debugging/Debugging.h"

namespace com::quellar::sdk::Internal::Debugging {

// Defined beside the flag it sets, which `IsAnalyticsOpen` reads back.
void SetAnalyticsOpen(bool open);

namespace {

constexpr const char* EventName = "InternalAnalytic_EventOccuredForAllPlatforms";
/// As the touch layer of the developer overlay, and made after it, so in front of it.
constexpr int BlockerOrder = 32766;

struct ShownEvent {
    AnalyticRecord event;
    std::string timeStamp;
};

struct Styles {
    GuiStyle eventTitle, filterTitle, filterField, parameterName, parameterValue, button, background;
};

/// Everything the window keeps, from opening to closing.
struct Window {
    // Both lists run from newest to oldest.
    std::vector<ShownEvent> shown, filtered;
    /// While the filter is empty the window draws `shown` itself.
    bool filteredIsShown = true;
    std::string filter;
    // Hiding keeps the listener, so events go on being collected until the window is shown again.
    bool hidden = false;
    Ref<GameObject> blocker;
    std::unique_ptr<OnGUIDrawer> drawer;
    QuellarSDK::DataListener handler;
    Vec2 scrollPosition{0};
    // Nothing here moves the factors or the scale away from 1, so the sizes below come straight
    // from the screen.
    Vec2 factors{1};
    float scaleFactor = 1;
    float smallerSide = 0;
    // Empty until the first `Draw`. Kept afterwards, because the buttons change font sizes and
    // opacity in place.
    std::optional<Styles> styles;

    const std::vector<ShownEvent>& Drawn() const { return filteredIsShown ? shown : filtered; }
};

std::shared_ptr<Window> _window;

// Hours are not wrapped at a day. For example, 3725.9 seconds becomes 3725, which gives
// "01:02:05".
std::string TimeStamp(double seconds) {
    const auto whole = int64_t(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

float Step(float alpha) {
    return std::fmod(alpha + 0.25f, 1.00001f);
}

Styles MakeStyles(const Window& window) {
    const GuiSkin& skin = Gui::Skin();
    Styles styles;
    const auto label = [&](Color color, bool bold, int size) {
        GuiStyle style = skin.Label;
        style.TextColor = color;
        style.Bold = bold;
        style.FontSize = size;
        return style;
    };
    styles.eventTitle = label({0, 1, 0, 1}, true, 32);
    styles.filterTitle = label({0, 1, 0, 1}, true, 32);
    styles.parameterName = label({0, 1, 1, 1}, true, 26);
    styles.parameterValue = label({0, 1, 1, 1}, false, 24);
    styles.filterField = skin.TextField;
    styles.filterField.Bold = true;
    styles.filterField.Align = Alignment::Left;
    styles.filterField.FontSize = 64;
    styles.button = skin.Button;
    styles.button.FontSize = 64;
    styles.button.FixedWidth = styles.button.FixedHeight = 0;
    styles.background = skin.Box;
    styles.background.Background = nullptr;
    styles.background.BackgroundColor = {0, 0, 0, 0.75f};
    styles.background.FontSize = 128;
    styles.background.FixedWidth = window.factors.x * float(Screen::Width());
    styles.background.FixedHeight = window.factors.y * float(Screen::Height());
    return styles;
}

void OnEvent(Window& window, const std::any& data) {
    // The bus carries `std::any`, and the pointer form of the cast gives null for another type
    // instead of throwing.
    const auto* record = std::any_cast<AnalyticRecord>(&data);
    if (!record) return;
    ShownEvent item{*record, TimeStamp(Time::Real())};
    window.shown.insert(window.shown.begin(), item);
    if (!window.filteredIsShown && record->name == window.filter) window.filtered.insert(window.filtered.begin(), item);
}

// Called from inside `Draw`, whose shared pointer keeps `window` alive after `_window` lets go of
// it. The listener goes first, so no event reaches a window that is being taken down.
void Close(Window& window) {
    QuellarSDK::RemoveListener(EventName, window.handler);
    SetAnalyticsOpen(false);
    if (window.blocker) window.blocker->SetActive(false).Destroy();
    if (window.drawer) window.drawer->Destroy();
    _window.reset();
}

void ApplyFilter(Window& window, std::string text) {
    window.filter = std::move(text);
    window.filteredIsShown = window.filter.empty();
    window.filtered.clear();
    if (window.filteredIsShown) return;
    // Walks the whole history, so earlier events are found too and the order stays newest first.
    // The match is case-sensitive and may lie anywhere in the name.
    for (const ShownEvent& item : window.shown) {
        if (item.event.name.find(window.filter) != std::string::npos) window.filtered.push_back(item);
    }
}

void Draw(const std::shared_ptr<Window>& keep) {
    Window& window = *keep;
    if (!window.styles) window.styles = MakeStyles(window);
    Styles& styles = *window.styles;
    const float width = float(Screen::Width()), height = float(Screen::Height());
    const float scale = window.scaleFactor;
    GuiLayout::Label(" ", Gui::Skin().Label, {.Height = scale * window.factors.y * height * 0.1f});

    if (window.hidden) {
        if (GuiLayout::Button("Show", styles.button)) {
            if (window.blocker) window.blocker->SetActive(true);
            window.hidden = false;
        }
        return;
    }

    Gui::Box({0, 0, window.factors.x * width * scale, window.factors.y * height * scale}, "", styles.background);
    GuiLayout::BeginHorizontal();
    const bool hide = GuiLayout::Button("Hide", styles.button);
    const bool close = GuiLayout::Button("Close", styles.button);
    GuiLayout::EndHorizontal();
    // Leaves only after the horizontal group has ended and before the vertical one begins, so that
    // no layout group stays open.
    if (close) return Close(window);
    if (hide) {
        // Without this the blocker would go on covering the game while only the "Show" button is
        // visible. The rest of the window is still drawn in this pass.
        if (window.blocker) window.blocker->SetActive(false);
        window.hidden = true;
    }

    GuiLayout::BeginVertical();
    GuiLayout::Label("Filter", styles.filterTitle);
    std::string typed =
        GuiLayout::TextField(window.filter, styles.filterField,
                             {.Width = 0.8f * width, .Height = scale * window.factors.y * height * 0.04f});
    // Filters only when the text has changed, and before the list is drawn, so the new result
    // shows in the same pass.
    if (typed != window.filter) ApplyFilter(window, std::move(typed));

    GuiSkin& skin = Gui::Skin();
    const float scrollbarWidth = skin.ScrollbarWidth;
    // The skin is shared with other GUI code, so its own width is put back once the scroll view
    // has ended.
    skin.ScrollbarWidth = scale * width * 0.05f * window.factors.x;
    const float listWidth = scale * window.factors.x * width * 0.8f;
    window.scrollPosition =
        GuiLayout::BeginScrollView(window.scrollPosition, {.Width = listWidth, .Height = height * 0.72f});
    for (const ShownEvent& item : window.Drawn()) {
        GuiLayout::Label(item.event.name + " [" + item.timeStamp + "]", styles.eventTitle);
        GuiLayout::BeginVertical();
        if (item.event.parameters) {
            for (const auto& [name, value] : *item.event.parameters) {
                GuiLayout::BeginHorizontal();
                // Names stand in a column of their own, so that a long value wraps beside its name instead of
                // squeezing it.
                GuiLayout::Label(name + " :", styles.parameterName, {.Width = listWidth * 0.5f});
                GuiLayout::Label(value.ToString(), styles.parameterValue);
                GuiLayout::FlexibleSpace();
                GuiLayout::EndHorizontal();
            }
        }
        GuiLayout::EndVertical();
        for (int i = 0; i < 3; ++i) GuiLayout::Label(" ", styles.parameterValue);
    }
    GuiLayout::Label(" ", Gui::Skin().Label, {.Height = scale * window.factors.y * height * 0.1f});
    GuiLayout::EndScrollView();
    skin.ScrollbarWidth = scrollbarWidth;

    // On a 1080 x 1920 screen a button is 216 wide and high. The offsets lie 0.2 apart, also 216,
    // so the four buttons stack without gaps, with tops at 420, 636, 852 and 1068.
    const float side = 0.2f * window.smallerSide * scale;
    const float x = 0.8f * width * window.factors.x;
    const float middle = std::floor(height / 2);
    const auto at = [&](float offset) {
        return Rect{x, (middle + offset * window.smallerSide * scale) * window.factors.y, side * window.factors.x,
                    side * window.factors.y};
    };
    GuiStyle* texts[] = {&styles.eventTitle, &styles.parameterName, &styles.parameterValue};
    // One chain, so at most one button acts in a pass.
    if (Gui::Button(at(0.1f), "\u2600", styles.button)) {
        styles.background.BackgroundColor.a = Step(styles.background.BackgroundColor.a);
    } else if (Gui::Button(at(-0.1f), "T", styles.button)) {
        for (GuiStyle* style : texts) style->TextColor.a = Step(style->TextColor.a);
    } else if (Gui::RepeatButton(at(-0.3f), "T\u2193", styles.button)) {
        for (GuiStyle* style : texts) style->FontSize = std::max(style->FontSize - 1, 1);
    } else if (Gui::RepeatButton(at(-0.5f), "T\u2191", styles.button)) {
        for (GuiStyle* style : texts) ++style->FontSize;
    }
    GuiLayout::EndVertical();
}

}  // namespace

void ShowAnalyticEvents() {
    // A second call while the window is open leaves it as it is.
    if (IsAnalyticsOpen()) return;
    SetAnalyticsOpen(true);
    auto window = std::make_shared<Window>();
    _window = window;

    GameObject& blocker = GameObject::Create("~BlockerCanvas");
    Canvas::AddTo(blocker, BlockerOrder);
    Image::TouchArea(blocker, "~Blocker");
    window->blocker = blocker;

    window->smallerSide = float(std::min(Screen::Width(), Screen::Height()));
    window->drawer = std::make_unique<OnGUIDrawer>("Events Window");
    // The window owns the drawer and the handler, and both hold these lambdas. A shared pointer in
    // them would make the window own itself and never be freed. Locking it also keeps the window
    // alive for the length of one call.
    const std::weak_ptr<Window> weak = window;
    window->drawer->SetOnGUI([weak] {
        if (const auto window = weak.lock()) Draw(window);
    });
    window->handler = [weak](const std::any& data) {
        if (const auto window = weak.lock()) OnEvent(*window, data);
    };
    QuellarSDK::AddListener(EventName, window->handler);
}

}  // namespace com::quellar::sdk::Internal::Debugging
