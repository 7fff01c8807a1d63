#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/properties.h"

namespace mirelo {

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class DepthTest { LessEqual, Greater, Always };
enum class Cull { Off, Front, Back };

struct RenderState {
    Blend blend = Blend::Opaque;  // anything else is drawn after the opaque things, far to near
    DepthTest depthTest = DepthTest::LessEqual;
    bool depthWrite = true;  // only opaque things write depth
    Cull cull = Cull::Back;
    /// Blended, but showing only its nearest surface, as a solid thing fading shows no inside: its depth is laid first.
    bool depthFirst = false;
    /// Depth-first things of one group, such as the parts of one figure, are drawn together and lay all their depth
    /// before any colour, so that no part shows through another, as a body does through its clothes. Nought: alone.
    std::uint32_t depthGroup = 0;
};

class Shader;
using ShaderPtr = std::shared_ptr<const Shader>;

/// The text of a shader with its includes, and what its pragmas say; `assets/shaders/README.md` describes them.
class Shader {
public:
    /// "shaders/NAME.glsl", read once. Throws when it or an include is missing.
    static ShaderPtr Find(std::string_view name);

    std::string name;
    std::string source;
    RenderState state;
    int passCount = 1;
    bool castsShadows = false;
    std::string kernel;  // the entry point, when this is a compute shader
    /// Values whose being set, and not zero, compiles the shader with HAS_NAME defined.
    std::vector<std::pair<PropertyId, std::string>> variants;
    Properties defaults;
};

}  // namespace mirelo
