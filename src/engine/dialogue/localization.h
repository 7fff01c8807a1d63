#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/dialogue/text_table.h"
#include "engine/scene/runtime.h"

namespace mirelo {

/// The language that the player reads.
class Localization : public Service {
public:
    /// Raised after the language has changed; labels look their texts up again.
    Event<> OnLanguageChanged;

    /// One of kLanguages.
    const std::string& Language() const { return language; }
    /// Any other code than those of kLanguages means English.
    void SetLanguage(std::string_view code);

private:
    std::string language{kLanguages[0]};
};

/// Joins two words that a line must not be broken between, such as a number and its unit, or "7:00" and "PM".
inline constexpr const char* kNoBreakSpace = "\u00a0";

/// The text of a field in the current language; else its English text; else the field's name.
std::string Translate(std::string_view field);
/// The same, with its "{name}" replaced by `name`, so that each language puts the name where its words want it.
std::string TranslateNamed(std::string_view field, std::string_view name);
/// The same, with its `mark`, such as "{when}", replaced by `value`.
std::string TranslateFilled(std::string_view field, std::string_view mark, std::string_view value);
/// The same, with its "{count}" replaced by the number, so that each language puts it where its words want it. The
/// number keeps to the words beside it, which tell what it counts.
std::string TranslateCounted(std::string_view field, int count);

}  // namespace mirelo
