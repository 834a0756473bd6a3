/*
 * Draws the sprite as one textured rectangle centred on the pose's origin.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
    if (!Picture) return;
    // A 200 by 100 pixel sprite becomes 2 by 1 units.
    const Vec2 size = Size == Vec2(0) ? Picture->Size() / 100.f : Size;
    // A billboard swaps only the rotation, keeping position and scale.
    const Mat4 pose = Billboard ? Math::Compose(Object().Position(), camera.Object().Rotation(), Object().WorldScale())
                                : Object().WorldMatrix();
    list.AddRect({-size.x / 2, -size.y / 2, size.x, size.y}, _tint, {Picture->Picture},
                 FlipX ? Rect{1, 0, -1, 1} : Rect{0, 0, 1, 1}, pose);
}
