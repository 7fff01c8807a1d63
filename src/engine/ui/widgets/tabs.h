#pragma once

#include "engine/ui/widgets/button.h"

namespace mirelo {

/// Shows one page of several, chosen by its button or by "UITabLeft" and "UITabRight".
class UiTabs : public Component {
public:
    struct Tab {
        Ref<UiButton> button;
        Ref<SceneObject> page;
        /// Shown on the button of the open tab.
        Ref<SceneObject> marker;
    };

    /// The first tab added is the open one.
    void Add(Tab tab);
    const std::vector<Tab>& Tabs() const { return tabs; }
    int Index() const { return index; }
    /// Wraps, and raises `OnChange` when it is a change.
    void Show(int tab);

    void OnFrame() override;

    /// Off for a screen that reads the tab actions itself.
    bool readsTabActions = true;
    Event<int> OnChange;

private:
    void Refresh();

    std::vector<Tab> tabs;
    int index = 0;
};

}  // namespace mirelo
