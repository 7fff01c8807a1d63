#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "game/creator/colors/mirelo_gradient.h"
#include "game/player/camera/view_angles.h"

namespace mirelo {

class ClothesManager;
class ColorPickerUI;
class IndoorView;
class UiButton;
class UiRect;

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
    /// Before the camera follows.
    void OnFrame() override;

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

    /// The lowest storey of the rooms it papers, the rise to each one above it, and how many there are. While it is
    /// open, the view looks from inside the storey that the followed point is on at what it papers there: square on
    /// at the wall most ahead of the view, or down at the floor round that point.
    Bounds lowestStorey;
    float storeyRise = 0;  // metres
    int storeys = 1;
    /// What covers the picture while it is open: it frames what it papers in the rest, left of the panel and below
    /// the tabs.
    Ref<UiRect> panel;
    Ref<UiRect> tabsBox;
    /// Which lets the view look at a wall from inside the room, rather than in from above.
    Ref<IndoorView> indoors;

private:
    GradientPtr& Record() const;
    void UpdateMats() const;
    void SwitchTo(bool wall);
    void ShowTabs() const;
    void TakeView();
    void GiveViewBack();
    /// What of it the view shows, about `near`.
    Bounds PaperedNear(Vec3 near) const;

    /// Out through the wall that the view looks at.
    Vec3 facing = kForward;
    /// The view as it was before it opened, given back as it closes.
    std::optional<ViewAngles> viewBefore;
    Vec3 offsetBefore;
};

}  // namespace mirelo
