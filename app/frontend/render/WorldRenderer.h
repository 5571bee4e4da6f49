#pragma once
// The 3D world as the active camera sees it, on the GPU: the sky, every live MeshShape lit by
// the sun with its shadow and the sky's ambient light, hazed by fog, and the weather falling
// through it. It reads the world and keeps only what it needs to draw (GPU meshes); how a
// shape looks and moves comes to it as data on the shape.
#include <optional>
#include <vector>

#include "app/frontend/render/InstanceBuffer.h"
#include "app/frontend/render/LampChoice.h"
#include "app/frontend/render/LitPrograms.h"
#include "app/frontend/render/MeshCache.h"
#include "app/frontend/render/NoiseTexture.h"
#include "app/frontend/render/PassState.h"
#include "app/frontend/render/ShaderProgram.h"
#include "app/frontend/render/ShadowMap.h"
#include "app/frontend/render/SkyCells.h"
#include "app/frontend/render/ViewCamera.h"
#include "app/frontend/render/WeatherRenderer.h"

namespace engine {
class MeshShape;
class Node;
}  // namespace engine

namespace frontend {

struct SceneLight {
    engine::Vector3 towardSun;
    engine::Color sun, skyAmbient, groundAmbient, sky, fogColor;
    float fogDensity = 0;
    float wet = 0;                 // 0 dry .. 1 raining
    engine::Color foliage, grass;  // the season's: alpha is how far green turns to it
    bool lampsLit = false;         // night: the lamps shine and their glass glows
};

class WorldRenderer {
  public:
    // Sets GL's state only through `gl`, which it shares with whatever draws after it.
    // `pieceMetres`: the squares of the ground a long mesh is cut into for the views to cull
    // (0: drawn whole).
    explicit WorldRenderer(GlState& gl, float pieceMetres = kPieceMetres);
    explicit WorldRenderer(float pieceMetres = kPieceMetres) : WorldRenderer(own_, pieceMetres) {}
    // Draws into the frame's target of `width` x `height` pixels. With no camera the frame
    // is cleared to black, as an engine shows a scene nothing films.
    void Render(const std::optional<ViewCamera>& camera, int width, int height);
    long trianglesDrawn() const { return triangles_; }
    long shadowTrianglesDrawn() const { return shadowTriangles_; }  // in the sun's view
    // Shapes the camera saw some piece of last frame.
    long shapesDrawn() const { return drawn_; }
    // ShapeDraw calls of the last frame, the sun's view, the sky and the weather among them.
    long drawCalls() const { return drawCalls_; }
    // Frames whose placements of shapes went to the GPU: not one where nothing moved.
    long instanceUploads() const { return instanceBuffer_.uploads(); }
    // The lamps that lit the last frame (none by day).
    int lampsLighting() const { return lamps_.count(); }
    // Shades the sky over the whole screen rather than only the cells where it is not flat:
    // the same picture, at the cost the cells save (for comparisons).
    void SetSkyEverywhere(bool everywhere) { skyEverywhere_ = everywhere; }

  private:
    // Indices of a mesh a draw takes: the whole, or a run of its pieces.
    struct IndexRange {
        uint32_t first = 0, count = 0;
        bool operator==(const IndexRange&) const = default;
    };
    // A run of a shape's pieces as this frame draws it, in the camera's view or the sun's.
    struct ShapeDraw {
        const GpuMesh* mesh;  // with the facets its view needs
        IndexRange range;
        Instance instance;
        engine::ShapeLook look;
        Cull cull;  // the faces it may skip: none, or the back (the front when mirrored)
        float order;
        bool shadow;  // drawn in the sun's view
    };

    // Copies of one run of a mesh with one look, drawn at once from `first` in the instance
    // buffer.
    struct DrawBatch {
        const GpuMesh* mesh;
        IndexRange range;
        engine::ShapeLook look;
        Cull cull;
        std::size_t first, count;
        float order;
    };
    struct SkyUniforms {
        GLint rotation, tanHalf, zenith, horizon, below, towardSun, sunColor;
    };
    void Gather(const ViewCamera& camera, int width, int height, const SceneLight& light);
    void DrawSky(const ViewCamera& camera, float aspect, const SceneLight& light);
    void AimShadow(const ViewCamera& camera, const SceneLight& light);
    void Batch();
    void DrawBatches(const std::vector<DrawBatch>& batches, const PassState& pass, bool lit);
    void DrawShadows();
    void DrawShapes(const ViewCamera& camera, const Matrix4& viewProjection,
                    const SceneLight& light);
    static void Animate(const engine::MeshShape& shape, Matrix4& model);
    // The programs this frame's world is drawn with: the night's while lamps light it.
    const LitPrograms& ProgramsFor(int lamps);
    void SetLamps(const LitUniforms& u) const;

    GlState own_;                                 // when it draws alone
    bool seasoned_[LitPrograms::kShadings] = {};  // this frame's: the shading's season is on
    GlState& gl_;
    PassState world_;  // this frame's target, depth tested
    LitPrograms lit_;
    std::unique_ptr<LitPrograms> nightLit_;  // compiled on the first night frame
    const LitPrograms* drawing_ = &lit_;
    LampChoice lamps_;
    ShaderProgram depth_, sky_;
    GLint depthLightViewProjection_ = -1;
    SkyUniforms skyUniforms_{};
    MeshCache meshes_;
    ShadowMap shadow_;
    NoiseTexture noise_;
    WeatherRenderer weather_;
    SkyCells skyCells_;
    std::vector<float> skyCorners_;
    GLuint skyVao_ = 0, skyBuffer_ = 0;
    bool skyEverywhere_ = false;
    InstanceBuffer instanceBuffer_;
    Matrix4 shadowMatrix_, lightViewProjection_;
    // Whether the camera's near plane lies in `piece` of `mesh` drawn at `model`.
    static bool NearPlaneInside(const std::array<engine::Vector3, 5>& nearPlane,
                                const GpuMesh& mesh, const MeshPiece& piece, const Matrix4& model);
    std::vector<ShapeDraw> draws_;
    std::vector<DrawBatch> batches_, shadowBatches_;
    std::vector<Instance> instances_;
    std::vector<engine::MeshShape*> shapes_;
    long triangles_ = 0, shadowTriangles_ = 0, drawn_ = 0, drawCalls_ = 0;
};

// The sun, ambient light, sky and fog of the scene as the engine's settings give them (dry:
// the weather renderer knows whether it rains).
SceneLight ReadSceneLight();

}  // namespace frontend
