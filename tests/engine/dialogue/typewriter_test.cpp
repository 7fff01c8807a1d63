/*
 * Checks which presses only complete a text being typed and which move on. Each case starts the
 * same text again on one typewriter, waits, presses, waits and presses once more. After the first
 * press the text must stand whole, whatever that press returned.
 */
#include "engine/dialogue/ui/typewriter_effect.h"

#include "engine/ui/ui_text.h"
#include "support/scene_test.h"

namespace mirelo {
namespace {

class TypewriterTest : public SceneTest {
protected:
    // Declared before the typewriter, as members are initialised in order and the effect is added
    // to this object.
    SceneObject& root = Build([](SceneObject& root) { root.Add<UiText>(); });
    TypewriterEffect& typewriter = root.Add<TypewriterEffect>();
};

// A press meant to hurry the text must never also move on past it, unread.
TEST_F(TypewriterTest, OnlyAPressAfterTheTextStandsWholeMovesOn) {
    struct Case {
        const char* what;
        float typingSeconds;       // before the first press
        float secondPressSeconds;  // after it
        bool firstMovesOn, secondMovesOn;
    };
    const float typed = 0.5f;  // the text takes about this long
    for (const auto& [what, typing, second, firstMovesOn, secondMovesOn] : {
             // The second press differs only in its wait: 0.05 seconds after the text was
             // completed is too soon, 0.2 is enough.
             Case{"pressed while it types, then again at once", typed / 2, 0.05f, false, false},
             Case{"pressed while it types, then again after a moment", typed / 2, 0.2f, false, true},
             Case{"pressed just as it finished by itself", typed + 0.05f, 0.3f, false, true},
             Case{"pressed once it had stood whole a while", typed + 0.6f, 0.3f, true, true},
         }) {
        // The text has 20 characters, so 20 / 0.5 gives 40 a second, and a press at 0.25 seconds
        // finds about half of it typed.
        typewriter.charactersPerSecond = 20 / typed;
        typewriter.StartTyping("Twenty letters typed");
        RunSeconds(typing);
        EXPECT_EQ(typewriter.PressMovesOn(), firstMovesOn) << what;
        EXPECT_FALSE(typewriter.IsTyping()) << what;
        EXPECT_EQ(root.Require<UiText>().visibleCharacters, -1) << what;
        RunSeconds(second);
        EXPECT_EQ(typewriter.PressMovesOn(), secondMovesOn) << what;
    }
}

}  // namespace
}  // namespace mirelo
