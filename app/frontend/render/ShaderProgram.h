#pragma once
// A linked GLSL ES 3.00 program. Compile errors go to the log with the shader's name.
#include <string>

#include "app/frontend/render/Gl.h"

namespace frontend {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool ok() const { return program_ != 0; }
    GLuint id() const { return program_; }
    // Asked once, when the program is made: a search by name every frame costs the driver a
    // string lookup per uniform.
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  private:
    GLuint program_ = 0;
};

}  // namespace frontend
