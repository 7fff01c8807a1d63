/*
 * Converts between seconds since 1970 and text. Both formatters go through `Format`, which breaks
 * the date into local time and prints it under a locale made for that one call. Parsing uses the
 * offset in the text, not the local zone.
 */
#include "engine/core/date.h"

#include <clocale>
#include <cstring>
#include <ctime>

namespace mirelo {
namespace {

std::string Format(std::int64_t date, const char* format, const char* localeName) {
    const std::time_t seconds = date;
    std::tm fields{};
    localtime_r(&seconds, &fields);
    locale_t locale = newlocale(LC_TIME_MASK, localeName, nullptr);
    if (!locale) locale = newlocale(LC_TIME_MASK, "C", nullptr);
    char text[96];
    const size_t length = strftime_l(text, sizeof text, format, &fields, locale);
    freelocale(locale);
    return {text, length};
}

}  // namespace

std::string FormatIsoDate(std::int64_t date) {
    std::string text = Format(date, "%Y-%m-%dT%H:%M:%S.0000000%z", "C");
    // `%z` prints an offset such as +0100, and the colon goes before its last two digits to give
    // +01:00.
    return text.insert(text.size() - 2, ":");
}

std::optional<std::int64_t> ParseIsoDate(const std::string& text) {
    std::tm fields{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
    if (rest && *rest == '.') rest += 1 + std::strspn(rest + 1, "0123456789");
    if (rest) rest = strptime(rest, "%z", &fields);
    if (!rest || *rest) return std::nullopt;
    // Read before `timegm`, which may rewrite the fields. With +01:00 the offset is 3600, so
    // 14:05:09 becomes 13:05:09 UTC.
    const long offset = fields.tm_gmtoff;
    return timegm(&fields) - offset;
}

std::string FormatLocalDate(std::int64_t date) {
    return Format(date, "%x %X", "");
}

}  // namespace mirelo
