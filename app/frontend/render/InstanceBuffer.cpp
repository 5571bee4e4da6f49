#include "app/frontend/render/InstanceBuffer.h"

#include <cstddef>

namespace frontend {

void FillNormalMatrix(Instance& instance) {
    // Each axis divided by its squared length (the axes are orthogonal); an axis flattened
    // to nothing (a plane of no thickness) points along the other two's cross.
    const Matrix4& m = instance.model;
    engine::Vector3 axis[3];
    float len2[3];
    for (int c = 0; c < 3; ++c) {
        axis[c] = {m.at(0, c), m.at(1, c), m.at(2, c)};
        len2[c] = engine::Vector3::Dot(axis[c], axis[c]);
    }
    for (int c = 0; c < 3; ++c) {
        engine::Vector3 a =
            len2[c] > 1e-12f
                ? axis[c] / len2[c]
                : engine::Vector3::Cross(axis[(c + 1) % 3], axis[(c + 2) % 3]).Normalized();
        instance.normal[c * 3] = a.x;
        instance.normal[c * 3 + 1] = a.y;
        instance.normal[c * 3 + 2] = a.z;
    }
}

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
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)),
                     nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

void InstanceBuffer::BindFrom(std::size_t first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    std::size_t base = first * sizeof(Instance);
    auto attribute = [&](GLuint location, GLint floats, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(sizeof(Instance)),
                              reinterpret_cast<const void*>(base + offset));
        glVertexAttribDivisor(location, 1);
    };
    for (GLuint column = 0; column < 4; ++column)
        attribute(kFirstLocation + column, 4,
                  offsetof(Instance, model) + column * 4 * sizeof(float));
    attribute(kFirstLocation + 4, 4, offsetof(Instance, color));
    attribute(kFirstLocation + 5, 1, offsetof(Instance, vertexColors));
    for (GLuint column = 0; column < 3; ++column)
        attribute(kFirstLocation + 6 + column, 3,
                  offsetof(Instance, normal) + column * 3 * sizeof(float));
}

}  // namespace frontend
