#pragma once

#include <memory>
#include <string>

namespace mirelo {

struct Image;
class Texture;

/// A picture for the interface: a baked image by name ("icons/paw"), read when first drawn; an image made by the game;
/// or a texture. To show a changed image, assign a new one.
struct Sprite {
    Sprite() = default;
    Sprite(const char* name) : name(name) {}
    Sprite(std::string name) : name(std::move(name)) {}
    Sprite(std::shared_ptr<const Image> image) : image(std::move(image)) {}
    Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return !name.empty() || image || texture; }
    bool operator==(const Sprite&) const = default;

    std::string name;
    std::shared_ptr<const Image> image;
    std::shared_ptr<Texture> texture;
};

}  // namespace mirelo
