#pragma once

#include "engine/scene/GameObject.h"

/// A 3D object pinned to a place of the screen, as a widget is to its parent. Its object stands at its centre.
class Rect3DOverlayUIElement : public Component {
public:
    static inline const Vec2 HalfVector{0.5f, 0.5f};

    /// The offset from the anchor point and the size, in world units.
    Rect RectTransform{0, 0, 1, 1};
    /// A point of the screen, as fractions from its bottom left.
    Vec2 Anchor{0.5f, 0.5f};
    /// The point of its own rectangle that sits at the anchor point plus the offset.
    Vec2 Pivot{0.5f, 0.5f};

    /// Keeps its z.
    void UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner);

protected:
    Rect3DOverlayUIElement() = default;
};
