#pragma once

#include <string>

#include "engine/scene/component.h"

namespace mirelo {

class SceneObject;
class TextTable;

/// A development tool for the root of a screen or a recipe: lists in the log the texts below it that the text tables
/// lack, and fills in what translators need. The game never calls it.
class TextFinder : public Component {
public:
    /// Cooking hints by their field, and usable objects by their prompt.
    void CheckSteps();
    /// Every text: that it has a `LocalizedText`, and that its field is in the table.
    void CheckText();
    /// The names of the on-screen controls.
    void CheckControls();
    /// The instructions of every cooking step of the loaded scenes become fields, in English.
    void CopyInstructions();
    /// The same for the progress names of the quick-time events.
    void AddQTEs();
    /// Gives every text without one a `LocalizedText` on its own words.
    void AddLocalize();
    /// The same, but only for texts with a word in them.
    void AddTMP();

    /// Also logs what is fine.
    bool showPass = false;
    /// The table checked and extended; without one the shared tables are checked, and none is extended.
    TextTable* m_textTable = nullptr;

private:
    const TextTable& transTable() const;
    /// Logs a missing field, or with `showPass` a present one; with the object, to find it by.
    void CheckField(const std::string& field, const SceneObject& object) const;
    void CheckPrompt(const std::string& label, bool localized, const SceneObject& object) const;
    /// Those words of every `T` of the loaded scenes become fields, in English.
    template <class T>
    void CopyFields(std::string T::*words);
    void AddLocalizedTexts(bool wordsOnly);
};

}  // namespace mirelo
