/*
 * Draws one frame of the world: shadow map first, then shapes, sky and weather. Render reads the
 * light and wetness, moves the wheel and stride state on, and has Gather fill draws_ with the
 * visible shapes, posed and sorted. The shadow and shape passes both walk that list, so they agree
 * on the animated poses. DrawShadows also leaves shadowMatrix_ for DrawShapes, which is why it
 * runs first. Wheel and limb motion lives here in wheels_ and strides_, keyed by car and walker;
 * the scene's nodes are not moved.
 */
#include "app/desktop/render/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/desktop/render/WorldShaders.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Light.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/Walker.h"

namespace desktop {

using namespace engine;

namespace {

// Half the side of the square the shadow map covers, so the map spans 90 m.
constexpr float kShadowReach = 45;      // metres round the point the camera looks at
constexpr float kMaxSteerDegrees = 32;  // front wheels at full lock
constexpr float kLimbSwingDegrees = 35;

Color Scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Starts at the node itself and climbs, so the nearest match wins; null when there is none.
template <class T>
T* InParents(Node* o) {
    for (Node* p = o; p; p = p->parent())
        if (auto* c = p->Get<T>()) return c;
    return nullptr;
}

// A rotation of `degrees` about a world axis through `pivot`, applied after `m`.
Matrix4 RotatedAbout(const Matrix4& m, Vector3 pivot, Vector3 axis, float degrees) {
    // Read from the right: the pivot moves to the origin, the turn is made, and the pivot moves
    // back. A point at the pivot stays put.
    return Matrix4::Translation(pivot) * Matrix4::Rotation(Quaternion::AngleAxis(degrees, axis)) *
           Matrix4::Translation(-pivot) * m;
}

void NormalMatrix(const Matrix4& m, float out[9]) {
    // The inverse transpose of the upper 3x3: each axis divided by its squared length keeps
    // normals upright under scale that differs per axis (the axes are orthogonal). An axis
    // flattened to nothing (a plane of no thickness) points along the other two's cross.
    Vector3 axis[3];
    float len2[3];
    for (int c = 0; c < 3; ++c) {
        axis[c] = {m.at(0, c), m.at(1, c), m.at(2, c)};
        // Squared length: an axis of length 2 is divided by 4 and comes out at length 0.5, the
        // inverse of its scale.
        len2[c] = Vector3::Dot(axis[c], axis[c]);
    }
    for (int c = 0; c < 3; ++c) {
        Vector3 a = len2[c] > 1e-12f
                        ? axis[c] / len2[c]
                        : Vector3::Cross(axis[(c + 1) % 3], axis[(c + 2) % 3]).Normalized();
        // Written column by column, the layout glUniformMatrix3fv expects when its transpose flag
        // is GL_FALSE.
        out[c * 3] = a.x;
        out[c * 3 + 1] = a.y;
        out[c * 3 + 2] = a.z;
    }
}

}  // namespace

// Leaves wet for Render to fill in from the weather.
SceneLight ReadSceneLight() {
    SceneLight l;
    // Without a light the sun stands where a new scene's default light does.
    Vector3 travel = Quaternion::Euler(50, -30, 0) * Vector3::Forward();
    Color sun{1, 0.96f, 0.9f, 1};
    if (Light* light = World::Get().FindFirst<Light>()) {
        // A light's forward is the way its rays travel; towardSun below is the reverse.
        travel = light->transform().forward();
        sun = Scaled(light->color, light->intensity);
    }
    l.towardSun = (-travel).Normalized();
    l.sun = Scaled(sun, 0.75f);
    Color amb = RenderSettings::ambientLight;
    l.skyAmbient = Scaled(amb, 0.7f);
    l.groundAmbient = Scaled(amb, 0.45f);
    l.sky = RenderSettings::skyColor;
    if (RenderSettings::fog) {
        // The fog colour is also the sky's horizon in DrawSky, so distant shapes fade into what
        // stands behind them.
        l.fogColor = RenderSettings::fogColor;
        l.fogDensity = RenderSettings::fogDensity;
    } else {
        // A little haze even on a clear day, so far things sink into the sky's horizon.
        l.fogColor = {l.sky.r + (1 - l.sky.r) * 0.35f, l.sky.g + (1 - l.sky.g) * 0.35f,
                      l.sky.b + (1 - l.sky.b) * 0.35f, 1};
        l.fogDensity = 0.0025f;
    }
    return l;
}

WorldRenderer::WorldRenderer()
    : world_("world", shaders::kWorldVertex, shaders::kWorldFragment),
      depth_("shadow", shaders::kDepthVertex, shaders::kDepthFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment) {
    glGenVertexArrays(1, &emptyVao_);
    GLuint p = world_.id();
    // Looked up once, so the loop over shapes does no lookups by name.
    u_ = {glGetUniformLocation(p, "uModel"),
          glGetUniformLocation(p, "uNormalMatrix"),
          glGetUniformLocation(p, "uViewProjection"),
          glGetUniformLocation(p, "uShadowMatrix"),
          glGetUniformLocation(p, "uColor"),
          glGetUniformLocation(p, "uVertexColors"),
          glGetUniformLocation(p, "uEye"),
          glGetUniformLocation(p, "uTowardSun"),
          glGetUniformLocation(p, "uSunColor"),
          glGetUniformLocation(p, "uSkyAmbient"),
          glGetUniformLocation(p, "uGroundAmbient"),
          glGetUniformLocation(p, "uFogColor"),
          glGetUniformLocation(p, "uFogDensity"),
          glGetUniformLocation(p, "uMaterial"),
          glGetUniformLocation(p, "uGlow"),
          glGetUniformLocation(p, "uWet"),
          glGetUniformLocation(p, "uShadowMap"),
          glGetUniformLocation(p, "uShadowTexel")};
    draws_.reserve(4096);
    shapes_.reserve(4096);
}

// Moves wheels and strides on by one frame's time. Call it once a frame, before Gather: a second
// call would roll the wheels again for the same time.
void WorldRenderer::AdvanceMotion() {
    float dt = Time::Delta();
    World::Get().FindAllInto(cars_);
    // Stores distance rolled rather than an angle, because the angle depends on each wheel's
    // radius. A car seen for the first time starts at zero.
    for (auto* car : cars_) wheels_[car].turned += car->speed * dt;
    World::Get().FindAllInto(walkers_);
    for (auto* walker : walkers_) {
        Vector3 at = walker->transform().position();
        // A new walker starts with its present position as the last one, so it does not appear to
        // have walked there from the origin.
        auto [it, fresh] = strides_.try_emplace(walker, Stride{at});
        Stride& s = it->second;
        Vector3 moved = at - s.last;
        // Height is ignored, so falling or being lifted does not swing the limbs.
        moved.y = 0;
        float step = fresh ? 0 : moved.Magnitude();
        s.last = at;
        // A stride of about 1.4 m a full swing; the swing eases in and out with the pace.
        s.phase += step / 1.4f * 6.2831853f;
        // Share of full walking speed. Moving 0.02 m in 1/60 s is 1.2 m/s, or 0.5 for a walkSpeed
        // of 2.4. The floor of 0.1 and the test on dt prevent division by zero.
        float pace = dt > 0 ? math::Clamp01(step / dt / std::max(0.1f, walker->walkSpeed)) : 0;
        // Closes about 13% of the gap in a frame of 1/60 s. The clamp stops a long frame from
        // overshooting.
        s.pace += (pace - s.pace) * math::Clamp01(dt * 8);
    }
}

// Turns the drawn matrix only, in place. A wheel with no car above it, or a limb with no walker,
// keeps its resting pose.
void WorldRenderer::Animate(const MeshShape& shape, const MaterialLook& look, Matrix4& model) {
    Node* o = shape.node();
    if (look.wheel) {
        auto* car = InParents<vehicle::CarController>(o);
        if (!car) return;
        const Transform& body = car->transform();
        Vector3 hub = model.TransformPoint({});
        // Half the scaled x size, so x must lie across the wheel's diameter. The floor keeps the
        // division below finite.
        float radius = std::max(0.1f, shape.size.x * o->transform().lossyScale().x / 2);
        // Distance over radius is the angle in radians: 1.57 m on a 0.5 m wheel is about 180
        // degrees.
        float degrees = wheels_[car].turned / radius * math::Rad2Deg;
        // Spin comes before steering. The other way round, a steered wheel would spin about the
        // car's axle line instead of its own and wobble.
        model = RotatedAbout(model, hub, body.right(), std::fmod(degrees, 360.0f));
        // Hubs more than 0.5 ahead of the car's origin count as front wheels and steer.
        if (body.InverseTransformPoint(hub).z > 0.5f)
            model = RotatedAbout(model, hub, body.up(), car->Steer() * kMaxSteerDegrees);
    } else if (look.limb) {
        auto* walker = InParents<vehicle::Walker>(o);
        if (!walker) return;
        const Stride& s = strides_[walker];
        // Left and right get opposite signs, as do limb 2 and the other limbs, so a left limb of
        // one kind swings together with the right limb of the other.
        float side = look.left ? 1.0f : -1.0f, limb = look.limb == 2 ? 1.0f : -1.0f;
        float swing = std::sin(s.phase) * kLimbSwingDegrees * s.pace * side * limb;
        // Pivots at the node's own position, not the shape's centre, so a shape offset from its
        // node swings as if hung from a joint.
        model = RotatedAbout(model, o->transform().position(), walker->transform().right(), swing);
    }
}

// Rebuilds draws_ from the shapes the camera can see. The shadow pass uses the same list, so a
// shape skipped here casts no shadow either. light.wet must be set already, because headlights
// depend on it.
void WorldRenderer::Gather(const ViewCamera& camera, float aspect, const SceneLight& light) {
    draws_.clear();
    Vector3 ahead = camera.rotation * Vector3::Forward();
    // Kept away from 0 and 180 degrees, where the tangent of the half angle is zero or unbounded.
    float fov = math::Clamp(camera.fieldOfView, 1, 179) * math::Deg2Rad;
    float tanY = std::tan(fov / 2), tanX = tanY * aspect;
    // The cone round the view: a shape whose bounding sphere lies wholly outside is skipped.
    float coneAngle = std::atan(std::sqrt(tanX * tanX + tanY * tanY));
    // White light at intensity 1 sums to 2.25 after ReadSceneLight's scaling, so dark begins a
    // little above half intensity.
    bool dark = light.sun.r + light.sun.g + light.sun.b < 1.2f;
    World::Get().FindAllInto(shapes_);
    for (MeshShape* shape : shapes_) {
        const GpuMesh* mesh = meshes_.For(*shape);
        if (!mesh) continue;
        const Transform& t = shape->transform();
        Vector3 scale = t.lossyScale();
        // The offset is scaled and turned with the node, but size applies only to the mesh, so
        // resizing a shape does not shift its centre.
        Matrix4 model =
            Matrix4::Pose(t.position() + t.rotation() * Vector3::Scale(scale, shape->offset),
                          t.rotation(), Vector3::Scale(scale, shape->size));
        Vector3 centre = model.TransformPoint({});
        Vector3 s = Vector3::Scale(scale, shape->size);
        // The largest scale on any axis, so the sphere still encloses a stretched mesh.
        float radius =
            mesh->radius * std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z)));
        Vector3 to = centre - camera.position;
        float along = Vector3::Dot(to, ahead);
        // Tests the sphere's near and far edges, not its centre: at 1010 with radius 20 a shape
        // still shows inside a far clip of 1000.
        if (along - radius > camera.farClip || along + radius < camera.nearClip) continue;
        float dist = to.Magnitude();
        // With the camera inside the sphere the shape is kept, and asin below would be given a
        // value above 1.
        if (dist > radius) {
            float off = std::acos(math::Clamp(along / dist, -1, 1));
            // The second term is half the angle the sphere fills. At distance 10 and radius 5 that
            // is 30 degrees, so a centre 80 degrees off counts as 50.
            if (off - std::asin(radius / dist) > coneAngle) continue;
        }
        MaterialLook look = LookOfMaterial(shape->material);
        Animate(*shape, look, model);
        float glow = 0;
        if (look.glow == Glow::Always) glow = 0.6f;
        if (look.glow == Glow::Headlight) glow = dark || light.wet > 0 ? 1.4f : 0.7f;
        if (look.glow == Glow::Brake) {
            // Lit when the brake is pressed, or when speed and DriveDirection() have opposite
            // signs: speed -2 with direction 1 gives -2, below -0.1. Otherwise a faint tail glow
            // remains.
            auto* car = InParents<vehicle::CarController>(shape->node());
            glow = car && (car->Brake() > 0.05f || car->speed * car->DriveDirection() < -0.1f)
                       ? 1.6f
                       : 0.15f;
        }
        // Near things first so the depth test spares the pixels they hide; the ground, which
        // everything stands on, last of all.
        float order = look.castsShadow ? dist : 1e9f + dist;
        Draw d{mesh, model, {}, shape->color, look, glow, order};
        // Taken after Animate, so the shading follows the turned wheel or limb.
        NormalMatrix(model, d.normalMatrix);
        draws_.push_back(d);
    }
    std::sort(draws_.begin(), draws_.end(),
              [](const Draw& a, const Draw& b) { return a.order < b.order; });
}

void WorldRenderer::DrawSky(const ViewCamera& camera, float aspect, const SceneLight& light) {
    if (!sky_.ok()) return;
    glUseProgram(sky_.id());
    Matrix4 r = Matrix4::Rotation(camera.rotation);
    float rot[9];
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row) rot[c * 3 + row] = r.at(row, c);
    // The same clamp as in Gather.
    float fov = math::Clamp(camera.fieldOfView, 1, 179) * math::Deg2Rad;
    glUniformMatrix3fv(sky_.Uniform("uCameraRotation"), 1, GL_FALSE, rot);
    glUniform2f(sky_.Uniform("uTanHalf"), std::tan(fov / 2) * aspect, std::tan(fov / 2));
    Color z = light.sky, h = light.fogColor;
    // The zenith a shade deeper than the set sky colour, the horizon paler.
    glUniform3f(sky_.Uniform("uZenith"), z.r * 0.8f, z.g * 0.85f, z.b * 0.95f);
    glUniform3f(sky_.Uniform("uHorizon"), h.r, h.g, h.b);
    glUniform3f(sky_.Uniform("uBelow"), h.r * 0.7f, h.g * 0.7f, h.b * 0.7f);
    glUniform3f(sky_.Uniform("uTowardSun"), light.towardSun.x, light.towardSun.y,
                light.towardSun.z);
    // Fog denser than 0.01 cuts the sun in the sky to a fifth; the clear-day haze of 0.0025 leaves
    // it whole.
    float sunK = light.fogDensity > 0.01f ? 0.2f : 1;
    glUniform3f(sky_.Uniform("uSunColor"), light.sun.r * sunK, light.sun.g * sunK,
                light.sun.b * sunK);
    glDepthMask(GL_FALSE);
    glEnable(GL_DEPTH_TEST);
    // Depth is cleared to 1, the far plane. GL_LESS would reject a sky drawn at exactly that
    // depth.
    glDepthFunc(GL_LEQUAL);
    // No vertex attributes are used; the vertex shader makes the triangle's three corners itself.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Must be restored: glClear obeys the depth mask, so the next frame's depth would otherwise
    // not be cleared.
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawShadows(const ViewCamera& camera, const SceneLight& light) {
    if (!shadow_.ok() || !depth_.ok()) return;
    Vector3 ahead = camera.rotation * Vector3::Forward();
    // 27 m ahead of the camera, so most of the map's area falls where the player looks.
    Vector3 focus = camera.position + ahead * (kShadowReach * 0.6f);
    // Height is tied to the camera, not the view's tilt, so looking up or down does not lift or
    // sink the covered area.
    focus.y = camera.position.y - 3;
    // Snapped to the map's texels so edges do not crawl as the camera moves.
    Quaternion toSun = Quaternion::LookRotation(
        -light.towardSun,
        std::fabs(light.towardSun.y) > 0.99f ? Vector3::Forward() : Vector3::Up());
    // Turns world axes into the sun's. Above, a nearly vertical sun takes forward as its up hint,
    // since up would be parallel to the view direction.
    Matrix4 view = Matrix4::Rotation(toSun.Inverse());
    Vector3 f = view.TransformPoint(focus);
    float texel = 2 * kShadowReach / ShadowMap::kSize;
    // With a texel of 0.05 m, 12.37 becomes 12.35. Depth needs no snapping, as it does not move
    // the texel grid.
    f.x = std::floor(f.x / texel) * texel;
    f.y = std::floor(f.y / texel) * texel;
    Matrix4 lightView = Matrix4::Translation({-f.x, -f.y, -f.z}) * view;
    Matrix4 lightProj = Matrix4::Orthographic(kShadowReach, kShadowReach, -150, 150);
    Matrix4 lightVP = lightProj * lightView;
    // Maps clip space's -1..1 to the 0..1 of texture coordinates and depth: -1 becomes 0 and 1
    // stays 1.
    Matrix4 bias = Matrix4::Translation({0.5f, 0.5f, 0.5f}) *
                   Matrix4::Pose({}, Quaternion::Identity(), {0.5f, 0.5f, 0.5f});
    shadowMatrix_ = bias * lightVP;

    shadow_.Begin();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the sun, so lit surfaces do not speckle themselves with
    // shadow.
    glPolygonOffset(2, 4);
    glUseProgram(depth_.id());
    GLint uLightModel = depth_.Uniform("uLightModel");
    for (const Draw& d : draws_) {
        if (!d.look.castsShadow) continue;
        Vector3 c = d.model.TransformPoint({});
        // 99 m from the focus, well past the map's edge, because the test uses the centre and a
        // large shape can reach in from outside.
        if (Vector3::Distance(c, focus) > kShadowReach * 2.2f) continue;
        Matrix4 m = lightVP * d.model;
        glUniformMatrix4fv(uLightModel, 1, GL_FALSE, m.data());
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    // Left on, it would also shift the depths of the shapes drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::DrawShapes(const ViewCamera& camera, const Matrix4& viewProjection,
                               const SceneLight& light) {
    glUseProgram(world_.id());
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, viewProjection.data());
    glUniformMatrix4fv(u_.shadow, 1, GL_FALSE, shadowMatrix_.data());
    glUniform3f(u_.eye, camera.position.x, camera.position.y, camera.position.z);
    glUniform3f(u_.sun, light.towardSun.x, light.towardSun.y, light.towardSun.z);
    glUniform3f(u_.sunColor, light.sun.r, light.sun.g, light.sun.b);
    glUniform3f(u_.sky, light.skyAmbient.r, light.skyAmbient.g, light.skyAmbient.b);
    glUniform3f(u_.ground, light.groundAmbient.r, light.groundAmbient.g, light.groundAmbient.b);
    glUniform3f(u_.fogColor, light.fogColor.r, light.fogColor.g, light.fogColor.b);
    glUniform1f(u_.fog, light.fogDensity);
    glUniform1f(u_.wet, light.wet);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_.texture());
    glUniform1i(u_.shadowMap, 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise_.texture());
    glUniform1i(u_.noise, 1);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    for (const Draw& d : draws_) {
        glUniformMatrix4fv(u_.model, 1, GL_FALSE, d.model.data());
        glUniformMatrix3fv(u_.normal, 1, GL_FALSE, d.normalMatrix);
        glUniform4f(u_.color, d.color.r, d.color.g, d.color.b, d.color.a);
        glUniform1f(u_.vertexColors, d.mesh->colored ? 1.0f : 0.0f);
        glUniform1i(u_.material, static_cast<int>(d.look.shading));
        glUniform1f(u_.glow, d.glow);
        if (d.look.decal) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            // Negative, so a decal moves towards the viewer and wins the depth test against the
            // surface it lies on.
            glPolygonOffset(-2, -4);
        }
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        if (d.look.decal) glDisable(GL_POLYGON_OFFSET_FILL);
        // Counts this pass only; triangles drawn into the shadow map are not included.
        triangles_ += d.mesh->indexCount / 3;
    }
    drawn_ = static_cast<long>(draws_.size());
}

// Draws into whichever framebuffer the caller has bound. Its depth buffer is cleared here, and
// depth testing is off again after a full frame.
void WorldRenderer::Render(const std::optional<ViewCamera>& camera, int width, int height) {
    triangles_ = 0;
    drawn_ = 0;
    // Remembered because the shadow pass draws into its own target; it is bound again before the
    // shapes.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClearDepthf(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera || !world_.ok() || width <= 0 || height <= 0) {
        // The mesh cache's frame is closed on this path too, so each Render ends with EndFrame.
        meshes_.EndFrame();
        return;
    }
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    SceneLight light = ReadSceneLight();
    // Set before Gather and DrawShapes, which both read it.
    light.wet = weather_.Gather();
    AdvanceMotion();
    Gather(*camera, aspect, light);
    DrawShadows(*camera, light);

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(0, 0, width, height);
    Matrix4 viewProjection = camera->Projection(aspect) * camera->View();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Faces are drawn from both sides, so a flat shape stays visible from behind.
    glDisable(GL_CULL_FACE);
    DrawShapes(*camera, viewProjection, light);
    // After the world, at the far plane: the sky is shaded only where nothing stands.
    DrawSky(*camera, aspect, light);
    weather_.Render(*camera, viewProjection, Time::GameTime());
    // Unbound so that later buffer or attribute calls cannot alter the last array used.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    meshes_.EndFrame();
}

}  // namespace desktop
