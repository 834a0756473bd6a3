/*
 * Poses and fades flat shapes and passes them to a draw list. Matrix, alpha and clip are fixed at
 * construction, and only the texture changes from quad to quad.
 */
#include "engine/ui/QuadSink.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

QuadSink::QuadSink(DrawList& list, const Mat4& matrix, const Camera* camera, float alpha, std::optional<Rect> clip)
    : _list(list), _matrix(matrix), _camera(camera), _alpha(alpha), _state{.scissor = clip} {}

void QuadSink::AddQuad(const std::array<Corner, 4>& corners, Color color, const TexturePtr& texture) {
    const Color32 faded = color.WithAlpha(color.a * _alpha);
    const auto vertex = [&](int index) {
        return DrawVertex{_matrix * Vec4(corners[index].position, 0, 1), corners[index].uv, faded};
    };
    _state.texture = texture;
    _list.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3), _state);
}

void QuadSink::AddRect(Rect rect, Color color, const TexturePtr& texture, Rect uv) {
    if (rect.width <= 0 || rect.height <= 0) return;
    // The same fraction picks the position and the texture coordinate, so the two stay matched.
    const auto corner = [&](Vec2 at) { return Corner{rect.Min() + rect.Size() * at, uv.Min() + uv.Size() * at}; };
    AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, color, texture);
}

float QuadSink::PixelsPerUnit() const {
    const float scale = std::max(glm::length(Vec3(_matrix[0])), glm::length(Vec3(_matrix[1])));
    if (!_camera) return scale * Graphics::PictureScale;
    // Held at the near plane, so that a point at or behind the camera does not yield a zero or
    // negative distance.
    const float distance = std::max(_camera->WorldToViewportPoint(_matrix[3]).z, _camera->NearClip);
    const float pixels = scale * _camera->PixelArea().height / _camera->ViewSizeAt(distance).y;
    return _camera->TargetTexture ? pixels : pixels * Graphics::PictureScale;
}

bool QuadSink::MayShow(float bottom, float top) const {
    // Only then does a height map to one screen y, in the same order; in other cases the answer is
    // a cautious true.
    const bool upright = _matrix[0].y == 0 && _matrix[1].y > 0;
    if (_camera || !_state.scissor || !upright) return true;
    const auto onScreen = [&](float y) { return _matrix[3].y + _matrix[1].y * y; };
    return onScreen(top) >= _state.scissor->y && onScreen(bottom) <= _state.scissor->Max().y;
}
