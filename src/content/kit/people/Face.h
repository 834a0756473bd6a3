#pragma once

#include "content/kit/people/Look.h"
#include "engine/render/MeshRenderer.h"

namespace kit {

/// Eyes, brows and mouth. It blinks, and shows the expression that the playing clip asks for, or else its own.
class Face final : public Component {
public:
    Expression Resting = Expression::Neutral;

    /// Adds a head, centred on a new child, with a face that looks along +z.
    static Face& Create(GameObject& parent, Vec3 centre, const Look& look);
    /// The name of the object that a clip switches on to ask for the expression.
    static std::string SwitchFor(Expression expression);

    Expression Current() const;

protected:
    void OnEnable() override { Redraw(); }
    void OnLateUpdate() override;

private:
    void Redraw();

    Look _look;
    Ref<MeshRenderer> _eyes, _mouth;
    Ref<GameObject> _switches;
    Expression _shown = Expression::Neutral;
    float _untilBlink = 0;
    bool _blinking = false;
};

}  // namespace kit
