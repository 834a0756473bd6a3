#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>

#include "engine/Math.h"

namespace host {

/// A linked pair of shaders. Like all of the renderer's objects it goes with the context.
class Program {
public:
    /// `defines` is put in front of both sources. Throws when they do not compile.
    Program(const std::string& defines, const char* vertex, const char* fragment);

    void Use() const { glUseProgram(_id); }
    /// The program must be in use. A uniform it does not have is ignored.
    void Set(const char* name, int value) { glUniform1i(Locate(name), value); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Locate(name), 1, &value.x); }
    void Set(const char* name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Locate(const char* name);

    GLuint _id;
    /// By the address of the name, which is always a literal.
    std::map<const char*, GLint> _uniforms;
};

}  // namespace host
