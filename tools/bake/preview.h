#pragma once

#include <string>
#include <vector>

namespace mirelo::bake {

struct PreviewOptions {
    std::vector<std::string> models;  ///< names below "models/", or folders of them
    std::string clip;
    std::vector<std::string> blendShapes;
    int level = 0;
    bool together = false;  ///< draw the models as one
};

/// Draws baked models into a PNG file and prints their triangle counts. Throws.
void WritePreview(const std::string& bakedFolder, const PreviewOptions& options, const std::string& picturePath);

}  // namespace mirelo::bake
