#pragma once

namespace mirelo {

class Scene;

/// What stands behind the title: the camera, the café, its owner and the "Title Animals". The camera looks at the
/// "Title Anchor".
void AddTitleBackdrop(Scene& scene);

}  // namespace mirelo
