// The arena scene's input: touch selection, the drag that a selected own march follows, and
// the drop through its slot at finger up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/ArenaMgr.h"
#include "battle/BattleSceneInput.h"
#include "core/helper/InvariantNumbers.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/FingerEvents.h"

namespace orvessa {

// The handler subscribes only while the component is enabled. OnDisable must undo exactly this
// step, or a disabled manager would go on receiving touches.
void ArenaMgr::OnEnable() {
  input_.Subscribe(*this);
}

void ArenaMgr::OnDisable() {
  input_.Unsubscribe(*this);
}

void ArenaMgr::OnTap(const engine::Vector3& /*hitPosition*/, engine::SceneObject* /*hitedObject*/) {
}

void ArenaMgr::OnDragStart(const engine::Vector3& /*hitPosition*/,
                           const RaycastHitList* /*mutilHits*/) {
  // A drag starts only in the arena, before the battle, and with a march already chosen by
  // OnFingerDown. Otherwise the flag stays off and the camera stays free.
  if (!B_INARENA || B_INARENA_BATTLING || !m_selcetATI) return;
  m_isDarging = true;
  // The drag moves the march, not the view.
  battle_marches::FreezeSceneCamera(true);
}

void ArenaMgr::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                const RaycastHitList* /*mutilHits*/) {}

void ArenaMgr::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                         const RaycastHitList* /*mutilHits*/) {
  if (!B_INARENA) return;
  EndSelection();
}

void ArenaMgr::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/, int /*state*/) {}

void ArenaMgr::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                              const RaycastHitList* /*mutilHits*/) {}

// Both OnDragEnd and the finger-up branch of SceneFingerAction come through here. The steps set
// fixed values, so a second run for the same gesture changes nothing more.
void ArenaMgr::EndSelection() {
  m_isDarging = false;
  m_selcetATI.reset();
  battle_marches::FreezeSceneCamera(false);
}

void ArenaMgr::OnTick() {
  if (!B_INARENA || !m_isDarging || !m_selcetATI) return;
  // The ray and hit are refreshed before the march's OnDrag, so that they belong to this tick.
  battle_marches::CastDragRay(m_ray, m_hit);
  // The march may be removed by its own script during the drag.
  const std::shared_ptr<ArenaTroopsItem> march = m_selcetATI;
  march->OnDrag();
}

void ArenaMgr::SceneFingerAction(engine::gestures::FingerDownEvent* fingerDown,
                                 engine::gestures::FingerUpEvent* fingerUp) {
  if (!B_INARENA) return;
  // Down is handled before up, so when both events arrive in one call the march just selected is
  // the one that gets dropped.
  if (fingerDown) OnFingerDown(*fingerDown);
  if (!fingerUp) return;
  if (const std::shared_ptr<ArenaTroopsItem> march = m_selcetATI) {
    // The drop needs the selection still set, so it must come before EndSelection. The lambda
    // holds its own shared pointer to the march, which keeps it alive for as long as the plot
    // keeps the function.
    if (const std::shared_ptr<PlotItem> plot = registry_.PlotByID(march->_id)) {
      plot->EndDrag([march](const engine::Vector3& point) { march->SetPosition(point); });
    }
  }
  // Runs even when no march was held, so lifting the finger in the arena unfreezes the camera in
  // every case.
  EndSelection();
}

void ArenaMgr::OnFingerDown(engine::gestures::FingerDownEvent& fingerDown) {
  const engine::SceneObject* selection = fingerDown.Selection();
  const std::optional<std::pair<std::string, std::string>> parts =
      selection ? battle_marches::SplitTouchName(selection->GetName()) : std::nullopt;
  // A touch on nothing, or on an object with another kind of name, hides the markers but leaves
  // m_selcetATI as it is.
  if (!parts || (parts->first != "arenatroops" && parts->first != "add")) {
    registry_.HideAllSelectMarkers();
    return;
  }
  if (parts->first == "add") {
    // The second part of the name gives the slot. If it yields no index, no event goes out, and in
    // both cases the current selection stays.
    if (const std::optional<int32_t> idx = battle_marches::SlotIndexOf(parts->second)) {
      KEGUITools::EmitEvent("EVI.CsToLua.Arena.CreateAtkTroops", lua::Value(*idx));
    }
    return;
  }
  int64_t id = 0;
  if (!TryParseInt64(parts->second, id)) return;
  const std::shared_ptr<ArenaTroopsItem> march = registry_.Find(id);
  // Only a march with a negative stanceIdx can be picked up: -1 passes, while 0 and above are
  // refused.
  if (!march || march->stanceIdx >= 0) return;
  m_selcetATI = march;
  march->SelectState();
  // The markers are hidden before ClickPlot runs, so that hiding them cannot undo what the click
  // shows for this march.
  registry_.HideAllSelectMarkers();
  ClickPlot(id, true);
}

}  // namespace orvessa
