#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mirelo {

class my_cursor;
class UIControl;

/// Names the piece in furniture mode's prompts, as the carry prompt names an animal: the one under the cursor on the
/// take prompts, the one in hand on the place prompts.
class PiecePrompts : public Component {
public:
    void OnLateFrame() override;

    Ref<my_cursor> cursor;
    std::vector<Ref<UIControl>> take;
    std::vector<Ref<UIControl>> place;
};

}  // namespace mirelo
