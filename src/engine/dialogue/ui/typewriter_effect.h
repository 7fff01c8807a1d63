#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace mirelo {

class AudioSource;
struct FormattedText;

/// The text as a rich UiText reads it, its emphasis in italics. Nothing in the text itself counts as markup.
std::string ToMarkup(const FormattedText& text);

/// Types the UiText of its object letter by letter, in real time, and babbles while it does.
class TypewriterEffect : public Component {
public:
    /// Long enough that a press meant to hurry a text that has just finished by itself does not also move on.
    static constexpr float kSettleSeconds = 0.25f;
    /// A second press closer than this behind the one that showed the text whole is the same hurried press.
    static constexpr float kHardOnSeconds = 0.15f;

    float charactersPerSecond = 45;
    /// Types the text anew whenever it is shown.
    bool playOnEnable = false;
    Ref<AudioSource> audioSource;
    AudioClipPtr audioClip;
    /// When there are any, each sound is one of these.
    std::vector<AudioClipPtr> alternateAudioClips;

    void StartTyping(std::string text);
    bool IsTyping() const { return typing; }
    /// Shows the rest at once.
    void Finish();
    /// A press on the text: while it types, the press shows it whole and does no more. Once whole, whether the press
    /// moves on past it; not when it was meant to hurry it.
    bool PressMovesOn();
    /// The first clip is the main one; with none it types in silence.
    void SetVoice(std::vector<AudioClipPtr> voice);

    void OnEnable() override;
    void OnFrame() override;

private:
    void Babble();

    bool typing = false;
    std::optional<float> wholeAt;  // real seconds
    bool wholeByPress = false;
    float typed = 0;  // characters
    float nextSoundAt = 0;
};

}  // namespace mirelo
