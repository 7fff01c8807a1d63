/*
 * Keeps one tab open by activating its page and marker and deactivating the others. Button clicks
 * arrive at Show directly, and the tab actions go through the neighbouring button, so both take
 * the same path.
 */
#include "engine/ui/widgets/tabs.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace mirelo {

void UiTabs::Add(Tab tab) {
    // The position is fixed when the tab is added, so the order of the tabs must not change
    // afterwards.
    tab.button->OnClick.Wire(*this, &UiTabs::Show, static_cast<int>(tabs.size()));
    tabs.push_back(tab);
    Refresh();
}

void UiTabs::Show(int tab) {
    if (tabs.empty()) return;
    const int before = std::exchange(index, WrapIndex(tab, static_cast<int>(tabs.size())));
    Refresh();
    if (index != before) OnChange.Raise(index);
}

void UiTabs::Refresh() {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (tabs[i].page) tabs[i].page->SetActive(i == index);
        if (tabs[i].marker) tabs[i].marker->SetActive(i == index);
    }
}

void UiTabs::OnFrame() {
    // Pressing both at once cancels out to 0.
    const int step = Use<Input>().Pressed(UiAction::TabRight) - Use<Input>().Pressed(UiAction::TabLeft);
    if (step == 0 || !readsTabActions || tabs.empty() || !Use<UiSystem>().HasFocus(Owner())) return;
    UiButton& button = *tabs[WrapIndex(index + step, static_cast<int>(tabs.size()))].button;
    if (!button.Box().Shown()) return;
    if (button.navigation != Selectable::Navigation::None) button.Select();
    // Submitting rather than calling Show means a button that is not interactable keeps its tab
    // closed.
    button.Submit();
}

}  // namespace mirelo
