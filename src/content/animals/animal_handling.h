#pragma once

namespace mirelo {

class char_controller;
class Scene;

/// Lets the player carry, wear, pet and ride animals.
void AddAnimalHandling(char_controller& player);
/// The ring of teams, and the offer to ride.
void AddAnimalScreens(Scene& scene, char_controller& player);

}  // namespace mirelo
