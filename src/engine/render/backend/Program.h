#pragma once

#include "engine/render/backend/GlObjects.h"

#include <string>

namespace engine {

class Library;

/// Where each of the shaders' samplers reads from.
enum class TextureUnit { Picture, Noise, Shadow };

/// The shaders of `shaders/<name>.glsl`, which is compiled after `shaders/common.glsl`, once with VERTEX defined and
/// once with FRAGMENT.
class Program {
public:
    /// `switches` are further names to define, with spaces between them. Throws with the compiler's message.
    Program(const Library& library, const std::string& name, std::string_view switches = {});
    Program(Program&& other) noexcept : program(std::exchange(other.program, 0)) {}
    ~Program() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program = 0;
};

}
