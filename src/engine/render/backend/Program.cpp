/*
 * Builds a shader program from the shared source and a named one, compiling the same text for both
 * stages. The constructor puts the switches in front, attaches both shaders and links; any
 * compiler messages are held back until linking fails and then thrown with the linker's own. On
 * success it assigns the samplers their texture units.
 */
#include "engine/render/backend/Program.h"

#include "engine/base/Text.h"
#include "engine/content/Library.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

using Message = std::array<char, 2048>;

std::string ReadSource(const Library& library, const std::string& name) {
    const auto file = library.FindFile("shaders/" + name + ".glsl");
    if (!file)
        throw ContentError(fmt::format("there is no shader '{}'", name));
    std::ostringstream text;
    // Restarts the line count for each source, so messages give lines of the file itself despite
    // the text put before it.
    text << "#line 1\n" << std::ifstream(*file).rdbuf();
    return text.str();
}

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum kind, const std::string& body) {
    // The version directive has to come before the definitions and the rest of the source.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion and lives on until its program goes.
    glDeleteShader(shader);
    return message.data();
}

}

Program::Program(const Library& library, const std::string& name, std::string_view switches) {
    std::string body;
    for (const std::string& each : Split(switches, ' '))
        if (!each.empty())
            body += "#define " + each + '\n';
    body += ReadSource(library, "common") + ReadSource(library, name);

    program = glCreateProgram();
    const std::string complaints = Attach(program, GL_VERTEX_SHADER, body) + Attach(program, GL_FRAGMENT_SHADER, body);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // The destructor does not run when a constructor throws, so the program is deleted here.
        glDeleteProgram(program);
        throw ContentError(fmt::format("shaders/{}.glsl: {}{}", name, complaints, message.data()));
    }

    // Uniforms are set on the program in use. A sampler that the shader lacks has location -1,
    // which the driver ignores.
    Use();
    glUniform1i(Uniform("picture"), static_cast<int>(TextureUnit::Picture));
    glUniform1i(Uniform("noise"), static_cast<int>(TextureUnit::Noise));
    glUniform1i(Uniform("shadowMap"), static_cast<int>(TextureUnit::Shadow));
}

}
