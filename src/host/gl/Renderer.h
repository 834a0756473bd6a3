#pragma once

#include "engine/render/Graphics.h"
#include "host/gl/GpuCache.h"
#include "host/gl/Program.h"

namespace host {

/// Draws the engine's draw lists with OpenGL ES 3. Needs a current context for all of its life.
class Renderer final : public RenderBackend {
public:
    Renderer();
    ~Renderer();

    /// The size at which the screen is drawn.
    void SetPictureSize(int width, int height) { _pictureSize = {width, height}; }
    /// Draws every camera and the overlay.
    const Surface& DrawScreen();

    void Render(const Camera& camera, RenderTexture& target) override;
    void ReadBack(RenderTexture& texture) override;
    TexturePtr CaptureScreen() override;

private:
    /// What the shaders need to know of one camera's turn.
    struct View {
        Mat4 viewProjection;
        Vec3 eye;
        /// From the pixels that scissors are given in to those of the surface.
        Vec2 pixelScale;
        std::optional<Mat4> toShadowMap;
        float shadowTexel = 0;
    };

    void DrawCamera(const Camera& camera, const Surface& surface, Vec2 pixelScale);
    void DrawShadowMap(const Camera& camera, View& view);
    void DrawSky(const Camera& camera);
    void DrawMesh(const DrawList::MeshDraw& draw, const View& view);
    void UploadTriangles();
    void DrawBatch(const DrawList::Batch& batch, const View& view, bool inWorld);
    Program& Use(const char* vertex, const char* fragment, const std::string& defines = {});

    GpuCache _cache;
    DrawList _list;
    std::map<std::pair<const char*, std::string>, Program> _programs;
    std::unique_ptr<Surface> _screen;
    glm::ivec2 _pictureSize{540, 960};
    GLuint _shadowFrame = 0, _looseLayout = 0, _looseBuffers[2]{};
};

}  // namespace host
