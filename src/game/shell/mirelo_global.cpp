/*
 * Keeps one registered hub behind the static accessors. OnCreate registers it, instance() finds or
 * makes one on demand, and the setters write only when one is registered. Releasing the interface
 * takes two steps, UnreserveUI and then OnLateFrame.
 */
#include "game/shell/mirelo_global.h"

#include "engine/scene/scene.h"

namespace mirelo {

Ref<MireloGlobal>& MireloGlobal::m_instance() {
    static Ref<MireloGlobal> registered;
    return registered;
}

MireloGlobal& MireloGlobal::instance() {
    Ref<MireloGlobal>& hub = m_instance();
    if (!hub) hub = FindComponent<MireloGlobal>(Inactive::Include);
    if (!hub) hub = Use<Scenes>().Active().Add("Mirelo Global").Add<MireloGlobal>();
    return *hub;
}

void MireloGlobal::SetPaused(bool on) {
    if (m_instance()) m_instance()->m_Paused = on;
}

void MireloGlobal::SetUIReserved(bool on) {
    if (m_instance()) m_instance()->m_UIReserved = on;
}

void MireloGlobal::SetReserveUI(SceneObject* holder) {
    if (m_instance()) m_instance()->m_reserveUI = holder;
}

void MireloGlobal::ReserveUI(SceneObject& newReserve) {
    SetReserveUI(&newReserve);
    SetUIReserved(true);
}

void MireloGlobal::UnreserveUI(SceneObject&) {
    SetReserveUI(nullptr);
}

void MireloGlobal::OnCreate() {
    m_instance() = this;
}

void MireloGlobal::OnLateFrame() {
    // The flag needs a holder to last: SetUIReserved(true) alone is undone at the next late frame.
    if (!m_reserveUI) m_UIReserved = false;
    AnnounceTownDesigns();
}

}  // namespace mirelo
