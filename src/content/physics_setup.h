#pragma once

namespace mirelo {

/// Tells physics which of the game's layers meet, and lets particles hit colliders.
void SetUpPhysics();

}  // namespace mirelo
