#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace mirelo {

class Animator;
class BlendShapeAnimator;
class FullBodyIK;
class InteractionSystem;
class LookAt;
class ShoulderRotator;
class SimpleAnim;
struct AnimStyles;

/// The first blend shapes of every human model shape the body; the rest are expressions.
inline constexpr int kHumanBodyShapes = 6;
/// From the soles to the crown, as the body's colliders take it.
inline constexpr float kHumanHeight = 1.4f;
/// The height of the feet's bones while they stand on the ground.
inline constexpr float kHumanAnkleHeight = 0.07f;
/// "SitDown" sits on a seat this high, right above the root. "LieDownL" and "LieDownR" lie at the root's own height,
/// head to the back.
inline constexpr float kHumanSeatHeight = 0.42f;

/// What a person is made of: models on the one human skeleton.
struct HumanLook {
    /// Has the bones. A townsperson is whole in this one model, with nothing `worn`.
    std::string body = "human/body";
    std::vector<std::string> worn = {"human/face",  "human/hair_twintails", "human/blouse",
                                     "human/skirt", "human/socks",          "human/shoes"};
};

/// For a person whose face is painted and whose clothes are items.
inline const HumanLook kBareLook{"human/body", {}};

/// All that `AddHuman` reads for the look: its models and the motions.
std::vector<std::string> HumanModels(const HumanLook& look);

/// A built person, 1.45 m tall, for the caller to wire up.
struct Human {
    SceneObject& model;  // a child of the root; the bones are below it
    SceneObject& head;   // the bone, at the chin; the top of the hair is 0.42 m above it
    SceneObject& leftHand;
    SceneObject& rightHand;
    SceneObject& leftFoot;
    SceneObject& rightFoot;
    Animator& animator;
    SimpleAnim& anim;
    LookAt& lookAt;
    FullBodyIK& ik;
    InteractionSystem& interactions;
    ShoulderRotator& shoulders;
    /// Expressions: Default, Happy, Smile, Talk, Sad, Angry, Surprised, Wink, Sleep.
    BlendShapeAnimator* face;
};

/// Makes `root` a dressed, animated person; the components go on `root`. A bare one also gets a `BlendShapeSync`.
///
/// Parameters: "Vertical" (0.5 walks at 1 m/s, 1 runs at 2.3, 2 sprints at 3.6), "Horizontal" (radians left to turn),
/// "Grounded", "Swim", "Glide", "JumpHeight", "JumpLeg", "LoopAction", "IdleSpeed", "ActionSpeed", "Carry". The states
/// are listed in human_controller.cpp.
Human AddHuman(SceneObject& root, const HumanLook& look = {});

/// Puts another human model on the person's skeleton, and returns its object.
SceneObject& Wear(SceneObject& humanModel, const std::string& model);

/// The three idle and three run styles, the default first.
AnimStyles HumanStyles();

}  // namespace mirelo
