/*
 * Decides at the first frame whether the device is a Mali under Vulkan, then blits each image
 * through `gammaMaterial` there and with no material elsewhere.
 */
#include "game/presentation/rendering/effects/vulkan_color_fix.h"

#include <algorithm>
#include <cctype>

#include "engine/render/command_list.h"
#include "engine/render/graphics.h"

namespace mirelo {

void VulkanColorFix::OnFirstFrame() {
    const DeviceFeatures& features = Use<Graphics>().features;
    std::string name = features.name;
    // Lowered first, so that "Mali-G78" matches as well as "mali".
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    _isMaliGPU = features.api == "Vulkan" && name.find("mali") != std::string::npos;
}

void VulkanColorFix::OnRenderImage(CommandList& commands, const Target& source, const Target& destination) {
    commands.Blit(source, destination, _isMaliGPU ? gammaMaterial : nullptr);
}

}  // namespace mirelo
