#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "game/player/camera/view_angles.h"

namespace mirelo {

class my_Cam;

/// Swings the view round when a conversation starts, to where the speaker's face shows past the player's head.
class TalkFraming : public Component {
public:
    /// Degrees the view looks down on the two at the lowest it frames them, about their eye level.
    static constexpr float kEyeLevelPitch = 8;
    /// How near the lens comes for a talk, zoomed out further: near enough that the two fill the picture as a pair,
    /// and that the lens sees them a little apart, which lets both faces turn to it at once; far enough for both heads
    /// and the room round them. Metres.
    static constexpr float kTalkMetres = 3;
    /// How far her face may turn off the way to the lens, first looked for: in profile or just past, as further round
    /// the lens sees the back of her head. Degrees.
    static constexpr float kHerFaceDegrees = 100;
    Ref<my_Cam> cam;
    LayerMask obstacles = 0;
    LayerMask walls = 0;     ///< what stops only the camera, such as an awning: it measures the room behind her too
    LayerMask crowding = 0;  ///< what crowds the picture from right by the lens, such as a counter or an awning
    LayerMask posts = 0;     ///< what seems to grow out of a head that it stands right behind, such as a lamp post
    LayerMask people = 0;    ///< who may stand in the way of a face, though the camera passes them
    float seconds = 0.9f;
    float headRadius = 0.4f;  ///< metres round the player's head, hair and all, that hide what is behind it
    /// Whether the talk's own panels cover a point of a picture of the given size, in shares of it from the lower left:
    /// a face there would be hidden by the box or the choices.
    std::function<bool(Vec2 share, Vec2 pictureSize)> panelsCover;

    /// Frames a talk as it begins; while she is still turning the view, as when she turned to the speaker herself,
    /// once she has let it be.
    void Frame(const SceneObject& speaker);

    void OnFrame() override;
    /// Gives a held view, as in a shop, back to whoever holds it, and swings the view back to where it was before the
    /// talk turned it, unless she turned it herself meanwhile.
    void Release();
    /// What a view must keep clear besides the two faces: `Tidy`, the lens, the foreground and the line past either
    /// head; `Lens`, only what is right by the lens; both with the faces turned to the lens; `Faces`, nothing more.
    enum class Care { Tidy, Lens, Faces };
    /// Whether a view at this yaw and pitch, as close as the walls behind push it, shows the speaker's face past the
    /// player's head and the player's head itself, leaves the camera at least `leastMetres` off her and keeps clear
    /// what `care` asks.
    bool Shows(const SceneObject& speaker, float yaw, float pitch, float leastMetres, Care care) const;

private:
    /// Whether a view showing both faces was found and swung to.
    bool FrameNow(const SceneObject& speaker);
    /// Whether a view with both faces turned to the lens was found, from about eye level up; failing that, one that
    /// shows both heads.
    bool FrameFaceToFace(const SceneObject& speaker);
    bool FrameNearEyeLevel(const SceneObject& speaker);
    /// As far as `herFaceMost` lets her face turn, and as `mindPanels` asks.
    bool FrameFaceToFaceNow(const SceneObject& speaker);
    bool FrameHeads(const SceneObject& speaker);
    /// As `facesNotAway` and `mindPanels` ask.
    bool FrameHeadsNow(const SceneObject& speaker);
    /// Frames the talk put off by her turn once it is over; one that goes on keeps the view hers.
    void FrameOnceStill();
    bool StillLooking() const;
    /// Puts off the framing until a turn of hers begun as the talk did is over.
    void WaitOnTurnJustAfterStart();
    /// Frames the talk again where the speaker or she has stepped on and the view no longer shows the face.
    void FrameAgainOnceMoved();
    /// Keeps where the two stood as the talk was framed, to tell when either has stepped on.
    void Remember(const SceneObject& speaker);
    /// What a framing is looked for with: the pitch, the least room behind her, the care and the longest swing there.
    struct Search {
        float pitch = 0;  // degrees
        float leastMetres = 0;
        Care care = Care::Tidy;
        float mostTurn = 0;  // degrees
        float zoom = 0;      // metres
    };
    /// The pitches and zooms a talk is looked for at, the lowest and nearest first.
    std::vector<float> Pitches() const;
    std::vector<float> Zooms() const;
    /// Swings round to the first angle that shows both faces as the search asks, if any.
    bool TurnTo(const SceneObject& speaker, Search search);
    /// Starts the swing by so many degrees of yaw, to the given pitch and zoom; or, in a held view, puts the talk's
    /// view there.
    void SwingBy(float turn, float pitch, float zoom);
    bool LensClear(Vec3 eye) const;
    /// Whether, from the lens there, the speaker's face shows from the front or three-quarters and the player's at
    /// least in profile.
    bool FacesTurnedTo(Vec3 eye, Vec3 head, Vec3 face, Vec3 speakerFacing) const;
    /// Neither face turned so far off the lens that it reads as turned away.
    static bool FacesNotAway(Vec3 eye, Vec3 head, Vec3 face, Vec3 speakerFacing);
    /// Degrees her face, turned to the speaker's, looks off the way to the lens, on the ground.
    static float HerFaceOff(Vec3 eye, Vec3 head, Vec3 face);
    /// Which way the speaker's face will look while they talk, on the ground.
    static Vec3 SpeakerFacing(const SceneObject& speaker, Vec3 head, Vec3 face);
    bool Tidy(float yaw, float pitch, Vec3 eye, Vec3 head, Vec3 face) const;
    bool PostBehind(Vec3 eye, Vec3 head) const;
    bool Seen(Vec3 eye, Vec3 point, const SceneObject& speaker) const;
    bool BystanderDrawnBetween(Vec3 eye, Vec3 point, const SceneObject& speaker) const;
    /// Who may stand in the way of a face, as a view is looked for.
    LayerMask Bystanders() const;
    /// Where the picture taken from there shows a point stands clear of the talk's panels and within the picture.
    bool ClearOfPanels(Quat view, Vec3 eye, Vec3 point) const;
    /// The point that the view orbits in the talk, before the camera's offset.
    Vec3 Orbited(const SceneObject& speaker) const;
    /// The villager whose part, such as the trigger talked to, the speaker is.
    static const SceneObject& BodyOf(const SceneObject& speaker);
    Vec3 FaceOf(const SceneObject& speaker) const;
    float Pitch() const;
    /// How far off her the lens looks at the two: as the search tries, or as the talk set it.
    float TalkDistance() const;
    /// Neither she nor the view is being moved.
    bool LetBe() const;
    /// She is turning the view herself.
    bool LookingAround() const;
    /// Turns and tilts the view by so many degrees, eased, over `length` seconds.
    Routine Swing(float turn, float tilt, float length);
    /// Puts back a view that turned while a talk was on but for a swing of its own or her turning it.
    void HoldTalkView();
    Vec2 Yaws() const;

    float swungUntil = 0;            // game seconds: when the last swing ends
    float lookedAt = -kInfinity;     // game seconds: when she last turned the view herself
    Ref<const SceneObject> toFrame;  // the speaker of a talk whose framing waits on her turn
    float toFrameSince = 0;          // game seconds
    Ref<const SceneObject> framed;   // the speaker of the talk on now, as last framed
    float framedAt = 0;              // game seconds
    float talkBegan = 0;             // game seconds
    Vec3 speakerWhere, playerWhere;  // where the two stood then
    RoutineHandle swing;
    std::optional<ViewAngles> viewBefore;  // the view the talk swung away from, to give back when it ends
    std::optional<float> zoomBefore;       // metres: her zoom before the talk brought the lens in
    int putWhenFramed = 0;                 // the camera's count of views put afresh, as the talk was last framed
    float talkZoom = 0;                    // metres: the zoom the talk set
    std::optional<float> tryZoom;          // metres: the zoom a framing is being tried at
    /// The yaws of the follow and the automatic camera, in degrees, that a talk on now keeps.
    std::optional<Vec2> heldYaws;
    /// Off only where no view keeps both faces clear of the panels, so that one showing them at all is taken.
    bool mindPanels = true;
    float herFaceMost = kHerFaceDegrees;  ///< degrees her face may turn off the way to the lens
    bool facesNotAway = false;            ///< a view of only the two heads keeps the faces from turning away
    /// Off while a view already set is looked at: a passer-by walking through it is let pass.
    bool mindBystanders = true;
    float steepest = kInfinity;  ///< degrees: the steepest pitch a framing is looked for at
    float pairShare = 0;         ///< of the way from her to the speaker, the point that the view centres on
};

}  // namespace mirelo
