#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/script/script_value.h"

namespace mirelo {

/// A read-only place in the tree that a Lua data file returns. Cheap to copy. A getter that meets the wrong type
/// throws a ScriptError such as "items/toys.lua: [3].price: expected a number, found a text".
///
///     for (const Data& row : Data::Load("items/toys.lua").Items()) Add(row["name"].Text(), row["price"].Int(10));
///
/// A data file may `require("folder/name")` another file of assets/.
class Data {
public:
    /// A table has a list part (keys 1..n) and named fields (sorted by name).
    struct Node {
        ScriptValue value;
        bool isTable = false;
        std::vector<Node> items;
        std::vector<std::pair<std::string, Node>> fields;
    };

    Data() = default;
    Data(Node root, std::string file);

    /// `path` is relative to assets/. Each file is run once per process.
    static Data Load(std::string_view path);
    /// Every .lua file in and below a folder of assets/, in the order of their names; a "lib" folder is left out.
    static std::vector<Data> LoadFolder(std::string_view folder);
    static Data Parse(std::string_view source, std::string_view name);

    /// False for a missing entry.
    explicit operator bool() const { return node != nullptr; }
    bool IsTable() const { return node && node->isTable; }
    bool IsText() const { return node && node->value.IsText(); }
    bool IsNumber() const { return node && node->value.IsNumber(); }

    /// A field or (counting from 0) an item; missing when there is none. A missing entry reads as an empty table.
    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    int Size() const;
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Fields() const;

    /// Without a fallback the entry must be there; with one it may be missing, but not of another type.
    bool Bool() const;
    bool Bool(bool fallback) const { return node ? Bool() : fallback; }
    int Int() const;
    int Int(int fallback) const { return node ? Int() : fallback; }
    float Float() const;
    float Float(float fallback) const { return node ? Float() : fallback; }
    std::string Text() const;
    std::string Text(std::string_view fallback) const { return node ? Text() : std::string(fallback); }
    /// `{x, y}`.
    Vec2 Vector2() const;
    Vec2 Vector2(Vec2 fallback) const { return node ? Vector2() : fallback; }
    /// `{x, y, z}`.
    Vec3 Vector3() const;
    Vec3 Vector3(Vec3 fallback) const { return node ? Vector3() : fallback; }
    /// "rrggbb" or "rrggbbaa", with or without a leading #.
    Color Colour() const;
    Color Colour(Color fallback) const { return node ? Colour() : fallback; }
    /// A list of texts; empty when missing.
    std::vector<std::string> Texts() const;
    /// The position of this text among `names`, for enumerations.
    int OneOf(std::initializer_list<std::string_view> names) const;
    /// Anything but a table.
    ScriptValue Value() const;

    /// "file: key", for messages.
    std::string Where() const;
    /// Rejects this entry for a reason of the caller's.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    Data Child(const Node* child, std::string_view step) const;
    [[noreturn]] void Expected(std::string_view what) const;
    const Node& Table() const;

    struct File;
    std::shared_ptr<const File> file;
    const Node* node = nullptr;
    std::string key;
};

}  // namespace mirelo
