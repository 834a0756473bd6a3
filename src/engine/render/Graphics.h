#pragma once

#include <functional>

#include "engine/render/DrawList.h"

class Camera;

/// What the host puts behind the engine to make pictures.
class RenderBackend {
public:
    /// Draws what the camera sees into the texture.
    virtual void Render(const Camera& camera, RenderTexture& target) = 0;
    /// Copies the picture drawn into the texture to its pixels.
    virtual void ReadBack(RenderTexture& texture) = 0;
    /// Draws the cameras and the overlay afresh and returns the picture.
    virtual TexturePtr CaptureScreen() = 0;

protected:
    ~RenderBackend() = default;
};

/// Where the scene and the renderer meet. With no renderer nothing is ever collected, so drawing costs nothing.
namespace Graphics {

/// Adds, for good, something that draws in screen pixels over all cameras. Sources are asked by rising order, each time
/// a picture is drawn.
void AddOverlaySource(int order, std::function<void(DrawList&)> source);

/// The whole screen as it is now, at the size the window draws it; with no renderer, one pixel.
TexturePtr CaptureScreen();

/// Pixels of the picture per screen pixel, so that text is drawn as finely as it is shown. The renderer sets it.
inline float PictureScale = 0.5f;

/// Null when there is no renderer.
RenderBackend* Backend();
void SetBackend(RenderBackend* backend);

/// For the renderer: replace the list's contents.
void CollectWorld(const Camera& camera, DrawList& list);
void CollectOverlay(DrawList& list);

}  // namespace Graphics
