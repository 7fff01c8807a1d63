#pragma once

namespace mirelo {

class SceneObject;

/// The card that names where the signpost's arms lead, from assets/world/signpost.lua, to a player beside it.
void AddSignpostCard(SceneObject& post);

}  // namespace mirelo
