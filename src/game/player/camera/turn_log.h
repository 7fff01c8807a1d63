#pragma once

#include <array>
#include <string>

#include "engine/math/math.h"

namespace mirelo {

/// For the debug log: what turned the view's yaw, told in a line a second while it turns by more than a degree, so
/// that a view that turns with no hand on it shows whether the input, another camera or the follow camera itself did.
/// A swing out and back within the second is told too, by how far it went in all.
class TurnLog {
public:
    enum class Cause {
        Mouse,
        KeysPadTouch,
        AutomaticCamera,
        TalkFraming,
        Mounting,
        HeldView,            // a shop or a cooking station holds a view of its own
        FollowCameraItself,  // its swings round walls and corners
        // Something outside the follow camera with no talk or ride on: a door brought into view, someone offered a talk
        // swung into view.
        OtherTurners,
        Cooking,   // a station or the dish framing itself in the kitchen
        Arriving,  // come out of the door or up the stairs, the view comes round to the way ahead or into the room
        Throw,     // a thrown toy or animal kept in view as it flies
    };
    static constexpr int kCauses = 11;
    static constexpr float kSeconds = 1;       // between lines
    static constexpr float kLeastDegrees = 1;  // told from

    void Add(Cause cause, float degrees);
    /// A turn of the orbit made from outside the follow camera, told by whoever made it, such as a talk's swing back
    /// after it ends: the turn others made is put down to it rather than guessed.
    void Tell(Cause cause, float degrees);
    /// The orbit's turn by others since the last frame: what was told goes to its teller, the rest to `untold`.
    void AddOthers(float degrees, Cause untold);
    /// Drops what was told, as when another camera makes the view and the orbit's own turn tells nothing.
    void ForgetTold() { told = {}; }
    /// How far the view itself turned this frame, which should match the causes' sum.
    void AddView(float degrees);
    /// The mouse's own movement this frame, in pixels, and whether the view took it.
    void AddMouse(Vec2 pixels, bool looking);
    /// Once a frame, after the view has moved: writes the line when a second is up.
    void EndFrame(float realNow);

    /// The line for what was added since the last one, or nothing while the view kept within a degree.
    std::string Line() const;

private:
    std::array<float, kCauses> turned{};
    std::array<float, kCauses> swung{};  // each way summed, so that a turn there and back counts
    std::array<float, kCauses> told{};   // since the orbit's turn was last split
    float viewTurned = 0;
    float viewSwung = 0;
    Vec2 mouseTravel{};  // pixels, each axis's movement summed whichever way
    int mouseFrames = 0;
    int lookedFrames = 0;  // of those, while the mouse turned the view
    int frames = 0;
    float since = -kInfinity;
};

}  // namespace mirelo
