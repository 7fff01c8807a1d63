#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/dialogue/text_table.h"

namespace mirelo {

/// Reads texts, as one language shows them, back into the English that they were written from, so that what looks for
/// an English text finds it whatever language the game speaks.
class TextReader {
public:
    TextReader(const TextTable& table, std::string_view language);

    /// The English texts that `shown` may stand for: a field's text with its {...} filled in by what stands there,
    /// itself read back where it is a field's text too. Markup and emphasis marks are not shown, so they do not count.
    /// A count beside a text is kept as it is, and a text of several lines that no field gives whole is read line by
    /// line. Empty when nothing reads it.
    std::vector<std::string> English(std::string_view shown) const;

private:
    /// A text split at its {...}: pieces[i] stands before holes[i], and the last piece after them all.
    struct Pattern {
        std::vector<std::string> pieces;
        std::vector<std::string> holes;
    };
    struct Filled {
        Pattern translation;
        Pattern english;
    };

    static Pattern Parse(std::string_view text);
    std::vector<std::string> ReadLine(std::string_view shown) const;
    void ReadWhole(std::string_view shown, std::vector<std::string>& readings) const;
    std::string FillIn(const Filled& text, const std::vector<std::string_view>& values) const;
    std::string ReadValue(std::string_view englishHole, std::string_view hole, std::string_view value) const;

    std::unordered_multimap<std::string, std::string> exact;
    std::vector<Filled> filled;
};

}  // namespace mirelo
