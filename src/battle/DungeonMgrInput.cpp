// The dungeon scene's input: touch selection, taps, the drag a selected march follows, the drop
// through its slot, and the tutorial's quiet selection and guide drag.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleSceneInput.h"
#include "battle/DungeonMgr.h"
#include "core/helper/InvariantNumbers.h"
#include "core/lua/EnumGameEvent.h"
#include "core/lua/GameEventMgr.h"
#include "core/lua/KEGUITools.h"
#include "formations/TroopsGuidePathMarks.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/gestures/FingerEvents.h"

namespace orvessa {

namespace {

constexpr const char* kMarchNamePart = "dungeontroops";
constexpr const char* kAddButtonNamePart = "add";

// Input works in the dungeon and in the tutorial.
bool InputActive() {
  return DungeonMgr::B_INDUNGEON || DungeonMgr::B_INGUIDE;
}

// The march id a touched object's name carries ("dungeontroops_<id>"); none for another name.
std::optional<int64_t> MarchIdOf(const engine::SceneObject* object) {
  if (!object) return std::nullopt;
  const auto parts = battle_marches::SplitTouchName(object->GetName());
  int64_t id = 0;
  if (!parts || parts->first != kMarchNamePart || !TryParseInt64(parts->second, id)) {
    return std::nullopt;
  }
  return id;
}

}  // namespace

void DungeonMgr::OnEnable() {
  input_.Subscribe(*this);
}

void DungeonMgr::OnDisable() {
  input_.Unsubscribe(*this);
}

void DungeonMgr::OnTap(const engine::Vector3& /*hitPosition*/, engine::SceneObject* hitedObject) {
  if (!InputActive()) return;
  const std::optional<int64_t> id = MarchIdOf(hitedObject);
  const std::shared_ptr<DungeonTroopsItem> march = id ? registry_.Find(*id) : nullptr;
  if (!march) return;
  KEGUITools::EmitEvent5("EVT.Dungeon.TapOneTroops", lua::Value(march->stanceIdx), lua::Value(),
                         lua::Value(), lua::Value(), lua::Value());
}

void DungeonMgr::OnDragStart(const engine::Vector3& /*hitPosition*/,
                             const RaycastHitList* /*mutilHits*/) {
  if (!InputActive() || B_INDUNGEON_BTTALING || !m_selcetDTI) return;
  m_isDarging = true;
  // The drag moves the march, not the view; the tutorial has frozen the camera already.
  if (!B_INGUIDE) battle_marches::FreezeSceneCamera(true);
}

void DungeonMgr::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                  const RaycastHitList* /*mutilHits*/) {}

void DungeonMgr::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                           const RaycastHitList* /*mutilHits*/) {
  if (!InputActive()) return;
  EndSelection();
}

void DungeonMgr::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/, int /*state*/) {}

void DungeonMgr::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                                const RaycastHitList* /*mutilHits*/) {}

void DungeonMgr::EndSelection() {
  m_isDarging = false;
  m_selcetDTI.reset();
  // The tutorial keeps the camera frozen throughout.
  if (!B_INGUIDE) battle_marches::FreezeSceneCamera(false);
}

void DungeonMgr::OnTick() {
  if (!InputActive() || !m_isDarging || !m_selcetDTI) return;
  battle_marches::CastDragRay(m_ray, m_hit);
  // The march may be removed by its own script during the drag.
  const std::shared_ptr<DungeonTroopsItem> march = m_selcetDTI;
  if (B_INDUNGEON) {
    march->OnDrag();
  } else {
    march->OnDragInGuide();
  }
}

void DungeonMgr::SceneFingerAction(engine::gestures::FingerDownEvent* fingerDown,
                                   engine::gestures::FingerUpEvent* fingerUp) {
  if (!InputActive()) return;
  if (fingerDown) OnFingerDown(*fingerDown);
  if (!fingerUp) return;
  if (const std::shared_ptr<DungeonTroopsItem> march = m_selcetDTI) {
    if (B_INGUIDE) {
      OnGuideFingerUp(*march);
    } else if (const std::shared_ptr<PlotItem> plot = registry_.PlotByID(march->_id)) {
      plot->EndDrag([march](const engine::Vector3& point) { march->SetPosition(point); });
    }
  }
  EndSelection();
}

void DungeonMgr::OnGuideFingerUp(DungeonTroopsItem& march) {
  GameEventMgr::Call(EnumGameEvent::MapPreviewPathRemove, ObjectArray{});
  GameEventMgr::Call(EnumGameEvent::MapPreviewPathColor, ObjectArray{engine::Color::White()});
  march.bStartDragInGuide = false;
  KEGUITools::EmitEvent("EVI.CsToLua.GuileMapBattle.RemoveGuidePath",
                        guide_marks::PointValue(march.endPoint));
  battle_marches::FreezeSceneCamera(true);
}

void DungeonMgr::OnFingerDown(engine::gestures::FingerDownEvent& fingerDown) {
  const engine::SceneObject* selection = fingerDown.Selection();
  const std::optional<std::pair<std::string, std::string>> parts =
      selection ? battle_marches::SplitTouchName(selection->GetName()) : std::nullopt;
  if (!parts || (parts->first != kMarchNamePart && parts->first != kAddButtonNamePart)) {
    registry_.HideAllSelectMarkers();
    return;
  }
  if (parts->first == kAddButtonNamePart) {
    // The tutorial makes no marches from the buttons.
    if (B_INGUIDE) return;
    if (const std::optional<int32_t> idx = battle_marches::SlotIndexOf(parts->second)) {
      KEGUITools::EmitEvent("EVI.CsToLua.Dungeon.CreateAtkTroops", lua::Value(*idx));
    }
    return;
  }
  int64_t id = 0;
  if (!TryParseInt64(parts->second, id)) return;
  const std::shared_ptr<DungeonTroopsItem> march = registry_.Find(id);
  if (!march) return;
  if (B_INGUIDE) {
    // The tutorial's selection is silent.
    m_selcetDTI = march;
    return;
  }
  if (march->stanceIdx >= 0) return;
  m_selcetDTI = march;
  march->SelectState();
  registry_.HideAllSelectMarkers();
  ClickPlot(id, true);
}

}  // namespace orvessa
