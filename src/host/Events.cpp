/*
 * Turns SDL events into calls on the engine's input, frame and application. Forward is the entry:
 * it maps pointer positions from window coordinates, with y down, through Letterbox into screen
 * units with y up, and leaves keys and window changes to helpers. Finger numbers come from a table
 * that lasts between events.
 */
#include "host/Events.h"

#include <map>
#include <optional>

#include "engine/Application.h"
#include "engine/Frame.h"
#include "engine/input/Input.h"

namespace host {
namespace {

constexpr int MouseFinger = 0;

/// The system's finger ids are long and arbitrary; the game's are small, and 0 is the mouse.
int FingerNumber(const SDL_TouchFingerEvent& touch) {
    // A finger in slot 3 is number 4 until it lifts, which empties the slot for another.
    static std::array<std::optional<SDL_FingerID>, 10> down;
    auto slot = std::ranges::find(down, std::optional(touch.fingerId));
    // The search stops one short of the end: when the first nine slots are taken the last one is
    // used, free or not, so slot is never end().
    if (slot == down.end()) slot = std::find(down.begin(), down.end() - 1, std::nullopt);
    *slot = touch.type == SDL_FINGERUP ? std::nullopt : std::optional(touch.fingerId);
    return int(slot - down.begin()) + 1;
}

void ForwardKey(SDL_Keycode key) {
    static const std::map<SDL_Keycode, EditKey> keys{
        {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete},  {SDLK_LEFT, EditKey::Left},
        {SDLK_RIGHT, EditKey::Right},         {SDLK_HOME, EditKey::Home},      {SDLK_END, EditKey::End},
        {SDLK_RETURN, EditKey::Enter},        {SDLK_KP_ENTER, EditKey::Enter}, {SDLK_ESCAPE, EditKey::Escape}};
    if (keys.contains(key)) Input::PressKey(keys.at(key));
}

void ForwardWindowEvent(int what) {
    if (what == SDL_WINDOWEVENT_FOCUS_GAINED) Frame::SetFocused(true);
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
        // A release made while another window has the focus may not arrive here, so nothing is
        // left held.
        Input::ReleaseAll();
        Frame::SetFocused(false);
    }
    if (what == SDL_WINDOWEVENT_MINIMIZED) Frame::SetPaused(true);
    if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED || what == SDL_WINDOWEVENT_SHOWN)
        Frame::SetPaused(false);
}

}  // namespace

Rect Letterbox(Vec2 area) {
    // A 1080x1920 screen in a 540x1200 area fits by 0.5 and 0.625; the smaller gives 540x960 with
    // its corner at 0, 120. The size is at least one pixel, so Forward can divide by it.
    const Vec2 fit = area / Screen::Size();
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(fit.x, fit.y)), 1.f),
               corner = glm::floor((area - size) / 2.f);
    return {corner.x, corner.y, size.x, size.y};
}

void Forward(const SDL_Event& event, SDL_Window* window) {
    glm::ivec2 size, mouse;
    SDL_GetWindowSize(window, &size.x, &size.y);
    SDL_GetMouseState(&mouse.x, &mouse.y);
    const Rect picture = Letterbox(size);
    const auto at = [&](Vec2 point) {
        // A point on the bars comes out below zero or beyond the screen's size.
        return (Vec2(point.x, float(size.y) - point.y) - picture.Min()) / picture.Size() * Screen::Size();
    };
    // SDL gives finger positions as fractions of the window, so they are scaled to its size first.
    const auto finger = [&] { return at(Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size)); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return (event.button.state == SDL_PRESSED ? Input::Press : Input::Release)(
                MouseFinger, at({event.button.x, event.button.y}));
        case SDL_MOUSEMOTION:
            return Input::Move(MouseFinger, at({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL:
            return Input::Wheel(at(mouse), {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return Input::Press(FingerNumber(event.tfinger), finger());
        case SDL_FINGERMOTION:
            return Input::Move(FingerNumber(event.tfinger), finger());
        case SDL_FINGERUP:
            return Input::Release(FingerNumber(event.tfinger), finger());
        case SDL_TEXTINPUT:
            return Input::TypeText(event.text.text);
        case SDL_KEYDOWN:
            return ForwardKey(event.key.keysym.sym);
        case SDL_WINDOWEVENT:
            return ForwardWindowEvent(event.window.event);
        // Closing the window. The quit signals are caught on their own: see CatchQuitSignals.
        case SDL_QUIT:
            return Application::Quit();
    }
}

}  // namespace host
