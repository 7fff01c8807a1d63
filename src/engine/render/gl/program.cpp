/*
 * Builds a GL program from a shader's source and a set of defines, then lists its active uniforms
 * so that values can be sent by location. Construction compiles, links and reads the uniforms in
 * that order, and the first failure ends it with `id` 0 and an empty list. Samplers get their
 * texture units once, as they are listed, while plain values are uploaded later, as often as
 * needed.
 */
#include "engine/render/gl/program.h"

#include "engine/core/log.h"

namespace mirelo {
namespace {

// GLSL wants the version line before all else, so this goes ahead of the defines.
constexpr const char* kPreamble = "#version 310 es\nprecision highp float;\nprecision highp int;\n";
constexpr GLsizei kTextLength = 2048;

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_INT_SAMPLER_2D;
}

/// Whether a stage compiled or a program linked, as `status` tells; when not, the log says why.
template <class GetStatus, class GetLog>
bool Succeeded(GLuint object, GLenum status, GetStatus getStatus, GetLog getLog, const char* failure,
               const std::string& shader) {
    GLint done = 0;
    getStatus(object, status, &done);
    if (!done) {
        char reason[kTextLength] = "";
        getLog(object, kTextLength, nullptr, reason);
        LogError("The shader {} does not {}: {}", shader, failure, reason);
    }
    return done;
}

}  // namespace

// The glUniform calls write to the program in use, so this one must be bound first. A null value,
// or one of another type than the uniform takes, uploads the identity matrix or zeros.
void Program::Uniform::Upload(const PropertyValue* value) const {
    if (type == GL_FLOAT_MAT4) {
        const Mat4* given = std::get_if<Mat4>(value);
        const Mat4 matrix = given ? *given : Mat4(1);
        return glUniformMatrix4fv(location, 1, GL_FALSE, &matrix[0][0]);
    }
    const Vec4* given = std::get_if<Vec4>(value);
    const Vec4 vector = given ? *given : Vec4(0);
    // A sampler matches no case, so the unit it was given when found stays.
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, &vector.x);
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, static_cast<int>(vector.x));
    }
}

Program::Program(ShaderPtr source, const std::string& defines) : id(glCreateProgram()), shader(std::move(source)) {
    // A kernel called `Blur` gives `#define Blur main`, which makes that function the entry point.
    const bool compiled = shader->kernel.empty()
                              ? AddStage(GL_VERTEX_SHADER, defines + "#define VERTEX\n") &&
                                    AddStage(GL_FRAGMENT_SHADER, defines + "#define FRAGMENT\n")
                              : AddStage(GL_COMPUTE_SHADER, defines + "#define " + shader->kernel + " main\n");
    if (compiled && Link()) {
        FindUniforms();
    } else {
        // Zeroed as well as deleted, since the destructor deletes `id` again and GL ignores 0.
        glDeleteProgram(std::exchange(id, 0));
    }
}

bool Program::AddStage(GLenum stage, const std::string& defines) const {
    const GLuint object = glCreateShader(stage);
    const char* pieces[] = {kPreamble, defines.c_str(), shader->source.c_str()};
    glShaderSource(object, std::size(pieces), pieces, nullptr);
    glCompileShader(object);
    const bool compiled =
        Succeeded(object, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "compile", shader->name);
    // An attached shader is only marked by the deletion, and goes when the program does.
    glAttachShader(id, object);
    glDeleteShader(object);
    return compiled;
}

bool Program::Link() const {
    glLinkProgram(id);
    return Succeeded(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "link", shader->name);
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint index = 0; index < count; ++index) {
        char name[kTextLength] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(id, index, kTextLength, nullptr, &length, &type, name);
        const GLint location = glGetUniformLocation(id, name);
        if (IsSampler(type)) glProgramUniform1i(id, location, units);
        // Only samplers use up units: a sampler, a float and another sampler get 0, -1 and 1.
        uniforms.push_back({PropertyId(name), location, type, IsSampler(type) ? units++ : -1});
    }
}

}  // namespace mirelo
