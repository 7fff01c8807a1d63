#pragma once

#include <epoxy/gl.h>

#include <string>
#include <vector>

#include "engine/render/shader.h"

namespace mirelo {

/// One compiled variant of a shader.
class Program {
public:
    struct Uniform {
        PropertyId name;
        GLint location;
        GLenum type;
        int textureUnit;  // -1 for a plain value

        void Upload(const PropertyValue* value) const;
    };

    /// A shader that does not compile is logged, and leaves `id` 0.
    Program(ShaderPtr shader, const std::string& defines);
    ~Program() { glDeleteProgram(id); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    GLuint id = 0;
    std::vector<Uniform> uniforms;

private:
    bool AddStage(GLenum stage, const std::string& defines) const;
    bool Link() const;
    void FindUniforms();

    ShaderPtr shader;
};

}  // namespace mirelo
