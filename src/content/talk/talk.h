#pragma once

#include "engine/math/math.h"

namespace mirelo {

class Scene;
class SceneObject;
struct World;

/// The column of notices at the top of the screen, in the order they stand: alerts, the new day, the autosave.
inline constexpr const char* kNoticesName = "Notices";
inline constexpr float kNoticesBelowTop = 150;  // canvas units, below the clock's corner and the buttons

/// The line on which alerts show, at the head of the notices. Every scene that a player stays in needs one.
void AddAlertLine(Scene& scene);
/// Narrows the notices while a part at the side, such as the quest cards, reaches down beside them.
void KeepNoticesClearOf(const Scene& scene, const SceneObject& part);

/// The clock and calendar, turning the sun.
void AddClock(World& world);

/// The bubble over whoever barks, kept on the screen.
void AddBarks(SceneObject& holder);

/// Whether the talk's box, its choices or the prompts below them cover this point of a picture of that size, given
/// in shares of it from the lower left corner.
bool TalkPanelsCover(Vec2 share, Vec2 pictureSize);

/// The dialogue bridge, the store's saver, the talk panel, barks and the alert line.
void AddTalk(World& world);

/// The quest tracker, as a part of the HUD.
void AddQuestTracker(World& world);

}  // namespace mirelo
