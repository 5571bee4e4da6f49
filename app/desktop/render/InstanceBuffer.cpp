/*
 * Keeps per-instance data in one GL buffer and feeds it to instanced draws. Upload replaces the
 * contents from the start, then BindFrom points the vertex attributes at a chosen instance, so one
 * upload can serve several draws. The pointers are recorded in the vertex array bound at that
 * moment, so bind the mesh's array before BindFrom.
 */
#include "app/desktop/render/InstanceBuffer.h"

#include <cstddef>

namespace desktop {

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &buffer_);
}

InstanceBuffer::~InstanceBuffer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBuffer::Upload(const std::vector<Instance>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
    if (instances.size() > capacity_) {
        // Grown with room to spare, so a busier scene does not reallocate every frame.
        capacity_ = instances.size() * 2;
        // Null data reserves storage without filling it. 300 instances reserve room for 600, and
        // later uploads up to 600 reuse it.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

// ES 3.0 draws have no base instance, so the starting point goes into the attribute offsets
// instead.
void InstanceBuffer::BindFrom(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto stride = static_cast<GLsizei>(sizeof(Instance));
    std::size_t base = first * sizeof(Instance);
    auto at = [&](std::size_t offset) { return reinterpret_cast<const void*>(base + offset); };
    // A matrix attribute takes four locations, one per column of four floats: column 2 starts 32
    // bytes into the model.
    for (GLuint column = 0; column < 4; ++column) {
        GLuint location = kFirstLocation + column;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(Instance, model) + column * 4 * sizeof(float)));
        // Divisor 1 steps the attribute once per instance; the default 0 would step it per vertex.
        glVertexAttribDivisor(location, 1);
    }
    glEnableVertexAttribArray(kFirstLocation + 4);
    glVertexAttribPointer(kFirstLocation + 4, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, color)));
    glVertexAttribDivisor(kFirstLocation + 4, 1);
    glEnableVertexAttribArray(kFirstLocation + 5);
    glVertexAttribPointer(kFirstLocation + 5, 1, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(Instance, vertexColors)));
    glVertexAttribDivisor(kFirstLocation + 5, 1);
}

}  // namespace desktop
