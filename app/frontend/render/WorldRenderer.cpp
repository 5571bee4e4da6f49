#include "app/frontend/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/frontend/render/WorldShaders.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Lighting.h"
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
// The widest piece (its sphere's radius, metres) left out when the camera is inside it: a
// crown, a sign, a house. The ground, a hillside or a stretch of road is cut open at the near
// plane instead, as dropping it would open a hole far larger than what it hides.
constexpr float kWidestLeftOut = 24;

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

// What green turns to in `shading` under the scene's season (alpha 0: nothing turns).
Color SeasonOf(Shading shading, const SceneLight& light) {
    if (!LitPrograms::TakesSeason(shading)) return {0, 0, 0, 0};
    return shading == Shading::Foliage ? light.foliage : light.grass;
}

int Index(Shading shading) {
    return static_cast<int>(shading);
}

}  // namespace

SceneLight ReadSceneLight() {
    SceneLight l;
    const Lighting lit = Lighting::Current();
    l.towardSun = lit.towardSun;
    l.sun = lit.sun;
    l.skyAmbient = lit.skyAmbient;
    l.groundAmbient = lit.groundAmbient;
    l.sky = Atmosphere::skyColor;
    l.foliage = Atmosphere::foliage;
    l.grass = Atmosphere::grass;
    l.lampsLit = Atmosphere::lampsLit;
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

WorldRenderer::WorldRenderer(GlState& gl, float pieceMetres)
    : gl_(gl),
      depth_("shadow", shaders::kDepthVertex, shaders::kDepthFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      meshes_(pieceMetres),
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

bool WorldRenderer::NearPlaneInside(const std::array<Vector3, 5>& nearPlane, const GpuMesh& mesh,
                                    const MeshPiece& piece, const Matrix4& model) {
    // Into the mesh's space: its axes are at right angles, each scaled by its own length.
    Vector3 axis[3], origin{model.at(0, 3), model.at(1, 3), model.at(2, 3)};
    for (int c = 0; c < 3; ++c) {
        axis[c] = {model.at(0, c), model.at(1, c), model.at(2, c)};
        float squared = Vector3::Dot(axis[c], axis[c]);
        if (squared < 1e-12f) return false;  // flattened: nothing to be inside of
        axis[c] = axis[c] / squared;
    }
    for (Vector3 p : nearPlane) {
        Vector3 d = p - origin;
        Vector3 local{Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};
        if (mesh.Holds(local, piece)) return true;
    }
    return false;
}

void WorldRenderer::Gather(const ViewCamera& camera, int width, int height,
                           const SceneLight& light) {
    draws_.clear();
    drawn_ = 0;
    float fov = math::Clamp(camera.fieldOfView, 1, 179) * math::kRadiansPerDegree;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    float tanY = std::tan(fov / 2), tanX = tanY * aspect;
    // How many pixels one metre spans at one metre's depth.
    float pixelsPerUnit = static_cast<float>(height) / 2 / tanY;
    // The view's four sides as planes through the eye, each by the cosine and sine of its
    // half-angle: a piece whose bounding sphere lies wholly outside one is skipped.
    Quaternion intoView = camera.rotation.Inverse();
    float cosX = 1 / std::sqrt(1 + tanX * tanX), sinX = tanX * cosX;
    float cosY = 1 / std::sqrt(1 + tanY * tanY), sinY = tanY * cosY;
    std::array<Vector3, 5> nearPlane = camera.NearPlane(aspect);
    float nearReach = Vector3::Distance(nearPlane[0], nearPlane[1]);
    bool dark = light.sun.r + light.sun.g + light.sun.b < 1.2f;
    World::Get().FindAllInto(shapes_);
    for (MeshShape* shape : shapes_) {
        const GpuMesh* whole = meshes_.MeshFor(*shape);
        if (!whole) continue;
        const Transform& t = shape->transform();
        Vector3 scale = t.worldScale();
        Matrix4 model =
            Matrix4::Pose(t.position() + t.rotation() * Vector3::Scale(scale, shape->offset),
                          t.rotation(), Vector3::Scale(scale, shape->size));
        Vector3 s = Vector3::Scale(scale, shape->size);
        float stretch = std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        const ShapeLook& look = shape->look;
        bool posed = false, instanced = false, anySeen = false;
        Matrix4 drawn = model;
        Instance instance{};
        Cull cull = Cull::Off;
        // Consecutive pieces a view holds go out as one run of indices, so a stretch of road in
        // view is one draw however many pieces it spans.
        struct Run {
            bool open = false;
            uint32_t first = 0, end = 0;
            float nearest = 0, widest = 0, along = 0;
        } main, sun;
        auto flush = [&](Run& run, bool shadow) {
            if (!run.open) return;
            run.open = false;
            if (!instanced) {
                float glow = 0;
                if (look.glow == Glow::Always) glow = light.lampsLit ? 1.5f : 0.6f;
                if (look.glow == Glow::Headlight)
                    glow = light.lampsLit ? 2.2f : dark || light.wet > 0 ? 1.4f : 0.7f;
                // Tail lamps burn at night, brighter still under the brake.
                if (look.glow == Glow::Brake)
                    glow = shape->motion.lit ? 1.6f : light.lampsLit ? 0.9f : 0.15f;
                Color c = shape->color;
                float color[4] = {c.r, c.g, c.b, glow};
                instance = MakeInstance(drawn, color, whole->colored);
                cull = FacesToSkip(*whole, look, drawn);
                instanced = true;
            }
            // Round primitives (one piece each) get the facets their size on screen needs, in
            // the camera's view by its pixels, in the sun's by the shadow map's texels.
            float detail = shadow
                               ? run.widest / kShadowTexel
                               : run.widest / std::max(run.along, camera.nearClip) * pixelsPerUnit;
            const GpuMesh* mesh = meshes_.MeshFor(*shape, detail);
            IndexRange range{run.first, run.end - run.first};
            if (mesh != whole) range = {0, static_cast<uint32_t>(mesh->indexCount)};
            // Near things first so the depth test spares the pixels they hide; what casts no
            // shadow (the ground, roads, hills) after them, the broadest last, so a road is
            // shaded before the ground under it and the ground's shading is spared there.
            float order =
                look.castsShadow ? run.nearest : kAfterCasters + run.widest * 64 + run.nearest;
            // The sun's view draws depth alone: copies of one run batch whatever their look.
            draws_.push_back(
                {mesh, range, instance, shadow ? ShapeLook{} : look, cull, order, shadow});
        };
        auto extend = [&](Run& run, const MeshPiece& piece, float dist, float radius, float along) {
            if (!run.open) run = {true, piece.firstIndex, piece.firstIndex, dist, radius, along};
            run.end = piece.firstIndex + piece.indexCount;
            run.nearest = std::min(run.nearest, dist);
            run.widest = std::max(run.widest, radius);
            run.along = std::min(run.along, along);
        };
        for (const MeshPiece& piece : whole->pieces) {
            Vector3 centre = model.LocalToWorld(piece.centre);
            float radius = piece.radius * stretch;
            Vector3 to = centre - camera.position;
            Vector3 v = intoView * to;
            float along = v.z;
            float dist = to.Magnitude();
            bool seen = along - radius <= camera.farClip && along + radius >= camera.nearClip &&
                        std::fabs(v.x) * cosX - along * sinX <= radius &&
                        std::fabs(v.y) * cosY - along * sinY <= radius;
            // Outside the sun's square round the camera it falls on nothing drawn.
            bool casts = look.castsShadow;
            if (casts) {
                Vector3 p = lightViewProjection_.LocalToWorld(centre);
                float margin = 1 + radius / kShadowReach;
                casts = std::fabs(p.x) <= margin && std::fabs(p.y) <= margin;
            }
            if ((seen || casts) && !posed) {
                Animate(*shape, drawn);
                posed = true;
            }
            // What the camera is inside of would be cut open across the picture: it is left
            // out of the camera's view, and still casts its shadow.
            if (seen && radius <= kWidestLeftOut &&
                Vector3::Distance(nearPlane[0], centre) <= radius + nearReach &&
                NearPlaneInside(nearPlane, *whole, piece, drawn))
                seen = false;
            if (seen)
                extend(main, piece, dist, radius, along);
            else
                flush(main, false);
            if (casts)
                extend(sun, piece, dist, radius, along);
            else
                flush(sun, true);
            anySeen = anySeen || seen;
        }
        flush(main, false);
        flush(sun, true);
        if (anySeen) ++drawn_;
    }
}

void WorldRenderer::Batch() {
    batches_.clear();
    shadowBatches_.clear();
    instances_.clear();
    // Copies of one run of a mesh with one look go out in one draw; the sun's after the
    // camera's.
    auto sameBatch = [](const ShapeDraw& a, const ShapeDraw& b) {
        return a.shadow == b.shadow && a.mesh == b.mesh && a.range == b.range &&
               a.look.shading == b.look.shading && a.look.decal == b.look.decal && a.cull == b.cull;
    };
    std::sort(draws_.begin(), draws_.end(), [](const ShapeDraw& a, const ShapeDraw& b) {
        if (a.shadow != b.shadow) return b.shadow;
        if (a.mesh != b.mesh) return std::less<const GpuMesh*>()(a.mesh, b.mesh);
        if (a.range.first != b.range.first) return a.range.first < b.range.first;
        if (a.range.count != b.range.count) return a.range.count < b.range.count;
        if (a.look.shading != b.look.shading) return a.look.shading < b.look.shading;
        if (a.look.decal != b.look.decal) return a.look.decal < b.look.decal;
        if (a.cull != b.cull) return a.cull < b.cull;
        return a.order < b.order;
    });
    // Each batch of the camera's is ordered by its nearest copy, so near things still go first.
    // The sun's view takes what casts a shadow in its square round the camera, seen by the
    // camera or not (a kerb behind it still shades the road ahead), each shape with the facets
    // its size in the shadow map needs. It skips the faces the camera's does: the
    // slope-scaled offset keeps a lit face from shadowing itself as well as drawing only the
    // far faces would, without moving a shadow off the foot of what casts it.
    for (std::size_t i = 0; i < draws_.size();) {
        std::size_t end = i + 1;
        while (end < draws_.size() && sameBatch(draws_[i], draws_[end])) ++end;
        const ShapeDraw& first = draws_[i];
        (first.shadow ? shadowBatches_ : batches_)
            .push_back({first.mesh, first.range, first.look, first.cull, instances_.size(), end - i,
                        first.order});
        for (std::size_t k = i; k < end; ++k) instances_.push_back(draws_[k].instance);
        i = end;
    }
    std::sort(batches_.begin(), batches_.end(),
              [](const DrawBatch& a, const DrawBatch& b) { return a.order < b.order; });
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
        if (lit) state.program = drawing_->id(b.look.shading, seasoned_[Index(b.look.shading)]);
        gl_.Apply(state);
        glBindVertexArray(b.mesh->vao);
        instanceBuffer_.BindFrom(b.first);
        std::uintptr_t bytes = b.mesh->indexType == GL_UNSIGNED_SHORT ? 2 : 4;
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(b.range.count), b.mesh->indexType,
            reinterpret_cast<const void*>(b.range.first * bytes), static_cast<GLsizei>(b.count));
        ++drawCalls_;
        (lit ? triangles_ : shadowTriangles_) += static_cast<long>(b.count) * (b.range.count / 3);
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
    Color sun{light.sun.r * sunK, light.sun.g * sunK, light.sun.b * sunK, 1};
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
    // What every shading shares this frame, in the program each draws with this frame.
    for (int index = 0; index < LitPrograms::kShadings; ++index) {
        auto shading = static_cast<Shading>(index);
        Color season = SeasonOf(shading, light);
        seasoned_[index] = season.a > 0;
        const LitUniforms& u = drawing_->uniforms(shading, seasoned_[index]);
        PassState setting = world_;
        setting.program = drawing_->id(shading, seasoned_[index]);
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
        glUniform4f(u.season, season.r, season.g, season.b, season.a);
        glUniform1f(u.seasonSpread, shading == Shading::Foliage ? 1.0f : 0.0f);
        glUniform1f(u.time, static_cast<float>(std::fmod(Time::GameTime(), 1000.0)));
        glUniform1i(u.shadowMap, 0);
        glUniform1i(u.noise, 1);
        glUniform1i(u.layeredNoise, 2);
        if (drawing_ != &lit_) SetLamps(u);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise_.texture());
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, noise_.layered());
    glActiveTexture(GL_TEXTURE0);
    DrawBatches(batches_, world_, true);
}

const LitPrograms& WorldRenderer::ProgramsFor(int lamps) {
    if (lamps == 0) return lit_;
    if (!nightLit_) nightLit_ = std::make_unique<LitPrograms>(true);
    // A driver that refuses the night's programs still draws the world, unlit by lamps.
    return nightLit_->ok() ? *nightLit_ : lit_;
}

void WorldRenderer::SetLamps(const LitUniforms& u) const {
    float at[4 * LampChoice::kMostLamps], aim[4 * LampChoice::kMostLamps],
        color[4 * LampChoice::kMostLamps];
    const int n = lamps_.count();
    for (int i = 0; i < n; ++i) {
        const LampSlot& l = lamps_.slots()[static_cast<std::size_t>(i)];
        float* a = at + 4 * i;
        float* d = aim + 4 * i;
        float* c = color + 4 * i;
        a[0] = l.position.x, a[1] = l.position.y, a[2] = l.position.z, a[3] = l.inverseRangeSquared;
        d[0] = l.aim.x, d[1] = l.aim.y, d[2] = l.aim.z, d[3] = l.coneEdge;
        c[0] = l.color.x, c[1] = l.color.y, c[2] = l.color.z, c[3] = l.coneSoftness;
    }
    glUniform1i(u.lampCount, n);
    if (n == 0) return;
    glUniform4fv(u.lampAt, n, at);
    glUniform4fv(u.lampAim, n, aim);
    glUniform4fv(u.lampColor, n, color);
}

void WorldRenderer::Render(const std::optional<ViewCamera>& camera, int width, int height) {
    triangles_ = 0;
    shadowTriangles_ = 0;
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
    lamps_.Choose(*camera, aspect);
    drawing_ = &ProgramsFor(lamps_.count());
    // The sun's view is aimed first: the pieces it holds are gathered with the camera's.
    AimShadow(*camera, light);
    Gather(*camera, width, height, light);
    Batch();
    DrawShadows();

    Matrix4 viewProjection = camera->Projection(aspect) * camera->View();
    DrawShapes(*camera, viewProjection, light);
    // After the world, at the far plane: the sky is shaded only where nothing stands.
    DrawSky(*camera, aspect, light);
    // Drops and leaves in the dark show only as the lamps catch them: dimmed at night.
    drawCalls_ += weather_.Render(gl_, world_, *camera, viewProjection, Time::GameTime(),
                                  light.lampsLit ? 0.4f : 1.0f);
    glBindVertexArray(0);
    meshes_.EndFrame();
}

}  // namespace frontend
