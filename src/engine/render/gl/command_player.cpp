/*
 * Carries out the commands of a list in order, turning them into calls on the device. Play picks
 * the Run overload for a command, and the overloads find their textures through Resolve and
 * SurfaceOf, which look at the camera's surface and at the temporaries acquired by name.
 * Temporaries are lent from a pool that outlives a single list. ReturnAll takes back whatever is
 * lent, while DropIdle thins out the pool.
 */
#include "engine/render/gl/command_player.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace mirelo {

CommandPlayer::CommandPlayer(Device& device, Properties& globals) : device(device), globals(globals) {}

void CommandPlayer::Play(const CommandList& list) {
    // A runtime_error ends this list alone: the commands before it have taken effect, the rest are
    // skipped, and the caller goes on.
    try {
        for (const auto& command : list.commands) std::visit([this](const auto& step) { Run(step); }, command);
    } catch (const std::runtime_error& error) {
        LogError("The command list \"{}\" was cut short: {}", list.name, error.what());
    }
}

TexturePtr CommandPlayer::Borrow(Vec2i size, TextureFormat format, TextureFilter filter) {
    // Size and format must match exactly, but the filter need not, since it is set anew with each
    // loan.
    auto loan = std::ranges::find_if(pool, [&](const Loan& free) {
        return !free.out && free.texture->Size() == size && free.texture->Format() == format;
    });
    if (loan == pool.end()) loan = pool.insert(loan, {Texture::Blank(size, format)});
    loan->out = loan->used = true;
    loan->texture->filter = filter;
    return loan->texture;
}

void CommandPlayer::ReturnAll() {
    temporaries.clear();
    cameraSurface = {};
    for (Loan& loan : pool) loan.out = false;
}

// A texture survives the first call after its last loan and goes at the second.
void CommandPlayer::DropIdle() {
    std::erase_if(pool, [](const Loan& loan) { return !loan.used; });
    for (Loan& loan : pool) loan.used = false;
}

TexturePtr CommandPlayer::Resolve(const Target& target) const {
    if (target.texture) return target.texture;
    if (target.IsCamera() && !cameraSurface.colors.empty()) return cameraSurface.colors[0];
    const auto found = temporaries.find(target.temporary);
    if (found == temporaries.end()) throw std::runtime_error("it names a target that is not there");
    return found->second;
}

// The camera's whole surface, with its depth and area, is used while it has at most one color.
// With several, drawing goes to the first alone.
Surface CommandPlayer::SurfaceOf(const Target& target) const {
    return target.IsCamera() && cameraSurface.colors.size() <= 1 ? cameraSurface : Surface::Of(Resolve(target));
}

void CommandPlayer::Run(const CommandList::Acquire& command) {
    // Gives back what the name held before, which would otherwise stay lent until ReturnAll.
    Run(CommandList::Release{command.name});
    const TexturePtr texture = Borrow(command.size.x > 0 ? command.size : cameraSize, command.format, command.filter);
    temporaries[command.name] = texture;
    device.view.SetTexture(command.name, texture);
}

void CommandPlayer::Run(const CommandList::Release& command) {
    const auto entry = temporaries.extract(command.name);
    for (Loan& loan : pool)
        if (entry && loan.texture == entry.mapped()) loan.out = false;
}

void CommandPlayer::Run(const CommandList::Aim& command) {
    Surface surface = SurfaceOf(command.color);
    // The camera's depth is taken directly, because Resolve would give its color.
    if (command.depth) surface.depth = command.depth->IsCamera() ? cameraSurface.depth : Resolve(*command.depth);
    device.Bind(surface);
}

void CommandPlayer::Run(const CommandList::Wipe& command) {
    device.Clear(command.color, command.depth);
}

void CommandPlayer::Run(const CommandList::Transfer& command) {
    const TexturePtr source = Resolve(command.source);
    // A plain copy will do when size and format agree. Otherwise, and for the camera, a triangle
    // is drawn, which can scale and convert.
    if (!command.material && !command.destination.IsCamera()) {
        const TexturePtr destination = Resolve(command.destination);
        if (source->Size() == destination->Size() && source->Format() == destination->Format())
            return device.Copy(source, destination);
    }
    Properties sources;
    sources.SetTexture("_MainTex", source);
    sources.SetTexture("_BlitSource", source);
    const DrawItem item{.mesh = FullscreenTriangle(),
                        .material = (command.material ? command.material : copier).get(),
                        .properties = &sources};
    device.Bind(SurfaceOf(command.destination));
    device.Draw({&item, 1}, command.pass);
}

void CommandPlayer::Run(const CommandList::Draw& command) {
    if (!command.mesh || !command.material) throw std::runtime_error("it draws without a mesh or a material");
    std::vector<DrawItem> items;
    for (const Mat4& matrix : command.matrices) items.push_back({command.mesh, command.material.get(), matrix});
    if (command.pass != CommandList::kAllPasses) return device.Draw(items, command.pass);
    // All matrices are drawn in one pass before the next pass begins.
    for (int pass = 0; pass < command.material->shader->passCount; ++pass) device.Draw(items, pass);
}

void CommandPlayer::Run(const CommandList::Assign& command) {
    // A published target is the camera's business only: the next camera may be lent the same texture.
    if (const Target* target = std::get_if<Target>(&command.value))
        return device.view.SetTexture(command.name, Resolve(*target));
    globals.SetVector(command.name, std::get<Vec4>(command.value));
}

void CommandPlayer::Run(const CommandList::Compute& command) {
    device.Dispatch(*command.material, Resolve(command.destination), command.groups);
}

}  // namespace mirelo
