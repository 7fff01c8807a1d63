#pragma once

namespace mirelo {

class Scene;
class SceneObject;
struct World;

/// The line on which alerts show. Every scene that a player stays in needs one.
void AddAlertLine(Scene& scene);

/// The clock and calendar, turning the sun.
void AddClock(World& world);

/// The bubble over whoever barks, kept on the screen.
void AddBarks(SceneObject& holder);

/// The dialogue bridge, the store's saver, the talk panel, barks and the alert line.
void AddTalk(World& world);

/// The quest tracker, as a part of the HUD.
void AddQuestTracker(World& world);

}  // namespace mirelo
