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

    /// A depth map as the sun sees one camera's casters, and where it lies.
    struct ShadowMap {
        GLuint texture = 0, frame = 0;
        std::optional<Mat4> toMap;
        float texel = 0;
    };

    /// Draws one camera, with the shadow map given or, without one, a map of its own drawn first.
    void DrawCamera(const Camera& camera, const Surface& surface, Vec2 pixelScale, ShadowMap* shadows = nullptr);
    /// Collects the camera's draw list and draws its casters into the map.
    void DrawShadowMap(const Camera& camera, ShadowMap& map);
    ShadowMap& ShadowMapAt(size_t index);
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
    std::vector<std::unique_ptr<ShadowMap>> _shadowMaps;
    GLuint _looseLayout = 0, _looseBuffers[2]{};
};

}  // namespace host
