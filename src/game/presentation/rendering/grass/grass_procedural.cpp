#include "game/presentation/rendering/grass/grass_procedural.h"

#include "engine/render/graphics.h"
#include "engine/render/meshes/terrain.h"

namespace mirelo {
namespace {

constexpr int kGroupSide = 8;
constexpr int kFloatsPerTri = sizeof(GrassProcedural::Tri) / sizeof(float);

}  // namespace

void GrassProcedural::ComputeMesh() {
    Material kernel(compute);
    kernel.SetInt("size", size);
    kernel.SetInt("Layers", Layers);
    kernel.SetInt("minLayers", minimumLayers);
    kernel.SetFloat("layerFade", layerFade);
    kernel.SetVector("Extent", Extent);
    const std::vector<float> tris =
        Use<Graphics>().Gather(kernel, Vec2i(size / kGroupSide), size * size * Layers * 2 * kFloatsPerTri);
    triangleCount = tris.size() / kFloatsPerTri;
    buffer = Texture::FromFloats({kFloatsPerTri, triangleCount}, tris);
}

void GrassProcedural::UpdateMaterial() {
    material = mat->Clone();
    const std::pair<PropertyId, float> numbers[] = {{"_size", size},
                                                    {"_layerSpacing", layerSpacing},
                                                    {"_PatternScale", PatternScale},
                                                    {"_Intensity", GrassPatternIntensity},
                                                    {"_Occlusion", Occlusion},
                                                    {"_windScale", WindScale},
                                                    {"_windSpeed", WindSpeed},
                                                    {"_windIntensity", WindIntensity},
                                                    {"_texFade1", TextureFade1},
                                                    {"_texFade2", TextureFade2}};
    for (const auto& [name, value] : numbers) material->SetFloat(name, value);
    material->SetVector("targetPos", targetPos);
    material->SetVector("Extent", Extent);
    material->SetVector("hmScale", hmScale);
    material->SetVector("terrainSize", terrain->Data().size);
    material->SetMatrix("_LocalToWorld", Owner().WorldMatrix());
    material->SetMatrix("_WorldToLocal", glm::inverse(Owner().WorldMatrix()));
    material->SetColor("_Color", GrassColor);
    material->SetTexture("_TerrainHeightmapTexture", terrain->HeightTexture());
    material->SetTexture("_TerrainSplatMap", terrain->LayerTexture(0));
    material->SetTexture("_GrassPattern", GrassPattern);
    material->SetTexture("_WindTexture", WindTexture);
    material->SetTexture("tris", buffer);
}

}  // namespace mirelo
