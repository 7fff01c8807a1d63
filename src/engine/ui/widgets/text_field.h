#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_text.h"

namespace mirelo {

/// One line of plain text that the player types. Submitting or clicking it begins the edit; Return ends it, as does
/// "UICancel" or selecting something else. A pad or a finger types through an on-screen keyboard instead.
class UiTextField : public Selectable {
public:
    /// Before any screen, so that it has the first claim on "UICancel".
    static constexpr int kPriority = -800;

    UiTextField();

    const std::string& Text() const { return text; }
    /// Drops control characters and what is past the limit, and raises `OnChange` when it is a change.
    void SetText(std::string_view next);
    void SetTextSilently(std::string_view next);
    void MoveCaretToEnd();
    bool Editing() const { return editing; }
    void BeginEdit();
    void EndEdit();
    /// Ends the edit and raises `OnSubmit`, as Return does.
    void Confirm();

    void Submit() override;
    bool Move(UiDirection) override { return editing; }
    void Arrange() override;
    void OnFrame() override;
    void OnDisable() override;

    /// In characters; 0 for none.
    int characterLimit = 0;
    Ref<UiText> label;
    /// Shown while the field is empty and not being edited.
    Ref<SceneObject> placeholder;
    /// A child of the label.
    Ref<UiRect> caret;
    Event<const std::string&> OnChange;
    Event<const std::string&> OnEndEdit;
    Event<const std::string&> OnSubmit;
    /// It was chosen with a pad or a finger.
    Event<> OnKeyboardWanted;
    /// "UICancel" ended the edit.
    Event<> OnCancel;

private:
    void Type();

    std::string text;
    int caretIndex = 0;
    bool editing = false;
    std::int64_t editFrame = 0;
    float caretMoveTime = 0;
};

}  // namespace mirelo
