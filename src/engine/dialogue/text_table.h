#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mirelo {

/// Language codes in the order of a text file's columns. English, the first, is the fallback.
inline constexpr std::array<std::string_view, 10> kLanguages = {"en", "zh", "zh_trad", "ja", "de",
                                                                "pt", "it", "fr",      "ko", "es"};

/// Texts by field name and language. A text file has one field to a line, with no translations or with all nine:
///
///     # field [= English] | zh | zh_trad | ja | de | pt | it | fr | ko | es
///     Back | 返回 | 返回 | もどる | Zurück | Voltar | Indietro | Retour | 뒤로 | Atrás
///     Cookie Description = Still warm.\nStill yours.
///
/// Without "= English" the field's name is its English text. Several files may give one field: the first text wins,
/// and a later one that differs, in English too, is reported.
class TextTable {
public:
    /// Every .txt file of assets/texts/, merged.
    static const TextTable& Global();

    /// Adds the fields of one file. A faulty line is skipped and reported in Problems().
    void Merge(std::string_view source, std::string_view fileName);

    /// Falls back to English, and for an unknown field to its name.
    std::string Get(std::string_view field, std::string_view language) const;
    bool Has(std::string_view field) const { return fields.contains(field); }
    /// Whether the field has its own text in the language, rather than falling back to English.
    bool Has(std::string_view field, std::string_view language) const;
    /// A new field with only its English text. A field that is there already keeps its texts.
    void Add(std::string field, std::string english);
    const std::vector<std::string>& Problems() const { return problems; }
    /// Each field's English text beside its own text in the language, for the fields that have one.
    std::vector<std::pair<std::string, std::string>> Translations(std::string_view language) const;

private:
    std::map<std::string, std::array<std::string, kLanguages.size()>, std::less<>> fields;
    std::vector<std::string> problems;
};

}  // namespace mirelo
