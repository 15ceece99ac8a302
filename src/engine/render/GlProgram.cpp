/*
 * Turns a pair of shader sources into a GL program that the object owns and deletes. Build may be
 * called again: it drops the old program first, and a failure leaves the id at 0.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
GLuint Compile(const char* name, GLenum type, const std::string& source) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so the message is a terminated string even when the driver has
        // no log.
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        Log::Error(std::string("shader ") + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " did not compile: " + log.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
} // namespace

GlProgram::~GlProgram() {
    Release();
}

void GlProgram::Release() {
    // Deleting needs the GL context to be current, so a built program must be released before the
    // context goes.
    if (program) glDeleteProgram(program);
    program = 0;
}

bool GlProgram::Build(const char* name, const std::string& vs, const std::string& fs) {
    Release();
    GLuint v = Compile(name, GL_VERTEX_SHADER, vs);
    GLuint f = Compile(name, GL_FRAGMENT_SHADER, fs);
    // Checked only after both have compiled, so errors in either stage are logged in one go.
    if (!v || !f) {
        if (v) glDeleteShader(v);
        if (f) glDeleteShader(f);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    // Still attached, the shaders are only marked here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
        glGetProgramInfoLog(program, len, nullptr, log.data());
        Log::Error(std::string("shader ") + name + " did not link: " + log.data());
        Release();
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    glUseProgram(program);
}

int GlProgram::Uniform(const char* name) const {
    // Gives -1 for a name the linked program does not use, which glUniform calls silently ignore.
    return glGetUniformLocation(program, name);
}

} // namespace engine
