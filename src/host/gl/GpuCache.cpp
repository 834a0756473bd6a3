/*
 * Keeps OpenGL copies of the engine's meshes and textures, made when first used and found again by
 * the original's address. Draw, Bind, SurfaceOf and FindSurface go through EntryFor, which stamps
 * the entry with the current frame; DropDead frees entries by that stamp or because the original
 * is gone. A render texture's entry holds a Surface, which Bind prefers to a plain copy. All of
 * it, destructors included, needs the GL context current.
 */
#include "host/gl/GpuCache.h"

#include "engine/Time.h"

namespace host {
namespace {

/// A new object may have been given the address of a dead one.
template <class Map, class Original>
auto& EntryFor(Map& map, const Original& original) {
    // Erasing runs the entry's destructor, so the dead object's GL copy goes and the new object
    // starts from an empty entry.
    if (const auto found = map.find(&original); found != map.end() && found->second.life.Ended()) map.erase(found);
    auto& entry = map[&original];
    entry.life = original.Life();
    entry.lastUsed = Time::FrameCount();
    return entry;
}

/// Each pixel of the next smaller level is the mean of the two by two under it; an odd last row or column is left out,
/// as the sizes of the levels round down.
std::vector<Color32> Halved(const std::vector<Color32>& pixels, int width, int height) {
    // A 5x3 level gives 2x1: its second pixel averages columns 2 and 3 of rows 0 and 1. On a side
    // of one pixel the clamps below read that pixel twice.
    const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
    std::vector<Color32> half(size_t(halfWidth) * size_t(halfHeight));
    for (int y = 0; y < halfHeight; ++y) {
        const Color32* below = pixels.data() + size_t(std::min(2 * y, height - 1)) * width;
        const Color32* above = pixels.data() + size_t(std::min(2 * y + 1, height - 1)) * width;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = std::min(2 * x, width - 1), right = std::min(2 * x + 1, width - 1);
            const auto mean = [&](uint8_t Color32::*channel) {
                // Adding 2 rounds to the nearest: a sum of 3 gives 1 instead of 0.
                return uint8_t(
                    (below[left].*channel + below[right].*channel + above[left].*channel + above[right].*channel + 2) /
                    4);
            };
            half[size_t(y) * halfWidth + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                               mean(&Color32::a)};
        }
    }
    return half;
}

/// Copies the area premultiplied. A mipmapped texture goes whole, with every smaller level made here: the software
/// renderer makes mipmaps by compiling and running a blit for each level, which cost the first picture a third of a
/// second.
void Upload(const Texture& texture, PixelRect area) {
    const bool mipmapped = texture.Filter == TextureFilter::Mipmapped;
    if (mipmapped) area = {0, 0, texture.Width(), texture.Height()};
    std::vector<Color32> pixels;
    pixels.reserve(size_t(area.width) * size_t(area.height));
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (const Color32 c : texture.Pixels().subspan(size_t(y) * texture.Width() + area.x, area.width)) {
            // Red 200 at alpha 128 becomes 100. Being premultiplied, clear pixels add no colour of
            // their own to the smaller levels.
            pixels.emplace_back(c.r * c.a / 255, c.g * c.a / 255, c.b * c.a / 255, c.a);
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    // Goes on down to 1x1, as in 8x2, 4x1, 2x1, 1x1: a mipmap filter needs the whole chain.
    for (int level = 1, width = area.width, height = area.height; mipmapped && (width > 1 || height > 1); ++level) {
        pixels = Halved(pixels, width, height);
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void SetSampling(GLint shrunk, GLint enlarged, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GLuint MakeTexture(GLenum format, int width, int height) {
    GLuint id;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const bool color = format == GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, color ? GL_RGBA : GL_DEPTH_COMPONENT,
                 color ? GL_UNSIGNED_BYTE : GL_UNSIGNED_SHORT, nullptr);
    // GL's default filter wants mipmaps, and a texture without them would not be complete.
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return id;
}

Surface::Surface(int width, int height, int samples)
    : Width(width), Height(height), Samples(samples), _texture(MakeTexture(GL_RGBA8, width, height)) {
    // Frame 0 holds the texture. Frame 1 serves only with multisampling: the scene is then drawn
    // into its renderbuffers and reaches the texture through Resolve. With no samples the depth
    // buffer joins frame 0 and the scene goes straight to the texture.
    glGenFramebuffers(2, _frames);
    glGenRenderbuffers(2, _buffers);
    BindResolved();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    BindForScene();
    const auto attach = [&](GLuint buffer, GLenum format, GLenum point) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer);
    };
    attach(_buffers[0], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0) attach(_buffers[1], GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

Surface::~Surface() {
    glDeleteFramebuffers(2, _frames);
    glDeleteRenderbuffers(2, _buffers);
    glDeleteTextures(1, &_texture);
}

void Surface::BindForScene() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[Samples > 0]);
}
void Surface::BindResolved() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _frames[0]);
}

void Surface::Resolve() const {
    BindResolved();
    if (Samples == 0) return;
    // Only the read side moves to frame 1, so the blit merges its samples into the texture's
    // frame; the last bind puts reading back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frames[1]);
    glBlitFramebuffer(0, 0, Width, Height, 0, 0, Width, Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    BindResolved();
}

void Surface::ReadInto(Texture& picture) const {
    // A multisampled surface must be resolved first, as this reads the texture's frame. The
    // picture needs room for Width by Height pixels.
    BindResolved();
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Edit().data());
}

GpuCache::MeshCopy::~MeshCopy() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

GpuCache::TextureCopy::~TextureCopy() {
    glDeleteTextures(1, &id);
}

void GpuCache::Draw(const Mesh& mesh, int slot) {
    MeshCopy& copy = EntryFor(_meshes, mesh);
    if (!copy.layout) {
        // The slots share one index buffer, end to end: with sizes 6, 12 and 3, slot 2 starts at
        // index 18.
        Mesh::Indices indices;
        for (const Mesh::Indices& part : mesh.Slots()) indices.insert(indices.end(), part.begin(), part.end());
        glGenVertexArrays(1, &copy.layout);
        // Bound before the buffers, because the vertex array records the index buffer and
        // attribute pointers set after it.
        glBindVertexArray(copy.layout);
        glGenBuffers(2, copy.buffers);
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.Vertices().size() * sizeof(Vertex)), mesh.Vertices().data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
        DescribeVertices<Vertex>();
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(3);
    }
    glBindVertexArray(copy.layout);
    size_t first = 0;
    for (int earlier = 0; earlier < slot; ++earlier) first += mesh.Slots()[earlier].size();
    DrawIndices(first, mesh.Slots()[slot].size());
}

void GpuCache::Bind(const Texture& texture) {
    TextureCopy& copy = EntryFor(_textures, texture);
    if (copy.surface) return glBindTexture(GL_TEXTURE_2D, copy.surface->Picture());
    PixelRect changed = texture.TakeChangedArea();
    if (!copy.id) {
        copy.id = MakeTexture(GL_RGBA8, texture.Width(), texture.Height());
        changed = {0, 0, texture.Width(), texture.Height()};
        const GLint filter = texture.Filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
        SetSampling(texture.Filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                    texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, copy.id);
    if (!changed.Empty()) Upload(texture, changed);
}

Surface& GpuCache::SurfaceOf(const RenderTexture& texture) {
    TextureCopy& copy = EntryFor(_textures, texture);
    // Made without samples, so its picture can be bound without a Resolve.
    if (!copy.surface) copy.surface = std::make_unique<Surface>(texture.Width(), texture.Height(), 0);
    return *copy.surface;
}

Surface* GpuCache::FindSurface(const Texture& texture) {
    // Null for a texture that SurfaceOf has not been asked about; looking still makes an entry and
    // counts as a use.
    return EntryFor(_textures, texture).surface.get();
}

void GpuCache::DropDead() {
    // With an IdleFrames of 100, frame 500 keeps an entry last used in frame 400 and drops one
    // from 399. A dropped copy is made again from its original at the next use.
    const int64_t idleSince = Time::FrameCount() - IdleFrames;
    std::erase_if(_meshes,
                  [&](const auto& entry) { return entry.second.life.Ended() || entry.second.lastUsed < idleSince; });
    std::erase_if(_textures, [&](const auto& entry) {
        const TextureCopy& copy = entry.second;
        // What was drawn into a surface cannot be uploaded again from the original, so idleness
        // alone does not drop it.
        return copy.life.Ended() || (!copy.surface && copy.lastUsed < idleSince);
    });
}

}  // namespace host
