#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class Animator;
struct Clip;

/// One clip swap, such as an idle or run style.
struct AnimOverride {
    /// The controller's clip to replace; empty swaps nothing.
    std::string oldClip{};
    std::shared_ptr<const Clip> newClip{};
    /// When above 0, becomes the animator's "IdleSpeed".
    float speed = 0;
};

/// The idle and run styles that a player can choose from.
struct AnimStyles {
    std::vector<AnimOverride> idles;
    std::vector<AnimOverride> runs;
};

/// Plays the named states of the animator beside it, and swaps in the player's idle and run styles.
class SimpleAnim : public Component {
public:
    bool loop = false;
    /// Played on the first frame.
    std::string stateName;
    /// The animator keeps its state while the object is inactive.
    bool saveAnimState = false;
    bool applyOnEnable = false;
    Ref<Animator> m_Animator;
    int playerIdle = 0;
    int playerRun = 0;
    /// The idle swap, then the run swap.
    std::vector<AnimOverride> overrides;

    void PlayState(std::string_view name, bool looping);
    void PlayState() { PlayState(stateName, loop); }
    void PlayOnce(std::string_view name) { PlayState(name, false); }
    void PlayLoop(std::string_view name) { PlayState(name, true); }
    /// Lets a looping state leave by its own transitions.
    void StopLoop();
    void PlaySequence(std::string anim1, std::string anim2);
    /// Seconds, of the first layer's current state.
    float GetAnimationLength();

    void SetIdle(AnimOverride newOverride, int index);
    void SetRun(AnimOverride newOverride, int index);
    void ApplyOverrides();
    /// One swap that is not recorded in `overrides`.
    void ChangeClip(std::string_view oldClip, std::shared_ptr<const Clip> newClip, float speed);
    /// Restores saved styles. An index outside its list is an error that ends the operation.
    void Load(int idle, int run, const AnimStyles& styles);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    Animator& Driven();
    void SetStyle(std::size_t slot, AnimOverride style);
    Routine PlayInTurn(std::string first, std::string second);
};

}  // namespace mirelo
