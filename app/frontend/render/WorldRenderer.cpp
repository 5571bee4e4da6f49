#include "app/frontend/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/frontend/render/WorldShaders.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace frontend {

using namespace engine;

namespace {

constexpr float kShadowReach = 45;  // metres round the point the camera looks at
constexpr float kShadowTexel = 2 * kShadowReach / ShadowMap::kSize;  // metres
constexpr float kAfterCasters = 1e9f;  // draw order past every shadow caster's distance

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A closed mesh shows only its front faces, which a mirroring pose turns into back ones; a
// flattened one, or a decal, shows both.
Cull FacesToSkip(const GpuMesh& mesh, const ShapeLook& look, const Matrix4& model) {
    if (!mesh.closed || look.decal) return Cull::Off;
    Vector3 x{model.at(0, 0), model.at(1, 0), model.at(2, 0)};
    Vector3 y{model.at(0, 1), model.at(1, 1), model.at(2, 1)};
    Vector3 z{model.at(0, 2), model.at(1, 2), model.at(2, 2)};
    float det = Vector3::Dot(Vector3::Cross(x, y), z);
    if (std::fabs(det) < 1e-12f) return Cull::Off;
    return det > 0 ? Cull::Back : Cull::Front;
}

// A rotation of `degrees` about a world axis through `pivot`, applied after `m`.
Matrix4 RotatedAbout(const Matrix4& m, Vector3 pivot, Vector3 axis, float degrees) {
    return Matrix4::Translation(pivot) * Matrix4::Rotation(Quaternion::AngleAxis(degrees, axis)) *
           Matrix4::Translation(-pivot) * m;
}

}  // namespace

SceneLight ReadSceneLight() {
    SceneLight l;
    // Without a light the sun stands where a new scene's default light does.
    Vector3 travel = Quaternion::FromAngles(50, -30, 0) * Vector3::Forward();
    Color sun{1, 0.96f, 0.9f, 1};
    if (Light* light = World::Get().FindFirst<Light>()) {
        travel = light->transform().forward();
        sun = Scaled(light->color, light->intensity);
    }
    l.towardSun = (-travel).Normalized();
    l.sun = Scaled(sun, 0.75f);
    Color amb = Atmosphere::ambientLight;
    l.skyAmbient = Scaled(amb, 0.7f);
    l.groundAmbient = Scaled(amb, 0.45f);
    l.sky = Atmosphere::skyColor;
    l.foliage = Atmosphere::foliage;
    l.grass = Atmosphere::grass;
    if (Atmosphere::fog) {
        l.fogColor = Atmosphere::fogColor;
        l.fogDensity = Atmosphere::fogDensity;
    } else {
        // A little haze even on a clear day, so far things sink into the sky's horizon.
        l.fogColor = {l.sky.r + (1 - l.sky.r) * 0.35f, l.sky.g + (1 - l.sky.g) * 0.35f,
                      l.sky.b + (1 - l.sky.b) * 0.35f, 1};
        l.fogDensity = 0.0025f;
    }
    return l;
}

WorldRenderer::WorldRenderer(GlState& gl)
    : gl_(gl),
      depth_("shadow", shaders::kDepthVertex, shaders::kDepthFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      shadow_(gl) {
    depthLightViewProjection_ = depth_.Uniform("uLightViewProjection");
    skyUniforms_ = {sky_.Uniform("uCameraRotation"), sky_.Uniform("uTanHalf"),
                    sky_.Uniform("uZenith"),         sky_.Uniform("uHorizon"),
                    sky_.Uniform("uBelow"),          sky_.Uniform("uTowardSun"),
                    sky_.Uniform("uSunColor")};
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyBuffer_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    draws_.reserve(4096);
    batches_.reserve(4096);
    shadowBatches_.reserve(4096);
    shadowCasters_.reserve(4096);
    instances_.reserve(8192);
    shapes_.reserve(4096);
}

void WorldRenderer::Animate(const MeshShape& shape, Matrix4& model) {
    const ShapeMotion& m = shape.motion;
    Node* frame = m.frame.get();
    if (!frame) return;
    const Transform& by = frame->transform();
    if (m.spins) {
        Vector3 hub = model.LocalToWorld({});
        model = RotatedAbout(model, hub, by.right(), m.spinDegrees);
        if (m.steers) model = RotatedAbout(model, hub, by.up(), m.steerDegrees);
    } else if (m.swings) {
        model = RotatedAbout(model, shape.transform().position(), by.right(), m.swingDegrees);
    }
}

void WorldRenderer::Gather(const ViewCamera& camera, int width, int height,
                           const SceneLight& light) {
    draws_.clear();
    Vector3 ahead = camera.rotation * Vector3::Forward();
    float fov = math::Clamp(camera.fieldOfView, 1, 179) * math::kRadiansPerDegree;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    float tanY = std::tan(fov / 2), tanX = tanY * aspect;
    // How many pixels one metre spans at one metre's depth.
    float pixelsPerUnit = static_cast<float>(height) / 2 / tanY;
    // The cone round the view: a shape whose bounding sphere lies wholly outside is skipped.
    float coneAngle = std::atan(std::sqrt(tanX * tanX + tanY * tanY));
    bool dark = light.sun.r + light.sun.g + light.sun.b < 1.2f;
    World::Get().FindAllInto(shapes_);
    for (MeshShape* shape : shapes_) {
        const GpuMesh* mesh = meshes_.MeshFor(*shape);
        if (!mesh) continue;
        const Transform& t = shape->transform();
        Vector3 scale = t.worldScale();
        Matrix4 model =
            Matrix4::Pose(t.position() + t.rotation() * Vector3::Scale(scale, shape->offset),
                          t.rotation(), Vector3::Scale(scale, shape->size));
        Vector3 centre = model.LocalToWorld({});
        Vector3 s = Vector3::Scale(scale, shape->size);
        float radius =
            mesh->radius * std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        Vector3 to = centre - camera.position;
        float along = Vector3::Dot(to, ahead);
        if (along - radius > camera.farClip || along + radius < camera.nearClip) continue;
        float dist = to.Magnitude();
        if (dist > radius) {
            float off = std::acos(math::Clamp(along / dist, -1, 1));
            if (off - std::asin(radius / dist) > coneAngle) continue;
        }
        // Round primitives get the facets their size on screen needs.
        float pixels = radius / std::max(along, camera.nearClip) * pixelsPerUnit;
        mesh = meshes_.MeshFor(*shape, pixels);
        const GpuMesh* shadowMesh = meshes_.MeshFor(*shape, radius / kShadowTexel);
        const ShapeLook& look = shape->look;
        Animate(*shape, model);
        float glow = 0;
        if (look.glow == Glow::Always) glow = 0.6f;
        if (look.glow == Glow::Headlight) glow = dark || light.wet > 0 ? 1.4f : 0.7f;
        if (look.glow == Glow::Brake) glow = shape->motion.lit ? 1.6f : 0.15f;
        // Near things first so the depth test spares the pixels they hide; what casts no shadow
        // (the ground, roads, hills) after them, the broadest last, so a road is shaded before
        // the ground under it and the ground's shading is spared there.
        float order = look.castsShadow ? dist : kAfterCasters + radius * 64 + dist;
        Color c = shape->color;
        float color[4] = {c.r, c.g, c.b, glow};
        draws_.push_back({mesh, shadowMesh, model, MakeInstance(model, color, mesh->colored), look,
                          FacesToSkip(*mesh, look, model), order, radius});
    }
}

void WorldRenderer::Batch() {
    batches_.clear();
    shadowBatches_.clear();
    instances_.clear();
    // Copies of one mesh with one look go out in one draw.
    auto sameBatch = [](const ShapeDraw& a, const ShapeDraw& b) {
        return a.mesh == b.mesh && a.look.shading == b.look.shading &&
               a.look.decal == b.look.decal && a.cull == b.cull;
    };
    std::sort(draws_.begin(), draws_.end(), [](const ShapeDraw& a, const ShapeDraw& b) {
        if (a.mesh != b.mesh) return std::less<const GpuMesh*>()(a.mesh, b.mesh);
        if (a.look.shading != b.look.shading) return a.look.shading < b.look.shading;
        if (a.look.decal != b.look.decal) return a.look.decal < b.look.decal;
        if (a.cull != b.cull) return a.cull < b.cull;
        return a.order < b.order;
    });
    // Each batch is ordered by its nearest copy, so near things still go first.
    for (std::size_t i = 0; i < draws_.size();) {
        std::size_t end = i + 1;
        while (end < draws_.size() && sameBatch(draws_[i], draws_[end])) ++end;
        batches_.push_back({draws_[i].mesh, draws_[i].look, draws_[i].cull, instances_.size(),
                            end - i, draws_[i].order});
        for (std::size_t k = i; k < end; ++k) instances_.push_back(draws_[k].instance);
        i = end;
    }
    std::sort(batches_.begin(), batches_.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.order < b.order; });
    // The sun's view takes only what casts a shadow near the camera, each shape with the
    // facets its size in the shadow map needs.
    shadowCasters_.clear();
    for (const ShapeDraw& d : draws_) {
        if (!d.look.castsShadow) continue;
        // Outside the sun's square round the camera it falls on nothing drawn.
        Vector3 p = lightViewProjection_.LocalToWorld(d.model.LocalToWorld({}));
        float margin = 1 + d.radius / kShadowReach;
        if (std::fabs(p.x) > margin || std::fabs(p.y) > margin) continue;
        shadowCasters_.push_back(&d);
    }
    std::sort(shadowCasters_.begin(), shadowCasters_.end(),
              [](const ShapeDraw* a, const ShapeDraw* b) {
                  if (a->shadowMesh != b->shadowMesh)
                      return std::less<const GpuMesh*>()(a->shadowMesh, b->shadowMesh);
                  return a->cull < b->cull;
              });
    for (std::size_t i = 0; i < shadowCasters_.size();) {
        const ShapeDraw& first = *shadowCasters_[i];
        // The sun's view skips the faces the camera's does: the slope-scaled offset below
        // keeps a lit face from shadowing itself as well as drawing only the far faces would,
        // without moving a shadow off the foot of what casts it.
        DrawBatch batch{first.shadowMesh, first.look, first.cull, instances_.size(), 0, 0};
        for (; i < shadowCasters_.size() && shadowCasters_[i]->shadowMesh == first.shadowMesh &&
               shadowCasters_[i]->cull == first.cull;
             ++i) {
            instances_.push_back(shadowCasters_[i]->instance);
            ++batch.count;
        }
        shadowBatches_.push_back(batch);
    }
    instanceBuffer_.Upload(instances_);
}

void WorldRenderer::DrawBatches(const std::vector<DrawBatch>& batches, const PassState& pass,
                                bool lit) {
    PassState decal = pass;
    // Drawn a little nearer than the surface it lies on, so it wins the depth test there.
    decal.offsetFactor = -2;
    decal.offsetUnits = -4;
    for (const DrawBatch& b : batches) {
        PassState state = lit && b.look.decal ? decal : pass;
        state.cull = b.cull;
        if (lit) state.program = lit_.id(b.look.shading);
        gl_.Apply(state);
        glBindVertexArray(b.mesh->vao);
        instanceBuffer_.BindFrom(b.first);
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, b.mesh->indexType, nullptr,
                                static_cast<GLsizei>(b.count));
        ++drawCalls_;
        if (lit) triangles_ += static_cast<long>(b.count) * (b.mesh->indexCount / 3);
    }
}

namespace {

// What shows below the horizon's band, where the sky is one colour: the frame's clear gives it.
Color SkyBelow(const SceneLight& light) {
    Color h = light.fogColor;
    return {h.r * 0.7f, h.g * 0.7f, h.b * 0.7f, 1};
}

}  // namespace

void WorldRenderer::DrawSky(const ViewCamera& camera, float aspect, const SceneLight& light) {
    if (!sky_.ok()) return;
    float fov = math::Clamp(camera.fieldOfView, 1, 179) * math::kRadiansPerDegree;
    float sunK = light.fogDensity > 0.01f ? 0.2f : 1;
    Color sun = Scaled(light.sun, sunK);
    SkyView view{camera.rotation, std::tan(fov / 2) * aspect, std::tan(fov / 2), light.towardSun,
                 std::max({sun.r, sun.g, sun.b})};
    skyCorners_.clear();
    if (skyEverywhere_) {
        skyCorners_ = {-1, -1, 3, -1, -1, 3};  // one triangle over the screen
    } else {
        for (const SkyRun& r : skyCells_.Choose(view))
            skyCorners_.insert(skyCorners_.end(), {r.x0, r.y0, r.x1, r.y0, r.x1, r.y1, r.x0, r.y0,
                                                   r.x1, r.y1, r.x0, r.y1});
    }
    if (skyCorners_.empty()) return;
    PassState behind = world_;
    behind.depthWrite = false;
    behind.program = sky_.id();
    gl_.Apply(behind);
    Matrix4 r = Matrix4::Rotation(camera.rotation);
    float rot[9];
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) rot[c * 3 + row] = r.at(row, c);
    const SkyUniforms& u = skyUniforms_;
    glUniformMatrix3fv(u.rotation, 1, GL_FALSE, rot);
    glUniform2f(u.tanHalf, view.tanHalfX, view.tanHalfY);
    Color z = light.sky, h = light.fogColor, below = SkyBelow(light);
    // The zenith a shade deeper than the set sky colour, the horizon paler.
    glUniform3f(u.zenith, z.r * 0.8f, z.g * 0.85f, z.b * 0.95f);
    glUniform3f(u.horizon, h.r, h.g, h.b);
    glUniform3f(u.below, below.r, below.g, below.b);
    glUniform3f(u.towardSun, light.towardSun.x, light.towardSun.y, light.towardSun.z);
    glUniform3f(u.sunColor, sun.r, sun.g, sun.b);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skyCorners_.size() * sizeof(float)),
                 skyCorners_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(skyCorners_.size() / 2));
    ++drawCalls_;
}

void WorldRenderer::AimShadow(const ViewCamera& camera, const SceneLight& light) {
    Vector3 ahead = camera.rotation * Vector3::Forward();
    Vector3 focus = camera.position + ahead * (kShadowReach * 0.6f);
    focus.y = camera.position.y - 3;
    // Snapped to the map's texels so edges do not crawl as the camera moves.
    Quaternion toSun = Quaternion::Facing(-light.towardSun, std::fabs(light.towardSun.y) > 0.99f
                                                                ? Vector3::Forward()
                                                                : Vector3::Up());
    Matrix4 view = Matrix4::Rotation(toSun.Inverse());
    Vector3 f = view.LocalToWorld(focus);
    f.x = std::floor(f.x / kShadowTexel) * kShadowTexel;
    f.y = std::floor(f.y / kShadowTexel) * kShadowTexel;
    Matrix4 lightView = Matrix4::Translation({-f.x, -f.y, -f.z}) * view;
    Matrix4 lightProj = Matrix4::Orthographic(kShadowReach, kShadowReach, -150, 150);
    lightViewProjection_ = lightProj * lightView;
    Matrix4 bias = Matrix4::Translation({0.5f, 0.5f, 0.5f}) *
                   Matrix4::Pose({}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    shadowMatrix_ = bias * lightViewProjection_;
}

void WorldRenderer::DrawShadows() {
    if (!shadow_.ok() || !depth_.ok()) return;
    if (shadowBatches_.empty()) {
        // Nothing casts: every point is sent past the map's edge, where the lit shading finds
        // it in sunlight without a fetch, and the map needs no pass.
        shadowMatrix_ = Matrix4::Pose({2, 2, 2}, Quaternion::Identity(), {0, 0, 0});
        return;
    }
    PassState pass;
    pass.target = shadow_.framebuffer();
    pass.width = pass.height = ShadowMap::kSize;
    pass.depthTest = true;
    // Depth pushed away from the sun, so a lit surface does not shadow itself.
    pass.offsetFactor = 2;
    pass.offsetUnits = 4;
    pass.program = depth_.id();
    gl_.Apply(pass);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUniformMatrix4fv(depthLightViewProjection_, 1, GL_FALSE, lightViewProjection_.data());
    DrawBatches(shadowBatches_, pass, false);
}

void WorldRenderer::DrawShapes(const ViewCamera& camera, const Matrix4& viewProjection,
                               const SceneLight& light) {
    // What every shading shares this frame.
    for (int index = 0; index < LitPrograms::kShadings; ++index) {
        auto shading = static_cast<Shading>(index);
        const LitUniforms& u = lit_.uniforms(shading);
        PassState setting = world_;
        setting.program = lit_.id(shading);
        gl_.Apply(setting);
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, viewProjection.data());
        glUniformMatrix4fv(u.shadow, 1, GL_FALSE, shadowMatrix_.data());
        glUniform3f(u.eye, camera.position.x, camera.position.y, camera.position.z);
        glUniform3f(u.sun, light.towardSun.x, light.towardSun.y, light.towardSun.z);
        glUniform3f(u.sunColor, light.sun.r, light.sun.g, light.sun.b);
        glUniform3f(u.sky, light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
        glUniform3f(u.ground, light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b);
        glUniform3f(u.fogColor, light.fogColor.r, light.fogColor.g, light.fogColor.b);
        glUniform1f(u.fog, light.fogDensity);
        glUniform1f(u.wet, light.wet);
        Color season = shading == Shading::Foliage  ? light.foliage
                       : shading == Shading::Ground ? light.grass
                                                    : Color{0, 0, 0, 0};
        glUniform4f(u.season, season.r, season.g, season.b, season.a);
        glUniform1f(u.seasonSpread, shading == Shading::Foliage ? 1.0f : 0.0f);
        glUniform1f(u.time, static_cast<float>(std::fmod(Time::GameTime(), 1000.0)));
        glUniform1i(u.shadowMap, 0);
        glUniform1i(u.noise, 1);
        glUniform1i(u.layeredNoise, 2);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise_.texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, noise_.layered());
    glActiveTexture(GL_TEXTURE0);
    DrawBatches(batches_, world_, true);
    drawn_ = static_cast<long>(draws_.size());
}

void WorldRenderer::Render(const std::optional<ViewCamera>& camera, int width, int height) {
    triangles_ = 0;
    drawn_ = 0;
    drawCalls_ = 0;
    PassState clear;
    clear.target = gl_.frameTarget();
    clear.program = gl_.current().program;  // a clear draws nothing: keep what is bound
    clear.width = width;
    clear.height = height;
    gl_.Apply(clear);
    world_ = clear;
    world_.depthTest = true;
    bool drawn = camera && lit_.ok() && width > 0 && height > 0;
    SceneLight light = ReadSceneLight();
    // The sky's flat colour below the horizon, where it skips its shading.
    Color clearTo = drawn && sky_.ok() ? SkyBelow(light) : Color{0, 0, 0, 1};
    glClearColor(clearTo.r, clearTo.g, clearTo.b, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!drawn) {
        meshes_.EndFrame();
        return;
    }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    light.wet = weather_.Gather();
    Gather(*camera, width, height, light);
    AimShadow(*camera, light);
    Batch();
    DrawShadows();

    Matrix4 viewProjection = camera->Projection(aspect) * camera->View();
    DrawShapes(*camera, viewProjection, light);
    // After the world, at the far plane: the sky is shaded only where nothing stands.
    DrawSky(*camera, aspect, light);
    drawCalls_ += weather_.Render(gl_, world_, *camera, viewProjection, Time::GameTime());
    glBindVertexArray(0);
    meshes_.EndFrame();
}

}  // namespace frontend
