#pragma once

namespace mirelo {

/// Tells the running `Runtime` about the game: its controls, services and scenes. Loads nothing.
void DefineGame();

/// Defines the game and asks for its first scene.
void StartGame();

}  // namespace mirelo
