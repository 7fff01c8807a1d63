/*
 * Reveals a label's text by raising its visible character count in real time. StartTyping resets
 * the state and OnFrame counts on from there, with a sound every few characters. Reaching the end
 * and a hurried press both go through Finish, which records when the text became whole so that
 * PressMovesOn can judge the next press.
 */
#include "engine/dialogue/ui/typewriter_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/dialogue/dialogue_scripts.h"
#include "engine/math/random.h"
#include "engine/ui/ui_text.h"

namespace mirelo {
namespace {

constexpr float kCharactersPerSound = 4;

}  // namespace

std::string ToMarkup(const FormattedText& text) {
    std::string markup;
    for (const FormattedText::Run& run : text.runs) {
        if (run.emphasis) markup += "<i>";
        // An empty pair of tags after a bracket keeps it from opening one.
        for (const char letter : run.text) markup += letter == '<' ? "<<i></i>" : std::string(1, letter);
        if (run.emphasis) markup += "</i>";
    }
    return markup;
}

void TypewriterEffect::StartTyping(std::string text) {
    UiText& label = Owner().Require<UiText>();
    label.text = std::move(text);
    label.visibleCharacters = 0;
    typed = nextSoundAt = 0;
    typing = true;
    wholeAt.reset();
    wholeByPress = false;
}

void TypewriterEffect::Finish() {
    // The time is taken only while typing, so a later call cannot start the wait in PressMovesOn
    // over again.
    if (typing) wholeAt = Time::RealNow();
    typing = false;
    Owner().Require<UiText>().visibleCharacters = -1;
}

bool TypewriterEffect::PressMovesOn() {
    if (typing) {
        Finish();
        wholeByPress = true;
        return false;
    }
    return !wholeAt || Time::RealNow() - *wholeAt >= (wholeByPress ? kHardOnSeconds : kSettleSeconds);
}

void TypewriterEffect::SetVoice(std::vector<AudioClipPtr> voice) {
    audioClip = voice.empty() ? nullptr : voice.front();
    if (audioSource) audioSource->clip = audioClip;
    alternateAudioClips = std::move(voice);
}

void TypewriterEffect::OnEnable() {
    if (playOnEnable) StartTyping(Owner().Require<UiText>().text);
}

void TypewriterEffect::OnFrame() {
    if (!typing) return;
    UiText& label = Owner().Require<UiText>();
    typed += charactersPerSecond * Time::RealDelta();
    label.visibleCharacters = static_cast<int>(typed);
    // An empty text ends here on its first frame. The frame that completes a text returns before
    // it can babble.
    if (label.visibleCharacters >= label.CharacterCount()) return Finish();
    if (typed >= nextSoundAt) Babble();
}

void TypewriterEffect::Babble() {
    // Counts on from typed, so a slow frame that skips several marks still makes one sound:
    // reaching 10 puts the next at 14.
    nextSoundAt = typed + kCharactersPerSound;
    if (!audioSource) return;
    const auto& others = alternateAudioClips;
    audioSource->PlayOneShot(others.empty() ? audioClip : others[Rng().Index(others.size())]);
}

}  // namespace mirelo
