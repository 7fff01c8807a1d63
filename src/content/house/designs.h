#pragma once

namespace mirelo {

class CafeWallpaper;
class ColorPickerUI;
struct World;

/// Papers the café's walls and floors, and gives the pattern designer tabs for the two. Returns the wall's design.
CafeWallpaper& AddDesigns(World& world, ColorPickerUI* picker);

}  // namespace mirelo
