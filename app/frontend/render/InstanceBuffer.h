#pragma once
// What each drawn copy of a mesh carries for the world's shaders, and the buffer of them that
// a frame fills once: many copies of one mesh (a row of trees) go out in a single instanced
// draw instead of one draw each.
#include <vector>

#include "app/frontend/render/Gl.h"
#include "app/frontend/render/Matrix4.h"

namespace frontend {

// Five attributes a vertex, where a software rasterizer fetches each for every vertex it
// shades: the placement's three rows (its last row is always 0 0 0 1), the colour, and how
// normals scale along each axis.
struct Instance {
    float rows[3][4];  // the model matrix's first three rows
    float color[4];    // rgb, white where the mesh's own vertex colours stand; alpha: its glow
    // Each local axis's normal component over the axis's squared length: the model's upper
    // 3x3 times this is the inverse transpose's, which keeps normals upright under scale that
    // differs per axis (the axes are orthogonal).
    float normalScale[3];
    bool operator==(const Instance&) const = default;
};

// `model`'s placement; `vertexColors` says the mesh's own colours stand for `color`'s rgb.
Instance MakeInstance(const Matrix4& model, const float color[4], bool vertexColors);

class InstanceBuffer {
  public:
    // The attribute locations the shaders read an instance from: three for the model's rows,
    // then the colour and the normal scale.
    static constexpr GLuint kFirstLocation = 3;

    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Makes the buffer hold this frame's instances; one that matches the last frame's (a
    // scene where nothing moved) is not sent again.
    void Upload(const std::vector<Instance>& instances);
    // Points the bound vertex array's instance attributes at instance `first` onwards.
    void BindFrom(std::size_t first) const;
    // How many frames' instances went to the GPU since construction.
    long uploads() const { return uploads_; }

  private:
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::vector<Instance> sent_;  // what the buffer holds
    long uploads_ = 0;
};

}  // namespace frontend
