#include "engine/render/shader.h"

#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/assets/asset_path.h"
#include "engine/core/files.h"

namespace mirelo {
namespace {

/// Reads a shader's file and its includes, and takes the pragmas out.
class ShaderReader {
public:
    explicit ShaderReader(Shader& shader) : shader(shader) {}

    void Include(const std::string& file) {
        // The name is noted before the file is read, so files that include each other come to an
        // end and each text goes in once.
        if (!included.insert(file).second) return;
        const auto text = ReadFile(AssetPath("shaders/" + file));
        if (!text) throw std::runtime_error("The shader file " + file + " is missing");
        std::istringstream lines(*text);
        for (std::string line; std::getline(lines, line);) ReadLine(line);
    }

private:
    void ReadLine(const std::string& line) {
        if (line.starts_with("#include \"")) {
            const std::size_t start = line.find('"') + 1;
            // For #include "a.glsl" the name starts at 10 and the last quote is at 16, which
            // leaves six letters.
            Include(line.substr(start, line.rfind('"') - start));
        } else if (line.starts_with("#pragma ")) {
            ReadPragma(std::istringstream(line));
        } else {
            // The line still goes into the source; only its default is noted besides.
            if (line.starts_with("uniform ")) ReadDefault(line);
            shader.source += line + '\n';
        }
    }

    void ReadPragma(std::istringstream words) {
        std::string kind, word;
        words >> word >> kind;
        if (kind == "passes") words >> shader.passCount;
        if (kind == "kernel") words >> shader.kernel;
        if (kind == "shadow") shader.castsShadows = true;
        while (kind == "state" && words >> word) ReadState(word);
        // The underscore is never doubled: _Rim and Rim both give HAS_Rim.
        while (kind == "variant" && words >> word)
            shader.variants.emplace_back(word, (word.starts_with('_') ? "HAS" : "HAS_") + word);
    }

    void ReadState(const std::string& word) {
        RenderState& state = shader.state;
        if (word == "blend=alpha")
            state.blend = Blend::Alpha;
        else if (word == "blend=add")
            state.blend = Blend::Additive;
        else if (word == "blend=multiply")
            state.blend = Blend::Multiply;
        else if (word == "ztest=always")
            state.depthTest = DepthTest::Always;
        else if (word == "ztest=greater")
            state.depthTest = DepthTest::Greater;
        else if (word == "zwrite=off")
            state.depthWrite = false;
        else if (word == "cull=off")
            state.cull = Cull::Off;
        else if (word == "cull=front")
            state.cull = Cull::Front;
        else
            throw std::runtime_error("The shader " + shader.name + " asks for the unknown state " + word);
    }

    // From "uniform vec2 _Wind; // = 1 0.5" it takes the word before the semicolon, _Wind, and the
    // value (1, 0.5, 0, 0), as numbers left out stay zero.
    void ReadDefault(const std::string& line) {
        constexpr std::string_view kMark = "// =";
        const std::size_t mark = line.find(kMark);
        if (mark == std::string::npos) return;
        const std::size_t end = line.find(';');
        const std::size_t start = line.rfind(' ', end) + 1;
        std::istringstream numbers(line.substr(mark + kMark.size()));
        Vec4 value(0);
        numbers >> value.x >> value.y >> value.z >> value.w;
        shader.defaults.SetVector(line.substr(start, end - start), value);
    }

    Shader& shader;
    std::set<std::string> included;
};

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, ShaderPtr, std::less<>> cache;
    // Held while the files are read too, so two threads asking for one shader cannot both build
    // it.
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(name); found != cache.end()) return found->second;

    auto shader = std::make_shared<Shader>();
    shader->name = name;
    ShaderReader(*shader).Include(shader->name + ".glsl");
    // Reached only when reading did not throw, so a shader that failed is read afresh at the next
    // request.
    return cache[shader->name] = shader;
}

}  // namespace mirelo
