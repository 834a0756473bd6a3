#pragma once

#include "engine/scene/GameObject.h"

/// An object's opacity is that of its `Fadable`, or else the alpha of its `Tintable`.
inline float OpacityOf(const GameObject& object) {
    if (const auto* group = object.Get<Fadable>()) return group->Alpha();
    const auto* tinted = object.Get<Tintable>();
    return tinted ? tinted->GetColor().a : 1;
}

inline void SetOpacity(GameObject& object, float alpha) {
    if (auto* group = object.Get<Fadable>()) {
        group->SetAlpha(alpha);
    } else if (auto* tinted = object.Get<Tintable>()) {
        tinted->SetColor(tinted->GetColor().WithAlpha(alpha));
    }
}
