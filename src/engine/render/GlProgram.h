#pragma once
// One compiled and linked GLSL ES 3.00 program with its uniform locations looked up by name.
#include <string>

namespace engine {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the driver's message and returns false.
    bool Build(const char* name, const std::string& vertexSource, const std::string& fragmentSource);
    void Use() const;
    int Uniform(const char* name) const;
    unsigned Id() const { return program; }
    void Release();

  private:
    unsigned program = 0;
};

} // namespace engine
