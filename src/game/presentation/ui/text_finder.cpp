/*
 * Audits the texts under its object against a text table and helps fill the gaps. The checks cover
 * inactive objects too and only log, through CheckField for plain fields and CheckPrompt for
 * labels with a localize switch. CopyFields writes into the assigned table, and AddLocalizedTexts
 * adds components to the scene objects themselves.
 */
#include "game/presentation/ui/text_finder.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/dialogue/text_table.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_text.h"
#include "game/cooking/ingredients.h"
#include "game/cooking/run/food_hint.h"
#include "game/cooking/run/food_qte.h"
#include "game/cooking/run/food_step.h"
#include "game/player/use_object.h"
#include "game/shell/hud/ui_control.h"

namespace mirelo {
namespace {

void Report(const std::string& message, const SceneObject& object) {
    LogWarning("{}  ({})", message, object.Path());
}

// Bytes from 0x80 up count as letters, so a UTF-8 word in another script passes, while "12:30"
// does not. The unsigned char matters: isalpha is undefined for negative values.
bool HasLetter(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char letter) { return std::isalpha(letter) || letter >= 0x80; });
}

/// Fields worth a translator's time: a word, not a stray letter.
bool IsField(const std::string& text) {
    return text.size() > 1;
}

}  // namespace

// The checks fall back to the global table; CopyFields does not, and stops with an error when none
// is assigned.
const TextTable& TextFinder::transTable() const {
    return m_textTable ? *m_textTable : TextTable::Global();
}

void TextFinder::CheckField(const std::string& field, const SceneObject& object) const {
    if (field.empty()) return;  // a label left blank on purpose
    if (!transTable().Has(field)) return Report("MISSING TRANSLATION FOR: " + field, object);
    if (showPass) Report("WE GOOD: " + field, object);
}

void TextFinder::CheckPrompt(const std::string& label, bool localized, const SceneObject& object) const {
    const bool known = transTable().Has(label);
    if (!localized) {
        // An unlocalized label is reported even when the table knows it; a missing translation is
        // then added to the same line.
        Report("ENABLE LOCALIZE LABEL: " + object.name + (known ? "" : " AND MISSING TRANSLATION: " + label), object);
    } else if (!known) {
        Report("MISSING TRANSLATION: " + label, object);
    } else if (showPass) {
        Report("WE GOOD: " + label, object);
    }
}

void TextFinder::CheckSteps() {
    // A hint without an override is checked under the field of its ingredient.
    for (FoodHint* hint : Owner().GetAllInChildren<FoodHint>(Inactive::Include))
        CheckField(hint->overrideName.empty() ? IngredientField(hint->ingredient) : hint->overrideName, hint->Owner());
    for (UseObject* use : Owner().GetAllInChildren<UseObject>(Inactive::Include))
        if (!use->promptLabel.empty()) CheckPrompt(use->promptLabel, use->localizeLabel, use->Owner());
}

void TextFinder::CheckText() {
    for (UiText* text : Owner().GetAllInChildren<UiText>(Inactive::Include)) {
        const auto* localized = text->Owner().Get<LocalizedText>();
        if (!localized) {
            Report("MISSING LOCALIZE COMPONENT:   " + text->Owner().name + "    " + text->text, text->Owner());
        } else {
            CheckField(localized->Field(), text->Owner());
        }
    }
}

void TextFinder::CheckControls() {
    for (UIControl* control : Owner().GetAllInChildren<UIControl>(Inactive::Include))
        if (!control->displayName.empty()) CheckField(control->displayName, control->Owner());
}

void TextFinder::CopyInstructions() {
    CopyFields<FoodStep>(&FoodStep::stepInstructions);
}

void TextFinder::AddQTEs() {
    CopyFields<FoodQTE>(&FoodQTE::progressName);
}

template <class T>
void TextFinder::CopyFields(std::string T::*words) {
    if (!m_textTable) return LogError("[TextFinder] No text table to copy the words of the cooking steps into");
    Use<Scenes>().Search(
        [this, words](SceneObject& object) {
            // Each word serves as both field and text, so "Stir" is added as "Stir" under "Stir".
            // Empty and one-byte strings are left out.
            if (auto* holder = object.Get<T>(); holder && IsField(holder->*words))
                m_textTable->Add(holder->*words, holder->*words);
            // The lambda does the copying itself, so it reports no object as found.
            return false;
        },
        Inactive::Include);
}

void TextFinder::AddLocalizedTexts(bool wordsOnly) {
    for (UiText* text : Owner().GetAllInChildren<UiText>(Inactive::Include)) {
        // Texts that already have the component are skipped, so a second run adds nothing to them.
        if (text->Owner().Get<LocalizedText>()) continue;
        // With wordsOnly, "12" is long enough but has no letter, and "A" is too short; "Go" passes
        // both tests.
        if (wordsOnly && !(IsField(text->text) && HasLetter(text->text))) continue;
        text->Owner().Add<LocalizedText>(text->text);
    }
}

void TextFinder::AddLocalize() {
    AddLocalizedTexts(false);
}

void TextFinder::AddTMP() {
    AddLocalizedTexts(true);
}

}  // namespace mirelo
