/*
 * Small text helpers; trimming and splitting return views into the caller's text, which must
 * outlive them, while the case-blind comparisons work on lowered copies.
 */
#include "engine/core/strings.h"

namespace mirelo {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // For " a b " the first kept index is 1 and the last is 3, giving a length of 3.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest after the last separator is always a piece, so "a," gives "a" and "", and empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    // An empty `part` is found in every text.
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

}  // namespace mirelo
