#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

/// Base of the widgets that answer a click. While pressed it is drawn smaller and darker, and while not interactable
/// greyed; neither touches the object's own scale or colour, so tweens and clips are free to.
class Selectable : public RectComponent, public PointerHandler {
public:
    /// What is tinted; by default the graphic on the same object.
    Ref<Graphic> TargetGraphic;
    Color PressedTint{0.88f, 0.88f, 0.88f, 1};
    Color DisabledTint{0.75f, 0.75f, 0.75f, 0.6f};
    float PressedScale = 0.94f;
    /// For feedback of the content's own, such as a face that sinks onto its lip.
    Event<bool> PressedChanged;

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Live, interactable and in no canvas group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    /// For the canvas, before it draws.
    void RefreshTint() const;

protected:
    virtual void OnClicked() = 0;
    void OnDisable() override;

private:
    void SetPressed(bool pressed);

    bool _interactable = true, _pressed = false;
};

/// Works through any graphic that takes touches on or below its object, or through a collider.
class Button : public Placeable<Button, Selectable> {
public:
    Event<> Clicked;

    /// An object with an image and a button.
    static Button& Create(GameObject& parent, std::string name, SpritePtr sprite = nullptr,
                          Color color = Colors::White);
    Button& OnClick(Action action) { return Clicked.Add(std::move(action)), *this; }
    template <class T, class F>
    Button& OnClick(T* target, F function) {
        return OnClick(Action(target, std::move(function)));
    }

protected:
    void OnClicked() override { Clicked(); }
};
