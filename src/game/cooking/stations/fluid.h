#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace mirelo {

class Camera;
class Renderer;

/// The `savePrefix` of a dish's decoration picture.
std::string DecorationPrefix(std::string_view dish);
/// Deletes every dish's decoration picture of a save slot, so that a game begun in it starts undecorated.
void ForgetDecorations(int slot);
/// Writes again the pictures whose files could not be written; false while any still cannot be.
bool WriteUnwrittenDecorations();

/// Icing on a cake: a small two-dimensional fluid that carries a picture. The player's input pushes it and drops dye
/// into it, and the picture is kept as a file for each save slot. It runs on the processor, in logic time, so the same
/// strokes always give the same picture.
class Fluid : public Component {
public:
    /// Cells or texels from `min` up to, and not including, `max`.
    struct Region {
        Vec2i min, max;

        bool Empty() const { return min.x >= max.x || min.y >= max.y; }
    };

    /// Of the picture's file name.
    std::string savePrefix;
    /// Only shows the saved picture: no simulation.
    bool loadOnStart = false;
    /// What the pointer's ray may hit: the decorated surface.
    LayerMask HitLayer = kAllLayers;
    /// Cells across the velocity grid, rounded up to a multiple of 8.
    int _resolution = 64;
    float _viscosity = 1e-11f;
    float _force = 2000;
    /// How fast the push and the dye fall off around the input point; larger is a smaller spot.
    float _exponent = 200;
    /// The undecorated picture, whose size is the picture's.
    Image _initial;
    /// Dye of ever-changing colours instead of `PourColor`.
    bool randomColor = false;
    /// Its alpha is the dye's strength: 0 pushes without dye.
    Color PourColor;
    Color PourColor1{1, 0, 0, 1};
    Color PourColor2{0, 1, 0, 1};
    Color PourColor3{0, 0, 1, 1};
    /// Foam in a round cup: the input pushes along `direction` instead of following the pointer, the flow soon settles,
    /// and the foam as a whole slides only a little way before the rim stops it.
    bool directional = false;
    Vec2 direction;
    int saveSlot = -1;
    /// Without input, all flow stops at once.
    bool freeze = true;
    /// Of each relaxation.
    int iterations = 20;
    /// Shows the picture.
    Ref<Renderer> renderer;

    /// One step. `input` is a point of the picture, from -0.5 to 0.5 across it; `buttonActive` whether the player pours
    /// or mixes now; `drag` whether the push follows the pointer's movement since the previous step.
    void fluidUpdate(Vec2 input, bool buttonActive, bool drag);
    /// The point of the picture under a point of the screen, in pixels; (1, 1), which lies off the picture, when the
    /// ray through it misses.
    Vec2 WorldToUV(Vec2 screenPoint, const Camera* activeCam) const;
    Vec2 WorldToUV(Vec2 screenPoint) const;
    /// 1 to 3 pick a preset colour, more than 3 the changing colours.
    void SetColor(int color);
    void PresetPour();
    void PresetDrawing();
    void PresetMix();
    /// The undecorated picture again; what still flows goes on flowing.
    void ResetCake();
    void FreezeIcing();

    /// False, with a warning, when the file could not be written; the picture is then kept, shown from memory and
    /// written at the next save.
    bool SaveTexture();
    /// Carries on from the saved picture, if there is one.
    void LoadTexture();
    /// Shows the saved picture, if there is one.
    bool LoadStatic();
    /// Empty when the game keeps no files.
    std::string PicturePath() const;

    const Image& Picture() const { return picture; }

    void OnCreate() override;

private:
    Vec2 Push(Vec2 input, bool drag) const;
    /// How far the spot of push and dye reaches, in the picture's height.
    float Reach() const;
    Region MovingCells() const;
    void AdvectVelocity(float seconds);
    void Diffuse(float seconds);
    void AddForce(Vec2 input, Vec2 push);
    void Project();
    void StopAtRim(float seconds);
    void AdvectColor(float seconds, Vec2 input, const Region& moving, const Region& dyed);
    Color Dye() const;
    Vec2 SpotOffset(Vec2 uv, Vec2 input) const;
    void ShowPicture(const Region& changed);
    void SetColorField(const Image& image);
    void ShowOnRenderer(TexturePtr texture) const;

    Vec2i grid;
    Vec2i size;                                              ///< of the picture
    std::vector<Vec2> velocity, velocityNext, velocityBase;  ///< cells a second
    std::vector<float> pressure, pressureNext, divergence;
    std::vector<Vec4> color, colorNext;
    Image picture;
    TexturePtr texture;
    Vec2 _previousInput{0, 0};
    /// How far the foam has drifted from where it lay, in pictures.
    Vec2 slide{0};
    bool still = true;  ///< nothing flows
};

}  // namespace mirelo
