#pragma once

#include <functional>

#include "engine/ui/ui_text.h"
#include "engine/ui/widgets/button.h"

namespace mirelo {

/// One choice from a list that opens over the screen. "UICancel" or a click beside it closes the list.
class UiDropdown : public Selectable {
public:
    /// Before any screen and the menus' controller, so that "UICancel" closes the open list and not its page as well.
    static constexpr int kPriority = -960;

    int Value() const { return value; }
    /// Clamps, and raises `OnChange` when it is a change.
    void SetValue(int index);
    void SetValueSilently(int index);
    /// An option as the player reads it.
    std::string OptionText(int index) const;
    bool IsOpen() const { return list != nullptr; }
    void Close();

    void Submit() override;
    void Arrange() override;
    void OnFrame() override;
    void OnDisable() override;

    std::vector<std::string> options;
    Ref<UiText> caption;
    /// Builds the open list on an empty canvas and returns a button for each option.
    std::function<std::vector<UiButton*>(UiDropdown&, SceneObject& canvas)> buildList;
    Event<int> OnChange;

private:
    void Choose(int index);

    int value = 0;
    Ref<SceneObject> list;
};

}  // namespace mirelo
