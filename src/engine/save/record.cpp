/*
 * Writes records as JSON and reads them back through the same field declarations. A record's
 * Describe calls RecordFields, whose virtual steps either append text in Writer or walk a parsed
 * tree in Reader. Steps must pair up: an entered field or item is left again before the next one.
 * Failures come out as RecordError.
 */
#include "engine/save/record.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace mirelo {
namespace {

using Json = nlohmann::json;

class Writer final : public RecordFields {
public:
    std::string text;

private:
    void BeginObject() override { text += '{'; }
    void EndObject() override { text += '}'; }
    // Hands the size back unchanged, so the resize in Visit leaves a list that is being written as
    // it was.
    std::size_t BeginList(std::size_t size) override { return text += '[', size; }
    void EndList() override { text += ']'; }
    void EnterItem(std::size_t index) override { text += index > 0 ? "," : ""; }
    void Leave() override {}
    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int& value) override { text += std::to_string(value); }
    void Value(std::int64_t& value) override { text += std::to_string(value); }
    void Value(float& value) override { Real(value); }
    void Value(double& value) override { Real(value); }
    void Value(std::string& value) override {
        // The library does the quoting and escaping, and replaces invalid UTF-8 instead of
        // throwing.
        text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    bool EnterField(std::string_view key) override {
        // Only the first field follows an opening brace directly; later ones need a comma. The key
        // goes out unescaped, so it must hold no quotes or backslashes.
        fmt::format_to(std::back_inserter(text), "{}\"{}\":", text.back() == '{' ? "" : ",", key);
        return true;
    }

    template <class T>
    void Real(T value) {
        if (!std::isfinite(value)) throw RecordError("a number is not finite");
        const std::string digits = fmt::to_string(value);
        text += digits;
        // Keeps whole values recognisable as reals: 3 is written 3.0, while 1e+20 stays as it is.
        if (digits.find_first_of(".e") == std::string::npos) text += ".0";
    }
};

class Reader final : public RecordFields {
public:
    // The path holds pointers into the parsed tree, so the root must outlive the reader. Its last
    // step is the value being read, and its key names the culprit in errors.
    explicit Reader(const Json& root) : path{{&root, "record"}} {}

private:
    struct Step {
        const Json* value;
        std::string_view key;
    };

    const Json& Here() const { return *path.back().value; }

    void Expect(bool holds, const char* what) const {
        if (!holds) throw RecordError(fmt::format("\"{}\" is not {}", path.back().key, what));
    }

    void BeginObject() override { Expect(Here().is_object(), "an object"); }
    void EndObject() override {}
    std::size_t BeginList(std::size_t) override { return Expect(Here().is_array(), "a list"), Here().size(); }
    void EndList() override {}
    // Items have no key of their own and take the list's, so a bad item in "days" is reported as
    // "days".
    void EnterItem(std::size_t index) override { path.push_back({&Here()[index], path.back().key}); }
    void Leave() override { path.pop_back(); }
    void Value(bool& value) override { Expect(Here().is_boolean(), "true or false"), value = Here(); }
    void Value(std::string& value) override { Expect(Here().is_string(), "a text"), value = Here(); }
    void Value(int& value) override { Whole(value); }
    void Value(std::int64_t& value) override { Whole(value); }
    void Value(float& value) override { Real(value); }
    void Value(double& value) override { Real(value); }

    bool EnterField(std::string_view key) override {
        const auto found = Here().find(key);
        // False makes the caller skip both Visit and Leave, which keeps the field's old value and
        // the path in balance.
        if (found == Here().end()) return false;
        path.push_back({&*found, key});
        return true;
    }

    template <class T>
    void Whole(T& value) const {
        Expect(Here().is_number_integer(), "a whole number");
        // Checked at full width before narrowing: 3000000000 is refused for a 32-bit int rather
        // than wrapped. Unsigned values are tested as such because the largest would not fit a
        // signed 64-bit number.
        Expect(Here().is_number_unsigned() ? std::in_range<T>(Here().get<std::uint64_t>())
                                           : std::in_range<T>(Here().get<std::int64_t>()),
               "in range");
        value = Here().get<T>();
    }

    template <class T>
    void Real(T& value) const {
        Expect(Here().is_number(), "a number");
        const T number = Here().get<T>();
        // Tested after the conversion, since 1e39 is a fine double but becomes infinite as a
        // float.
        Expect(std::isfinite(number), "in range");
        value = number;
    }

    std::vector<Step> path;
};

}  // namespace

void RecordFields::Visit(std::vector<bool>& list) {
    list.resize(BeginList(list.size()));
    for (std::size_t index = 0; index < list.size(); ++index) {
        // A std::vector<bool> packs its items and has no bool to refer to, so each goes through a
        // local copy and back.
        bool flag = list[index];
        EnterItem(index);
        Value(flag);
        Leave();
        list[index] = flag;
    }
    EndList();
}

void RecordFields::VisitChannels(std::string_view names, std::initializer_list<float*> channels) {
    BeginObject();
    std::size_t index = 0;
    // Letters and channels pair up by position, so "xyz" needs its three pointers in that order.
    for (float* channel : channels) (*this)(names.substr(index++, 1), *channel);
    EndObject();
}

void RecordFields::Visit(Vec2& value) {
    VisitChannels("xy", {&value.x, &value.y});
}
void RecordFields::Visit(Vec3& value) {
    VisitChannels("xyz", {&value.x, &value.y, &value.z});
}
void RecordFields::Visit(Quat& value) {
    VisitChannels("xyzw", {&value.x, &value.y, &value.z, &value.w});
}
void RecordFields::Visit(Color& value) {
    VisitChannels("rgba", {&value.r, &value.g, &value.b, &value.a});
}

std::string WriteRecord(RecordVisit visit, void* record) {
    Writer writer;
    // The record is untyped here: visit must be the VisitRecord made for its real type.
    visit(writer, record);
    return std::move(writer.text);
}

void ReadRecord(std::string_view json, RecordVisit visit, void* record) {
    // With exceptions turned off, bad text yields a discarded value, which becomes a RecordError
    // like other refusals.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) throw RecordError("the text is not JSON");
    Reader reader(root);
    visit(reader, record);
}

}  // namespace mirelo
