#pragma once

#include <array>

#include "engine/render/DrawList.h"

class Camera;

/// Takes flat shapes in an object's own space and adds them to a draw list, posed, faded and clipped.
class QuadSink {
public:
    struct Corner {
        Vec2 position, uv;
    };

    /// Without a camera, the matrix leads to screen pixels.
    QuadSink(DrawList& list, const Mat4& matrix, const Camera* camera, float alpha = 1,
             std::optional<Rect> clip = std::nullopt);

    /// The corners in order around the quad; two may be the same.
    void AddQuad(const std::array<Corner, 4>& corners, Color color, const TexturePtr& texture);
    void AddRect(Rect rect, Color color, const TexturePtr& texture = nullptr, Rect uv = {0, 0, 1, 1});
    /// How many pixels of the picture one unit covers, which tells text how finely to draw its glyphs.
    float PixelsPerUnit() const;
    /// False when nothing between those heights can pass the clip, so that long lists cost only what shows.
    bool MayShow(float bottom, float top) const;

private:
    DrawList& _list;
    Mat4 _matrix;
    const Camera* _camera;
    float _alpha;
    DrawState _state;
};
