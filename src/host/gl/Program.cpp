/*
 * Joins a fixed header, the defines and a body into each shader, links the pair, and looks up
 * uniform locations on demand, remembering even the -1 of an absent one.
 */
#include "host/gl/Program.h"

#include <stdexcept>

namespace host {

Program::Program(const std::string& defines, const char* vertex, const char* fragment) : _id(glCreateProgram()) {
    char log[1024] = "";
    for (const auto& [stage, body] : {std::pair(GL_VERTEX_SHADER, vertex), std::pair(GL_FRAGMENT_SHADER, fragment)}) {
        const GLuint shader = glCreateShader(stage);
        const char* sources[] = {"#version 300 es\nprecision highp float;\n", defines.c_str(), body};
        glShaderSource(shader, 3, sources, nullptr);
        glCompileShader(shader);
        // Keeps the first log that is not empty, so a vertex shader's message is not overwritten
        // by the fragment shader's. Failure itself is noticed at the link.
        if (!*log) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(_id, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(_id);
    GLint linked = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(std::string("a shader does not compile: ") + log);
}

GLint Program::Locate(const char* name) {
    const auto [entry, isNew] = _uniforms.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(_id, name);
    return entry->second;
}

}  // namespace host
