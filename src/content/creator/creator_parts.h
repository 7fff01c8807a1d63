#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/script/data.h"
#include "game/creator/panels/char_creator_face.h"

// What the builders of the creator share.
namespace mirelo {

class BodyEditor;
class CC_Body;
class CC_Main;
class CharCreatorMain;
class NameTag;
class UiButton;
class UIControl;
class UiRect;

inline Data Looks() {
    return Data::Load("creator/looks.lua");
}

/// Only the key or pad button of an action.
UIControl& AddGlyph(SceneObject& parent, const char* action);

inline constexpr float kCaptionedHeight = 104;
/// Puts a button's label below its icon, so that many fit in a row.
void StackCaption(UiButton& button, float width);
/// A tag naming the picture-only button under the cursor; the last child of `over`, so drawn above the rest of it.
NameTag& AddNameTag(SceneObject& over, std::string name);

/// A garden with its own camera and sun, far from the world.
struct PreviewStage {
    SceneObject& root;
    SceneObject& figure;
    /// Moving it says where the figure is to appear, as seen from the camera.
    SceneObject& framing;
};

/// The figure is kept in the middle of `area`.
PreviewStage AddPreviewStage(Scene& scene, UiRect& area);

/// The face's slots and their choices, as a new player starts.
std::vector<FaceSlot> ReadFaceSlots();

/// The body, face and hair panels, on a canvas that is switched off.
void AddPanels(CharCreatorMain& hub, const PreviewStage& stage);
void ConnectBodies(BodyEditor& editor, CharCreatorMain& hub, SceneObject& figure);

// The tabs' pages.

CC_Body& AddBodyTab(SceneObject& page, CC_Main& main);
void AddFaceTab(SceneObject& page, CC_Main& main);
void AddHairTab(SceneObject& page, CC_Main& main);

}  // namespace mirelo
