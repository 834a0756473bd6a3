/*
 * Turns an anchor in screen fractions, an offset and a pivot into the world position of the
 * object's centre.
 */
#include "screens/Rect3DOverlayUIElement.h"

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner) {
    const Vec2 anchorPoint{Math::Lerp(topLeftCorner.x, bottomRightCorner.x, Anchor.x),
                           Math::Lerp(bottomRightCorner.y, topLeftCorner.y, Anchor.y)};
    // With the anchor point at x 10, no offset and a width of 4, a pivot of 0 puts the centre at
    // 12 and a pivot of 1 at 8.
    const Vec2 center = anchorPoint + RectTransform.Min() + RectTransform.Size() * (HalfVector - Pivot);
    Object().SetPosition({center, Object().Position().z});
}
