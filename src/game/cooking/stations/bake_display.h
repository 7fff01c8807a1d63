#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace mirelo {

/// A strip that shows how well done each slice of a pan is.
class BakeDisplay : public UiElement {
public:
    /// 0 is raw, 1 baked and 2 burnt.
    Color ColorOf(float amount) const;
    /// As drawn now: burning slices beat towards `ember`.
    Color ShownColorOf(float amount) const;

    void Paint(UiPainter& painter) override;

    std::vector<float> progress;
    Color raw, baked, burnt;
    /// What a slice past baked glows with, more the further it has burnt: dark alone reads as well done.
    Color ember;
};

}  // namespace mirelo
