#pragma once

#include <vector>

#include "engine/animation/pose_modifier.h"

namespace mirelo {

class Collider;
class ConfigurableJoint;
class Rigidbody;

enum class MuscleGroup { Hips, Spine, Head, Arm, Hand, Leg, Foot, Tail, Prop };

enum class BodyPart {
    Head,
    Spine,
    UpperArmR,
    UpperArmL,
    ForeArmR,
    ForeArmL,
    HandR,
    HandL,
    Hips,
    ThighR,
    ThighL,
    CalfR,
    CalfL,
    FootR,
    FootL,
    Tail,
};

/// How closely a muscle keeps to the animation, each from 0 to 1.
struct MuscleWeights {
    float mapping = 1;  ///< How much of the simulated pose the bone shows.
    float pin = 1;      ///< The pull to the animated place, as if by a string.
    float muscle = 1;   ///< The joint's own effort to take the animated angle.
    float damper = 1;
};

/// A bone's stand-in in the simulation, as the rig describes it.
struct MuscleShape {
    Ref<SceneObject> bone;
    int parent = -1;  ///< An earlier muscle; only the first has none.
    BodyPart part = BodyPart::Hips;
    MuscleGroup group = MuscleGroup::Hips;
    Vec3 tip;  ///< The far end, in the bone's space.
    float radius = 0.05f;
    float mass = 1;
    Vec3 limits{90, 45, 45};  ///< Degrees either way from the bone's unturned rest.
};

struct Muscle : MuscleShape {
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Ref<Rigidbody> body;
    Ref<Collider> collider;
    Ref<ConfigurableJoint> joint;  ///< None on the first muscle.
    MuscleWeights weights;

    // All in the character's space, unscaled.
    Pose animated, lastAnimated;  ///< In the last two frames.
    Pose target, lastTarget;      ///< The same, at the last two physics steps.
    Pose previous, current;       ///< As simulated.
    Pose shown;
    Vec3 carriedVelocity;  ///< In the world: how fast the character's own motion takes this muscle along.
};

/// A jointed body that follows a character's animation as firmly or as limply as each muscle's weights say, and lends
/// the bones its pose. Put it on a child of the character and switch that object on and off.
///
/// The muscles travel with the character and feel only a share of its acceleration, so a carried one swings without
/// being left behind. Only rotations reach the bones below the first, so nothing can stretch.
class Ragdoll : public PoseModifier {
public:
    /// Before the hooks that push muscles about.
    static constexpr int kPriority = -10;

    enum class Mode { Active, Kinematic, Disabled };

    Ragdoll() : PoseModifier(Stage::Ragdoll) {}

    Ref<SceneObject> character;
    std::vector<MuscleShape> shapes;
    Mode mode = Mode::Active;
    bool angularLimits = true;
    /// The share of the character's acceleration that the muscles feel.
    float inertia = 0.55f;

    /// Makes the bodies first, if that has not happened yet.
    std::vector<Muscle>& Muscles();
    void SetInternalCollisions(bool on);
    /// Puts every muscle at rest where the animation has its bone.
    void SnapToPose();
    /// Moves and turns the character, on the level, to where its first muscle has strayed. The muscles stay put.
    void BringCharacterUnderHips();

    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    void Modify() override;
    void BuildMuscle(const MuscleShape& shape);
    void ReadTargets();
    void CollectStep();
    void Carry(Muscle& muscle, const Muscle::Pose& to, float seconds);
    void Pin(Muscle& muscle, float seconds);
    void Flex(Muscle& muscle);
    void Map(Muscle& muscle);
    Muscle::Pose CharacterPose() const;

    std::vector<Muscle> muscles;
    /// Holds the bodies, outside the character so that moving it does not drag them.
    Ref<SceneObject> holder;
    Muscle::Pose frame;  ///< The character's pose at the last step.
    float scale = 1;
    bool internalCollisions = true;
    bool snapped = false;
    bool stepped = false;
    bool justSnapped = false;
};

}  // namespace mirelo
