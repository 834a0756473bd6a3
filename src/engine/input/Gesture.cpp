/*
 * Turns one finger's press, moves and release into handler calls, or passes them to immediate
 * mode. The constructor probes the screen and settles who owns the press and the drag; MoveTo
 * probes again to update hovering and may start the drag; End sends the release, a possible click
 * and the end of the drag. The event is one shared record, so its fields must be up to date before
 * each Send.
 */
#include "engine/input/Gesture.h"

#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiPass.h"

namespace {

// Measured from the press, not along the path, and inclusive: a press at (100, 100) becomes a drag
// at (106, 108), exactly 10 away.
constexpr float DragThreshold = 10;

// Returns a list of references rather than calling in the loop, so a handler may change the
// object's components without disturbing the iteration.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsLive() && ComponentCast<Handler>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

template <class Handler>
GameObject* NearestWith(GameObject* object) {
    while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
    return object;
}

template <class Handler>
void Send(const Ref<GameObject>& object, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // An earlier handler may have removed or disabled a later one, hence the second check before
    // the call.
    for (const Ref<Component>& handler : HandlersOn<Handler>(*object)) {
        if (handler && handler->IsLive()) Log::Guard([&] { (ComponentCast<Handler>(handler.Get())->*hook)(event); });
    }
}

Input::Hit HitOn(GameObject& object, bool isInterface, Vec3 worldPosition = {}) {
    return {object, NearestWith<PointerHandler>(&object), NearestWith<DragHandler>(&object), isInterface,
            worldPosition};
}

Input::Hit ProbeColliders(Vec2 position) {
    // Cameras are tried from the back of the list, and the first whose ray hits something wins.
    // One that hits nothing lets the next try.
    const auto cameras = Camera::All();
    for (auto at = cameras.rbegin(); at != cameras.rend(); ++at) {
        const Camera& camera = **at;
        if (!camera.TakesTouches || camera.TargetTexture || !camera.PixelArea().Contains(position)) continue;
        const uint32_t layers = camera.CullingMask & Physics::RayLayers;
        if (const auto hit = Physics::Raycast(camera.ScreenPointToRay(position), camera.FarClip, layers)) {
            return HitOn(hit->Target->Object(), false, hit->Point);
        }
    }
    return {};
}

// An interface hit without an object comes from the GuiPass branch of Probe; HitOn fills in the
// object.
bool IsImmediateControl(const Input::Hit& hit) {
    return hit.isInterface && !hit.object;
}

}  // namespace

// The order is the priority. System canvases come before the hold check and so still answer while
// the frame is held; immediate mode, game canvases and colliders do not.
Input::Hit Input::Probe(Vec2 position) {
    if (Graphic* graphic = Canvases::Raycast(position, Canvases::Group::System)) return HitOn(*graphic, true);
    if (Frame::IsHeld()) return {};
    if (GuiPass::Covers(position)) return {.isInterface = true};
    if (Graphic* graphic = Canvases::Raycast(position, Canvases::Group::Game)) return HitOn(*graphic, true);
    return ProbeColliders(position);
}

bool Input::Hit::Reaches(const GameObject& target) const {
    return object && object->IsChildOf(target);
}

Gesture::Gesture(int finger, Vec2 position)
    : _event{.pointerId = finger, .position = position, .pressPosition = position} {
    const Input::Hit hit = Input::Probe(position);
    // Decided once: the finger stays with immediate mode, or with the handlers, until it lifts,
    // wherever it moves.
    _onImmediateControl = IsImmediateControl(hit);
    if (_onImmediateControl) {
        GuiPass::Press(position);
        return;
    }
    GuiPass::DropFocus();
    _event.pressObject = hit.object;
    _pressHandler = hit.pressHandler;
    _dragHandler = hit.dragHandler;
    // Runs before the press is sent, so that the event already names the current object and
    // OnPointerEnter precedes OnPointerDown.
    Track(hit);
    Send(_pressHandler, &PointerHandler::OnPointerDown, _event);
}

void Gesture::MoveTo(Vec2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    const bool moved = _event.delta != Vec2(0);
    const bool farEnough = glm::distance(position, _event.pressPosition) >= DragThreshold;
    if (_onImmediateControl) {
        // Once set it stays set, so moving back near the press does not end the drag.
        _event.dragging |= farEnough;
        if (moved && _event.dragging) GuiPass::Drag(_event.delta);
        return;
    }
    // Probes even when the finger rests, since objects may have moved beneath it.
    Track(Input::Probe(position));
    if (moved && _dragHandler && (_event.dragging || farEnough)) Drag();
}

void Gesture::Drag() {
    // True on the first call alone, which therefore sends OnBeginDrag and then OnDrag with the
    // same event.
    if (!std::exchange(_event.dragging, true)) {
        Send(_dragHandler, &DragHandler::OnBeginDrag, _event);
        if (_pressHandler != _dragHandler) {
            // Emptying the press handler here keeps End from sending it a second release or a
            // click.
            Send(std::exchange(_pressHandler, nullptr), &PointerHandler::OnPointerUp, _event);
        }
    }
    Send(_dragHandler, &DragHandler::OnDrag, _event);
}

void Gesture::End(bool mayClick) {
    if (_onImmediateControl) return GuiPass::Release(_event.position, mayClick);
    Send(_pressHandler, &PointerHandler::OnPointerUp, _event);
    // Two null handlers compare equal too, but Send ignores null. A drag by the pressed object
    // itself does not rule out a click.
    if (mayClick && _pressHandler == _handlerUnderFinger) Send(_pressHandler, &PointerHandler::OnPointerClick, _event);
    if (_event.dragging) Send(_dragHandler, &DragHandler::OnEndDrag, _event);
    Hover(nullptr);
}

void Gesture::Track(const Input::Hit& hit) {
    _event.currentObject = hit.object;
    _event.worldPosition = hit.worldPosition;
    _handlerUnderFinger = hit.pressHandler;
    Hover(hit.object.Get());
}

void Gesture::Hover(GameObject* object) {
    std::vector<Ref<GameObject>> chain;
    for (; object; object = object->Parent()) chain.emplace_back(object);
    // Comparing the old and new chains up to the root spares shared ancestors: moving between two
    // buttons on one panel makes one exit and the other enter, while the panel hears nothing.
    const auto before = std::exchange(_hovered, chain);
    for (const auto& left : before) {
        if (std::ranges::count(chain, left) == 0) Send(left, &HoverHandler::OnPointerExit, _event);
    }
    for (const auto& entered : chain) {
        if (std::ranges::count(before, entered) == 0) Send(entered, &HoverHandler::OnPointerEnter, _event);
    }
}

void Gesture::Scroll(Vec2 position, Vec2 notches) {
    const Input::Hit hit = Input::Probe(position);
    if (IsImmediateControl(hit)) return GuiPass::Wheel(position, notches);
    Send(NearestWith<ScrollHandler>(hit.object.Get()), &ScrollHandler::OnScroll,
         {.position = position, .scrollDelta = notches, .currentObject = hit.object});
}
