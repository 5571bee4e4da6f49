#pragma once
// What each drawn copy of a mesh carries for the world's shaders, and the buffer of them that
// a frame fills once: many copies of one mesh (a row of trees) go out in a single instanced
// draw instead of one draw each.
#include <vector>

#include "app/frontend/render/Gl.h"
#include "app/frontend/render/Matrix4.h"

namespace frontend {

struct Instance {
    Matrix4 model;
    float color[4];          // rgb; alpha carries how brightly it glows
    float vertexColors = 0;  // 1 where the mesh's own vertex colours stand for the colour
    float normal[9] = {};    // the model's normal matrix, by columns
};

// The inverse transpose of the model's upper 3x3, which keeps normals upright under scale
// that differs per axis.
void FillNormalMatrix(Instance& instance);

class InstanceBuffer {
  public:
    // The attribute locations the shaders read an instance from: four for the model's
    // columns, then the colour, the vertex-colour flag and three for the normal matrix.
    static constexpr GLuint kFirstLocation = 3;

    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    // Replaces the buffer's contents with this frame's instances.
    void Upload(const std::vector<Instance>& instances);
    // Points the bound vertex array's instance attributes at instance `first` onwards.
    void BindFrom(std::size_t first) const;

  private:
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace frontend
