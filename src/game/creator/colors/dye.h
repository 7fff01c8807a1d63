#pragma once

#include "engine/render/material.h"
#include "game/creator/colors/mirelo_gradient.h"

namespace mirelo {

class MeshRenderer;
class Renderer;
class SceneObject;

// A record as the values of the shaders "toon", "gradient" and "pattern".

void WritePlain(Material& material, Color color);
void WriteGradient(Material& material, const MireloGradient& record);
void WritePattern(Material& material, const MireloGradient& record);

/// The piece of a wearable's model that takes the wearer's colour: its slot "Cloth" or "Hair". Trimmings keep theirs.
MeshRenderer* DyedPiece(SceneObject& item);
/// The material that a piece's model came with.
MaterialPtr ModelMaterialOf(const Renderer& piece);

/// Gives the piece its own copy of a material, keeping the texture it had if asked to.
MaterialPtr Recoat(Renderer& piece, const Material& material, bool keepTexture);
/// Gives the piece a material of its own that shows the record. A hat loses its texture to a gradient or pattern.
void Dye(Renderer& piece, const MireloGradient& record, bool isHat = false);
/// A "dyed_icon" material for a wearable's picture that dyes it where its mask says, so its trimmings keep their
/// colour.
MaterialPtr MaskedIconMaterial(int itemID);

/// Keeps the hour of the day from tinting it.
void IgnoreLightColor(Material& material);

}  // namespace mirelo
