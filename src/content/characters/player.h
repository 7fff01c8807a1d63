#pragma once

#include "engine/scene/scene_object.h"
#include "game/presentation/ui/ui_follow_transform.h"

namespace mirelo {

class char_controller;
class MagicPoofer;
class PushObject;
class my_Cam;
struct World;

/// The player at the café's door, its cameras on the main camera, its prompts and the poofer.
void AddPlayer(World& world);

/// Makes `root` the player, with nothing on screen and no camera.
char_controller& AddPlayerBody(SceneObject& root);
/// Lets a person swing doors open by walking at them.
PushObject& AddDoorPusher(SceneObject& root);
/// Puts the follow camera and the automatic one on a camera's object, behind the player.
my_Cam& AddPlayerCameras(SceneObject& camera, SceneObject& player);
/// Her whole figure, hair and all, for what is drawn over the world and must never cover her.
UIFollowTransform::Body PlayerFigure(const char_controller& player);
/// A poofer with its puff and sound. Only the hub's is the main one.
MagicPoofer& AddPoofer(SceneObject& object);

}  // namespace mirelo
