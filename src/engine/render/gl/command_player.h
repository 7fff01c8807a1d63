#pragma once

#include <map>

#include "engine/render/command_list.h"
#include "engine/render/gl/device.h"

namespace mirelo {

/// Carries out command lists, and lends out the temporary targets.
class CommandPlayer {
public:
    CommandPlayer(Device& device, Properties& globals);

    void Play(const CommandList& list);
    /// A target that is the caller's until `ReturnAll`.
    TexturePtr Borrow(Vec2i size, TextureFormat format, TextureFilter filter = TextureFilter::Linear);
    void ReturnAll();
    /// Frees the targets that were not borrowed since the last call.
    void DropIdle();

    /// What `kCameraTarget` stands for, and the size of a temporary that names none.
    Surface cameraSurface;
    Vec2i cameraSize{1, 1};

private:
    struct Loan {
        TexturePtr texture;
        bool out = false;
        bool used = false;
    };

    TexturePtr Resolve(const Target& target) const;
    Surface SurfaceOf(const Target& target) const;
    void Run(const CommandList::Acquire& command);
    void Run(const CommandList::Release& command);
    void Run(const CommandList::Aim& command);
    void Run(const CommandList::Wipe& command);
    void Run(const CommandList::Transfer& command);
    void Run(const CommandList::Draw& command);
    void Run(const CommandList::Assign& command);
    void Run(const CommandList::Compute& command);

    Device& device;
    Properties& globals;
    MaterialPtr copier = Material::Create("copy");
    std::vector<Loan> pool;
    std::map<PropertyId, TexturePtr> temporaries;
};

}  // namespace mirelo
