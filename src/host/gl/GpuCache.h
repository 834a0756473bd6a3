#pragma once

#include <GLES3/gl3.h>

#include <unordered_map>

#include "engine/render/Mesh.h"

namespace host {

/// Something to draw into: a colour texture with a depth buffer and, where asked for, multisampled stand-ins.
class Surface {
public:
    Surface(int width, int height, int samples);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    const int Width, Height, Samples;

    /// Where the cameras draw.
    void BindForScene() const;
    /// Brings the scene into the texture, and binds that for reading and further drawing.
    void Resolve() const;
    void BindResolved() const;
    void ReadInto(Texture& picture) const;
    GLuint Picture() const { return _texture; }

private:
    GLuint _texture, _frames[2], _buffers[2];
};

/// The renderer's copies of meshes and textures: made at first use, and freed once the original is gone or has not
/// been drawn for a while. Meshes and pictures live on in function statics after their level; the software renderer
/// keeps its copies in main memory, so a lap of the levels would otherwise keep them all.
class GpuCache {
public:
    /// Binds the mesh and draws one of its slots.
    void Draw(const Mesh& mesh, int slot);
    /// Binds the texture to unit 0, after copying what has changed.
    void Bind(const Texture& texture);
    Surface& SurfaceOf(const RenderTexture& texture);
    /// Null when nothing has been drawn into it.
    Surface* FindSurface(const Texture& texture);
    /// Once a frame: frees the copies of what is gone and of what went undrawn for IdleFrames. What comes back is
    /// copied again; surfaces stay, since their pictures cannot be made again.
    void DropDead();

    static constexpr int64_t IdleFrames = 600;
    size_t MeshCount() const { return _meshes.size(); }
    size_t TextureCount() const { return _textures.size(); }

private:
    struct MeshCopy {
        Lifetime life;
        int64_t lastUsed = 0;
        GLuint layout = 0, buffers[2]{};
        ~MeshCopy();
    };
    struct TextureCopy {
        Lifetime life;
        int64_t lastUsed = 0;
        GLuint id = 0;
        std::unique_ptr<Surface> surface;
        ~TextureCopy();
    };

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

/// Describes position, uv and colour of the bound vertex buffer.
template <class V>
void DescribeVertices() {
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(V), at(offsetof(V, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

inline void DrawIndices(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * 4));
}

/// Makes and binds a texture that is filtered linearly and does not repeat.
GLuint MakeTexture(GLenum format, int width, int height);

}  // namespace host
