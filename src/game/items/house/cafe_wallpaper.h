#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"

namespace mirelo {

class ClothesManager;
class ColorPickerUI;
class UiButton;

/// Puts a design on the café's walls, or on its floors, and opens the pattern designer for it. The wall's instance
/// knows the floor's, and switches between the two.
class CafeWallpaper : public Component {
public:
    static void UpdateMat(Material& material, const MireloGradient& design);
    void SetDesign(GradientPtr design);
    /// Takes the design that the clothes manager keeps.
    void LoadDesign();

    /// On the wall's instance it opens whichever side was opened last.
    void OpenDesign();
    void CloseDesign();
    void SaveChanges();

    // On the wall's instance

    void OpenWallpaper() { SwitchTo(true); }
    void OpenFloor() { SwitchTo(false); }
    void SwapFloorWall() { SwitchTo(!open); }
    /// Closes whichever side is open, with its motif grid.
    void CloseDesigner();
    bool DesignerShown() const { return open || floorDesign->open; }
    bool PickerShown() const;
    /// Makes `target` the upward neighbour of the designer's first buttons.
    void SetNav(UiButton& target) const;

    void OnFirstFrame() override { LoadDesign(); }

    Ref<ColorPickerUI> colorPicker;
    Ref<ClothesManager> clothes;
    MaterialPtr matCut;
    MaterialPtr matUncut;
    GradientPtr designParams;
    bool floor = false;
    bool open = false;

    Ref<CafeWallpaper> floorDesign;
    Ref<SceneObject> tabs;  ///< shown while either side is open
    Ref<UiButton> wallpaperButton;
    Ref<UiButton> floorButton;
    Color openTabColor{0.5f, 0.5f, 0.5f};
    bool lastOpen = true;  ///< the wall was opened last

private:
    GradientPtr& Record() const;
    void UpdateMats() const;
    void SwitchTo(bool wall);
    void ShowTabs() const;
};

}  // namespace mirelo
