/*
 * Turns the engine's draw lists into OpenGL ES calls, for the screen and for cameras that draw
 * into textures. DrawScreen first draws the shadow maps, then the cameras' scenes into one
 * surface, resolves it and lays the overlay on top. These steps share the single list _list and
 * refill it in turn, so a step must be done with it before the next one collects. OpenGL's state
 * is shared as well: the drawing methods set the depth and culling state they need, and switch
 * scissoring off when they end.
 */
#include "host/gl/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "host/gl/Shaders.h"

namespace host {
namespace {

constexpr int ShadowMapSize = 1024;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Rounds the edges, not the size, so that neighbours still meet: at a scale of 1.5, 0 to 5 becomes
// 0 to 8 and 5 to 10 becomes 8 to 15. Negative sizes become 0, since OpenGL refuses them.
glm::ivec4 ToPixels(Rect rect, Vec2 scale) {
    const Vec2 min = glm::round(rect.Min() * scale), max = glm::round(rect.Max() * scale);
    return {min, glm::max(max - min, 0.f)};
}

void Scissor(const std::optional<Rect>& rect, Vec2 scale) {
    Switch(GL_SCISSOR_TEST, rect.has_value());
    if (!rect) return;
    const glm::ivec4 box = ToPixels(*rect, scale);
    glScissor(box.x, box.y, box.z, box.w);
}

// glClear obeys the depth mask, which DrawSky and DrawBatch leave off, so it is switched on first.
void Clear(GLbitfield what, Color color = {}) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(what);
}

/// False only when the whole box lies beyond one side of the view.
bool MayBeSeen(const Bounds& box, const Mat4& toClip) {
    const Mat4 rows = glm::transpose(toClip);
    // In clip space a point is inside the left side when x + w is not negative, and likewise for
    // the others; the last plane, w alone, rejects what lies behind the eye. The far side is not
    // tested.
    for (const Vec4 plane : {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3]}) {
        // The second term is how far the box reaches from its centre towards the inner side. A
        // centre at -3 with a reach of 2 gives -1 and is hidden; a reach of 4 gives 1 and is kept.
        if (glm::dot(plane, Vec4(box.Center(), 1)) + glm::dot(glm::abs(Vec3(plane)), box.Size() / 2.f) < 0)
            return false;
    }
    return true;
}

Vec4 FogTerms() {
    using S = RenderSettings;
    // The shader multiplies the linear and exponential parts, so the terms of unused modes are 0
    // and drop out. Fog from 10 to 60 gives 1 / 50 = 0.02, and at a distance of 35 a clarity of 1
    // - 25 * 0.02 = 0.5. The lower limit avoids dividing by zero when start and end meet.
    if (S::FogFalloff == FogMode::Linear) return {S::FogStart, 1 / std::max(S::FogEnd - S::FogStart, 1e-3f), 0, 0};
    return S::FogFalloff == FogMode::Exponential ? Vec4(0, 0, S::FogDensity, 0)
                                                 : Vec4(0, 0, 0, S::FogDensity * S::FogDensity);
}

}  // namespace

Renderer::Renderer() {
    glGenVertexArrays(1, &_looseLayout);
    glBindVertexArray(_looseLayout);
    glGenBuffers(2, _looseBuffers);
    glBindBuffer(GL_ARRAY_BUFFER, _looseBuffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _looseBuffers[1]);
    DescribeVertices<DrawVertex>();

    // Equal depths must pass, because the sky is drawn at exactly the depth that a wiped buffer
    // holds.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    Graphics::SetBackend(this);
}

Renderer::~Renderer() {
    Graphics::SetBackend(nullptr);
    for (const auto& map : _shadowMaps) {
        glDeleteFramebuffers(1, &map->frame);
        glDeleteTextures(1, &map->texture);
    }
}

Renderer::ShadowMap& Renderer::ShadowMapAt(size_t index) {
    while (_shadowMaps.size() <= index) _shadowMaps.push_back(std::make_unique<ShadowMap>());
    return *_shadowMaps[index];
}

Program& Renderer::Use(const char* vertex, const char* fragment, const std::string& defines) {
    // Compiled at first use and then kept. The fragment shader is not part of the key, so a vertex
    // shader must always come with the same fragment shader.
    Program& program = _programs.try_emplace({vertex, defines}, defines, vertex, fragment).first->second;
    program.Use();
    return program;
}

const Surface& Renderer::DrawScreen() {
    _cache.DropDead();
    const int samples = RenderSettings::QualityLevel >= RenderSettings::BestQuality ? 4 : 0;
    if (!_screen || glm::ivec2(_screen->Width, _screen->Height) != _pictureSize || _screen->Samples != samples) {
        _screen = std::make_unique<Surface>(_pictureSize.x, _pictureSize.y, samples);
    }
    const Vec2 scale = Vec2(_pictureSize) / Screen::Size();
    std::vector<Camera*> cameras = Camera::All();
    for (const Camera* camera : cameras) camera->Render();
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture != nullptr; });

    // A camera that wipes the whole screen hides all that came before it.
    const auto covers = [](const Camera* camera) {
        return camera->ClearFlags <= CameraClearFlags::SolidColor && camera->Viewport == Rect{0, 0, 1, 1};
    };
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), covers);
    // The covering camera itself stays: with A, B and C, where B covers, A is dropped and B and C
    // are drawn.
    if (last != cameras.rend()) cameras.erase(cameras.begin(), std::next(last).base());

    // Every shadow map is drawn, and done, before the screen's first pixel: a software renderer that had to set the
    // screen aside for a map would store the whole multisampled picture and load it back. Map 0 is for pictures.
    bool anyShadows = false;
    for (size_t i = 0; i < cameras.size(); ++i) {
        ShadowMap& map = ShadowMapAt(i + 1);
        DrawShadowMap(*cameras[i], map);
        anyShadows |= map.toMap.has_value();
    }
    if (anyShadows) glFinish();

    _screen->BindForScene();
    if (last == cameras.rend()) Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, Colors::Black);
    for (size_t i = 0; i < cameras.size(); ++i) DrawCamera(*cameras[i], *_screen, scale, &ShadowMapAt(i + 1));
    _screen->Resolve();

    glViewport(0, 0, _screen->Width, _screen->Height);
    Graphics::CollectOverlay(_list);
    UploadTriangles();
    // Maps screen units to clip space, 0 to -1 and the full size to 1: on a screen 540 wide, 270
    // lands at -1 + 270 * 2 / 540 = 0.
    const View overlay{Math::Compose({-1, -1, 0}, {}, {2.f / Screen::Size(), 0}), {}, scale};
    for (const DrawList::Batch& batch : _list.Batches()) DrawBatch(batch, overlay, false);
    glDisable(GL_SCISSOR_TEST);
    return *_screen;
}

void Renderer::Render(const Camera& camera, RenderTexture& target) {
    DrawCamera(camera, _cache.SurfaceOf(target), Vec2(1));
}

void Renderer::ReadBack(RenderTexture& texture) {
    if (const Surface* surface = _cache.FindSurface(texture)) surface->ReadInto(texture);
}

TexturePtr Renderer::CaptureScreen() {
    const Surface& screen = DrawScreen();
    const TexturePtr picture = Texture::Create(screen.Width, screen.Height);
    screen.ReadInto(*picture);
    return picture;
}

void Renderer::DrawCamera(const Camera& camera, const Surface& surface, Vec2 pixelScale, ShadowMap* shadows) {
    if (!shadows) {
        shadows = &ShadowMapAt(0);
        DrawShadowMap(camera, *shadows);
    }
    // Collected again even after DrawShadowMap, since DrawScreen draws the maps of several cameras
    // first and the list may hold another camera's things.
    Graphics::CollectWorld(camera, _list);
    const auto& meshes = _list.Meshes();
    const auto& batches = _list.Batches();
    View view{camera.ProjectionMatrix() * camera.ViewMatrix(), camera.Object().Position(), pixelScale, shadows->toMap,
              shadows->texel};
    if (view.toShadowMap) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadows->texture);
        glActiveTexture(GL_TEXTURE0);
    }

    // Must follow the shadow map, which leaves its own framebuffer and viewport set.
    surface.BindForScene();
    const glm::ivec4 area = ToPixels(camera.PixelArea(), pixelScale);
    glViewport(area.x, area.y, area.z, area.w);
    // Set before wiping: glClear heeds the scissor but not the viewport, and would otherwise wipe
    // what other cameras drew beside this one.
    if (camera.Viewport != Rect{0, 0, 1, 1}) Scissor(camera.PixelArea(), pixelScale);
    // Under a sky, every sample that no solid mesh covers is painted by the sky, so only the depth is wiped: on a
    // software renderer, wiping the multisampled colour as well costs about a twentieth of the frame.
    const bool skyPaintsAll = camera.ClearFlags == CameraClearFlags::Skybox && RenderSettings::Skybox;
    if (camera.ClearFlags <= CameraClearFlags::SolidColor) {
        Clear(skyPaintsAll ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, camera.BackgroundColor);
    } else if (camera.ClearFlags == CameraClearFlags::Depth && !(meshes.empty() && batches.empty())) {
        Clear(GL_DEPTH_BUFFER_BIT);
    }

    // Solid things from near to far, so that hidden pixels are never shaded; then the rest from far to near.
    for (auto draw = meshes.rbegin(); draw != meshes.rend(); ++draw) {
        if (!draw->IsBlended()) DrawMesh(*draw, view);
    }
    if (skyPaintsAll) DrawSky(camera);
    UploadTriangles();
    size_t batch = 0;
    for (const DrawList::MeshDraw& draw : meshes) {
        // A mesh says how many batches come before it: with 3 and then 5, batches 0 to 2 are
        // drawn, the first mesh, batches 3 and 4, and the second. Solid meshes, already drawn,
        // still move the count along.
        for (; batch < draw.batchesBefore; ++batch) DrawBatch(batches[batch], view, true);
        if (draw.IsBlended()) DrawMesh(draw, view);
    }
    for (; batch < batches.size(); ++batch) DrawBatch(batches[batch], view, true);
    glDisable(GL_SCISSOR_TEST);
}

/// The map covers only where, as the sun sees them, the casters and the near part of the view overlap.
void Renderer::DrawShadowMap(const Camera& camera, ShadowMap& map) {
    // An early return leaves this empty, and DrawMesh then builds its shaders without shadows.
    map.toMap.reset();
    const Light* sun = RenderSettings::ActiveSun();
    if (!sun || sun->ShadowStrength <= 0 || RenderSettings::QualityLevel < 1) return;
    Graphics::CollectWorld(camera, _list);
    const Mat4 toSunSpace = Math::Compose({}, Math::Inverse(sun->Object().Rotation()), Vec3(1));
    Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)}, box = seen;
    const auto grow = [](Bounds& bounds, Bounds by) {
        bounds = {glm::min(bounds.min, by.min), glm::max(bounds.max, by.max)};
    };
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits pick left or right, bottom or top, and near or far: corner 5 is binary
        // 101, so right, bottom and at ShadowDistance.
        const Vec3 world =
            camera.ViewportToWorldPoint({corner & 1, corner >> 1 & 1, corner & 4 ? RenderSettings::ShadowDistance : 0});
        const Vec3 point = toSunSpace * Vec4(world, 1);
        grow(seen, {point, point});
    }
    std::vector<const DrawList::MeshDraw*> casters;
    for (const DrawList::MeshDraw& draw : _list.Meshes()) {
        if (!draw.castsShadow || draw.IsBlended()) continue;
        const Bounds bounds = draw.mesh->LocalBounds().Transformed(toSunSpace * draw.world);
        // Cut to the view sideways but kept whole in depth, since a caster between the sun and the
        // view can shade it without being in it.
        const Bounds part{{glm::max(Vec2(bounds.min), Vec2(seen.min)), bounds.min.z},
                          {glm::min(Vec2(bounds.max), Vec2(seen.max)), bounds.max.z}};
        if (part.min.x >= part.max.x || part.min.y >= part.max.y) continue;
        grow(box, part);
        casters.push_back(&draw);
    }
    if (casters.empty()) return;
    if (!map.texture) {
        // Shadow maps live on texture unit 1, so that binding one never unbinds a picture.
        glActiveTexture(GL_TEXTURE1);
        map.texture = MakeTexture(GL_DEPTH_COMPONENT16, ShadowMapSize, ShadowMapSize);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0);
        glGenFramebuffers(1, &map.frame);
        glBindFramebuffer(GL_FRAMEBUFFER, map.frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.texture, 0);
    }
    // Whole units keep the map from shimmering as people move, and the margin keeps its rim empty.
    const Vec3 min = glm::floor(box.min - 0.1f), max = glm::ceil(box.max + 0.1f);
    map.toMap = glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z) * toSunSpace;
    // How much of the world one texel spans: a map 20 units wide gives 20 / 1024, about 0.02.
    map.texel = std::max(max.x - min.x, max.y - min.y) / ShadowMapSize;

    glBindFramebuffer(GL_FRAMEBUFFER, map.frame);
    glViewport(0, 0, ShadowMapSize, ShadowMapSize);
    Clear(GL_DEPTH_BUFFER_BIT);
    // Comes after the wipe, so the outermost texels keep the farthest depth. Points outside the
    // map are clamped to that rim and read as sunlit.
    Scissor(Rect{1, 1, ShadowMapSize - 2, ShadowMapSize - 2}, Vec2(1));
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glEnable(feature);
    glPolygonOffset(2.5f, 8);
    Program& program = Use(shaders::DepthVertex, shaders::DepthFragment);
    for (const DrawList::MeshDraw* draw : casters) {
        // A mirroring transform has a negative determinant and reverses the triangles' winding, so
        // the front side is swapped to match.
        glFrontFace(glm::determinant(draw->world) < 0 ? GL_CCW : GL_CW);
        program.Set("toClip", *map.toMap * draw->world);
        const Mesh& caster = draw->mesh->ShadowCaster();
        // A caster with fewer slots than the mesh cannot stand in for the later ones: slot 2 with
        // a one-slot caster falls back to the mesh itself.
        _cache.Draw(size_t(draw->slot) < caster.Slots().size() ? caster : *draw->mesh, draw->slot);
    }
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
}

void Renderer::DrawSky(const Camera& camera) {
    Program& program = Use(shaders::SkyVertex, shaders::SkyFragment);
    // Half the view's size at distance 1 makes the sky's rays agree with the perspective. Parallel
    // rays would give a single colour, so an orthographic camera gets a fixed spread.
    const Vec2 spread = camera.Orthographic ? Vec2(0.3f, 0.5f) : camera.ViewSizeAt(1) / 2.f;
    program.Set("toWorld", Math::Compose({}, camera.Object().Rotation(), {spread, 1}));
    program.Set("top", RenderSettings::Skybox->SkyTop);
    program.Set("horizon", RenderSettings::Skybox->SkyHorizon);
    program.Set("ground", RenderSettings::Skybox->SkyGround);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // It stands in for the wiped colour, so it replaces whatever the last picture left.
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Renderer::DrawMesh(const DrawList::MeshDraw& draw, const View& view) {
    const float handedness = glm::determinant(draw.world);
    // A determinant of 0 means the mesh is squashed flat, and its matrix has no inverse for the
    // normals.
    if (handedness == 0 || !MayBeSeen(draw.mesh->LocalBounds(), view.viewProjection * draw.world)) return;
    const Material& material = *draw.material;
    const TexturePtr texture = material.GetTexture();
    if (texture) _cache.Bind(*texture);
    std::string defines = texture ? "#define TEXTURED\n" : "";
    if (view.toShadowMap && !material.Unlit) defines += "#define SHADOWED\n";
    if (RenderSettings::Fog) defines += "#define FOGGY\n";

    const Light* sun = RenderSettings::ActiveSun();
    const Vec3 sunColor = sun ? Vec3(sun->Tint.r, sun->Tint.g, sun->Tint.b) * sun->Intensity : Vec3(0);
    const auto [above, below] = RenderSettings::AmbientColors();
    Program& program = Use(shaders::MeshVertex, shaders::MeshFragment, defines);
    program.Set("viewProjection", view.viewProjection);
    program.Set("eye", Vec4(view.eye, 1));
    program.Set("toShadowMap", view.toShadowMap.value_or(Mat4(1)));
    program.Set("shadowMap", 1);
    // The w lifts points by two texels before the shadow lookup, so the lift grows as the map gets
    // coarser.
    program.Set("toSun", Vec4(sun ? -sun->Object().Forward() : Math::Up, 2 * view.shadowTexel));
    program.Set("sunColor", Vec4(sunColor, sun ? sun->ShadowStrength : 0));
    program.Set("above", above);
    program.Set("below", below);
    program.Set("fog", FogTerms());
    program.Set("fogColor", RenderSettings::FogColor);
    program.Set("world", draw.world);
    program.Set("normals", glm::transpose(glm::inverse(draw.world)));
    program.Set("tint", material.Tint * draw.tint);
    program.Set("tiling", Vec4(material.TextureScale, material.TextureOffset));
    program.Set("surface", Vec4(material.Gloss, !material.Unlit, 0, 0));

    glEnable(GL_DEPTH_TEST);
    glDepthMask(!draw.IsBlended());
    Switch(GL_BLEND, draw.IsBlended());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, !material.DoubleSided);
    glFrontFace(handedness < 0 ? GL_CCW : GL_CW);
    _cache.Draw(*draw.mesh, draw.slot);
}

// Must run after the list is collected and before its first DrawBatch, whose index ranges point
// into these buffers.
void Renderer::UploadTriangles() {
    glBindVertexArray(_looseLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _looseBuffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_list.Vertices().size() * sizeof(DrawVertex)), _list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(_list.Indices().size() * 4), _list.Indices().data(),
                 GL_STREAM_DRAW);
}

void Renderer::DrawBatch(const DrawList::Batch& batch, const View& view, bool inWorld) {
    const DrawState& state = batch.state;
    if (state.texture) _cache.Bind(*state.texture);
    Use(shaders::FlatVertex, shaders::FlatFragment, state.texture ? "#define TEXTURED\n" : "")
        .Set("toClip", view.viewProjection);
    Switch(GL_DEPTH_TEST, inWorld && state.depthTest);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, state.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Scissor(state.scissor, view.pixelScale);
    glBindVertexArray(_looseLayout);
    DrawIndices(batch.firstIndex, batch.indexCount);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace host
