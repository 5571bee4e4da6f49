#include "app/frontend/render/InstanceBuffer.h"

#include <cstddef>

namespace frontend {

namespace {

// An axis flattened to nothing (a plane of no thickness) stands in the rows as a sliver of
// this length along the other two's cross, and its normal component is scaled back up by
// the inverse: a normal along it then points off the flat face, and positions, which are
// 0 along it or this small, stay where they were.
constexpr float kSliver = 1e-6f;

}  // namespace

Instance MakeInstance(const Matrix4& m, const float color[4], bool vertexColors) {
    Instance in{};
    engine::Vector3 axis[3];
    float len2[3];
    for (int c = 0; c < 3; ++c) {
        axis[c] = {m.at(0, c), m.at(1, c), m.at(2, c)};
        len2[c] = engine::Vector3::Dot(axis[c], axis[c]);
    }
    for (int c = 0; c < 3; ++c) {
        engine::Vector3 a = axis[c];
        float scale = 1 / kSliver;
        if (len2[c] > 1e-12f)
            scale = 1 / len2[c];
        else
            a = engine::Vector3::Cross(axis[(c + 1) % 3], axis[(c + 2) % 3]).Normalized() * kSliver;
        in.rows[0][c] = a.x;
        in.rows[1][c] = a.y;
        in.rows[2][c] = a.z;
        in.normalScale[c] = scale;
    }
    for (int r = 0; r < 3; ++r) in.rows[r][3] = m.at(r, 3);
    for (int i = 0; i < 3; ++i) in.color[i] = vertexColors ? 1.0f : color[i];
    in.color[3] = color[3];
    return in;
}

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &buffer_);
}

InstanceBuffer::~InstanceBuffer() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
}

void InstanceBuffer::Upload(const std::vector<Instance>& instances) {
    if (instances == sent_) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(Instance));
    if (instances.size() > capacity_) {
        // Grown with room to spare, so a busier scene does not reallocate every frame.
        capacity_ = instances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(Instance)),
                     nullptr, GL_DYNAMIC_DRAW);
        sent_.reserve(capacity_);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
    sent_.assign(instances.begin(), instances.end());
    ++uploads_;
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
    for (GLuint row = 0; row < 3; ++row)
        attribute(kFirstLocation + row, 4, offsetof(Instance, rows) + row * 4 * sizeof(float));
    attribute(kFirstLocation + 3, 4, offsetof(Instance, color));
    attribute(kFirstLocation + 4, 3, offsetof(Instance, normalScale));
}

}  // namespace frontend
