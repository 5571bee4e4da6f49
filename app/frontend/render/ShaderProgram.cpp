/*
 * Builds a GL program from two sources: each is compiled on its own, and they are linked only if
 * both succeeded. A failure is logged and leaves the program id 0, which ok() reports and the
 * destructor skips.
 */
#include "app/frontend/render/ShaderProgram.h"

#include "platform/engine/Log.h"

namespace frontend {

namespace {

GLuint Compile(const char* name, GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        engine::Log::Error(std::string("Shader ") + name + " does not compile: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource,
                             const char* fragmentSource) {
    // Both are compiled before either is checked, so one run logs the errors of both.
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs && fs) {
        program_ = glCreateProgram();
        glAttachShader(program_, vs);
        glAttachShader(program_, fs);
        glLinkProgram(program_);
        GLint ok = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048] = {};
            glGetProgramInfoLog(program_, sizeof log, nullptr, log);
            engine::Log::Error(std::string("Shader ") + name + " does not link: " + log);
            glDeleteProgram(program_);
            program_ = 0;
        }
    }
    // The linked program keeps what it needs; shaders still attached are only marked for deletion
    // and go when the program does.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
}

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

}  // namespace frontend
