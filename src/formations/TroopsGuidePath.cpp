/*
 * Turns finger and camera events and a raycast per dragged frame into march orders. OnEnable
 * subscribes the handlers; a press or drag event sets the selection (m_selectID, m_selectTI), the
 * start point and m_isDrag. While a drag runs, OnTick calls Ray, which moves the guide line and
 * writes m_endPoint and the target. OnFingerUpForTroops then uses these to move the march, send it
 * at the target or call the receiver given with the press. Taps feed the double-tap timer, and a
 * multi-selection draws one extra line per march.
 */
#include "formations/TroopsGuidePath.h"

#include <any>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/lua/KEGUITools.h"
#include "formations/TroopsGuidePathMarks.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MapBiologyOperation.h"
#include "marches/TroopsData.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "marches/UnitType.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/time/Time.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace orvessa {

namespace {

// Stands for "no press recorded". The finger-up handler tests it, so a release without a recorded
// press cannot close the expedition interface.
const engine::Vector3 kNoFingerDown(-1, -1, -1);
// A finger up this close (screen pixels) to its finger down closes the expedition interface.
constexpr float kExpeditionCloseDistance = 10.0f;

// Gives null for a hit without a collider, which Named then treats as no match.
engine::SceneObject* ObjectOf(const engine::RaycastHit& hit) {
  return hit.collider ? hit.collider->GetSceneObject() : nullptr;
}

bool Named(const engine::RaycastHit& hit, const char* name) {
  const engine::SceneObject* object = ObjectOf(hit);
  return object && object->GetName() == name;
}

}  // namespace

const engine::TypeInfo& TroopsGuidePath::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("TroopsGuidePath", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<TroopsGuidePath>(); });
    info.AddField(engine::MakeField("lineRenderer", &TroopsGuidePath::lineRenderer));
    return info;
  }();
  return type;
}

// ---- enabling ----

void TroopsGuidePath::OnEnable() {
  // A line set on the template wins over the child looked up by name. When neither exists the
  // reference stays empty, which is why the drawing code tests it each time.
  if (!lineRenderer) {
    if (engine::Transform* child = GetTransform()->Find("TroopsGuidePath")) {
      lineRenderer = engine::Ref<engine::LineRenderer>(
          child->GetSceneObject()->GetComponent<engine::LineRenderer>());
    }
  }
  using Handler = void (TroopsGuidePath::*)(const GEventArgs&);
  const std::pair<EnumGameEvent, Handler> handlers[] = {
      {EnumGameEvent::MapTroopsRemove, &TroopsGuidePath::OnTroopsRemove},
      {EnumGameEvent::MapTroopsFingerDown, &TroopsGuidePath::OnFingerDownForTroops},
      {EnumGameEvent::MapSelfBuidFingerDown, &TroopsGuidePath::OnMapSelfBuidFingerDown},
      {EnumGameEvent::MapTroopsFingerUp, &TroopsGuidePath::OnFingerUpForTroops},
      {EnumGameEvent::MapTroopsStartDrag, &TroopsGuidePath::OnTroopsStartDrag},
      {EnumGameEvent::MapCameraStartDrag, &TroopsGuidePath::OnCameraStartDragTroops},
      {EnumGameEvent::MapCameraEndDrag, &TroopsGuidePath::OnCameraEndDragTroops},
      {EnumGameEvent::MapCameraOnPinch, &TroopsGuidePath::OnMapCameraOnPinch},
      {EnumGameEvent::MapPreviewPathCreateForGuide, &TroopsGuidePath::OnPreviewPathCreateForGuide},
      {EnumGameEvent::MapPreviewPathColor, &TroopsGuidePath::SetLineRendererColor},
      {EnumGameEvent::MapPreviewPathCreate, &TroopsGuidePath::OnPreviewPathCreate},
      {EnumGameEvent::MapPreviewPathRemove, &TroopsGuidePath::OnPreviewPathRemove},
      {EnumGameEvent::SetMultiSelectTroops, &TroopsGuidePath::OnSetMultiSelectTroops},
      {EnumGameEvent::ClearMultiSelectTroops, &TroopsGuidePath::OnClearMultiSelectTroops},
      {EnumGameEvent::MapPreviewPathsCreate, &TroopsGuidePath::OnPreviewPathsCreate},
      {EnumGameEvent::MapPreviewPathsRemove, &TroopsGuidePath::OnPreviewPathsRemove},
      {EnumGameEvent::MapPreviewMultiPathCreate, &TroopsGuidePath::OnPreviewPathsCreate},
      {EnumGameEvent::MapPreviewMultiPathRemove, &TroopsGuidePath::OnPreviewPathsRemove},
      {EnumGameEvent::MapPreviewPathCreateForMainUIFormatin,
       &TroopsGuidePath::DoBuildEXTroopsPathForMainFormation},
      {EnumGameEvent::StartEmptyLandForMainFormation,
       &TroopsGuidePath::StartEmptyLandForMainFormation},
  };
  for (const auto& [event, handler] : handlers) {
    // The method pointer is copied into the callback because `handler` ends with the loop pass,
    // while the callback lives until OnDisable.
    GameEventMgr::EventCallback callback(
        [this, method = handler](const GEventArgs& args) { (this->*method)(args); });
    // Only accepted subscriptions are recorded, so OnDisable removes exactly those. The callbacks
    // hold a bare `this`, so they must be removed before the component goes away.
    if (GameEventMgr::Add(event, callback)) subscriptions_.emplace_back(event, callback);
  }
}

void TroopsGuidePath::OnDisable() {
  // A line with no points draws nothing, whether or not its object is active.
  if (lineRenderer) lineRenderer->SetPositionCount(0);
  m_endCallback = nullptr;
  m_startPoint = engine::Vector3();
  m_endPoint = engine::Vector3();
  for (const auto& [event, callback] : subscriptions_) GameEventMgr::Remove(event, callback);
  subscriptions_.clear();
}

// ---- shared steps ----

bool TroopsGuidePath::IsSinglePointerPress() {
  // On a mobile platform exactly one finger must be down; elsewhere the touch count does not
  // matter. Only the Windows editor also asks for the left mouse button.
  const bool oneFinger =
      engine::Input::TouchCount() == 1 || !engine::Application::IsMobilePlatform();
  const bool button = engine::Application::Platform() != engine::PlatformKind::WindowsEditor ||
                      engine::Input::GetMouseButton(0);
  return oneFinger && button;
}

// The first touch wins over the mouse, and its z is 0.
engine::Vector3 TroopsGuidePath::PointerPosition() {
  if (engine::Input::TouchCount() > 0) {
    if (const std::optional<engine::Touch> touch = engine::Input::GetTouch(0)) {
      return {touch->position.x, touch->position.y, 0.0f};
    }
  }
  return engine::Input::MousePosition();
}

void TroopsGuidePath::FreezeCamera(bool frozen) {
  // Remembers that the freeze was asked for here, so that OnCameraStartDragTroops does not undo
  // one made by another handler.
  frozeCamera_ = frozen;
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(frozen);
}

// Null while no manager exists, so m_selectID can be set with m_selectTI empty. Callers must
// handle that pair.
std::shared_ptr<TroopsItem> TroopsGuidePath::LookUpTroops(int64_t id) const {
  const TroopsMgr* manager = TroopsMgr::Instance();
  return manager ? manager->GetTroops(id) : nullptr;
}

bool TroopsGuidePath::SelectedIsOwn() const {
  if (!m_selectTI || !m_selectTI->troopsData()) return false;
  const std::optional<std::string> player = TroopsMgr::GetPID();
  // An unknown player id counts as not owning the march.
  return player && m_selectTI->troopsData()->pid == player;
}

// Drops the selection, the target, the receiver and the marks, but keeps the multi-selection and
// the lines; callers hide or clear those themselves.
void TroopsGuidePath::Clear() {
  m_isSelected = false;
  m_isDrag = false;
  previewPathEndID = 0;
  m_targetID = 0;
  bTargetFlayDispaying = false;
  m_selectID = 0;
  m_selectTI = nullptr;
  m_targetType = -1;
  m_endCallback = nullptr;
  m_startPoint = engine::Vector3();
  m_endPoint = engine::Vector3();
  guide_marks::HideOnFingerUp();
}

// Narrower than Clear: the target, the receiver and the marks stay.
void TroopsGuidePath::ClearSelectTroops() {
  m_isSelected = false;
  m_isDrag = false;
  m_startPoint = engine::Vector3();
  m_endPoint = engine::Vector3();
  m_selectID = 0;
  m_selectTI = nullptr;
}

void TroopsGuidePath::DrawGuidePathTo(const engine::Vector3& point) {
  if (lineRenderer) {
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, m_startPoint);
    lineRenderer->SetPosition(1, point);
  }
  // The order's end comes from `hit`, not from the point the line is drawn to, so `hit` must be
  // set before this call. It is recorded even when there is no line to draw.
  m_endPoint = hit.point;
}

// Line objects are switched off, not destroyed, so the next drag can use them again.
void TroopsGuidePath::HideGuidePath() {
  if (lineRenderer) lineRenderer->GetSceneObject()->SetActive(false);
  DeactivateExtraLines();
}

void TroopsGuidePath::DeactivateExtraLines() {
  for (const engine::Ref<engine::LineRenderer>& line : _double_LineRenderers) {
    if (line) line->GetSceneObject()->SetActive(false);
  }
}

// ---- finger down, drags ----

void TroopsGuidePath::OnFingerDownForTroops(const GEventArgs& args) {
  if (engine::Input::TouchCount() >= 2) EndEmptyLandLongPress(false);
  // A second finger ends the selection: the camera is released and the lines are hidden before
  // Clear drops the march they belong to.
  if (!IsSinglePointerPress()) {
    m_tempSelectState = false;
    FreezeCamera(false);
    HideGuidePath();
    Clear();
    return;
  }
  const auto* record = dynamic_cast<const TroopsOPEventArgs*>(&args);
  if (record && record->troopsID >= 1) {
    if (m_isSelected) guide_marks::HideTroopsSelected();
    // Marks that this press landed on a march. OnCameraStartDragTroops needs it to turn a map drag
    // into a march drag.
    m_tempSelectState = true;
    m_selectID = record->troopsID;
    m_selectTI = LookUpTroops(m_selectID);
    m_startPoint = record->sp;
    m_endPoint = record->ep;
    m_isSelected = true;
    m_endCallback = record->endCallback;
    if (m_selectTI) m_selectTI->OnFingerDown(m_selectID);
    B_TROOP_DOWN = true;
    FreezeCamera(true);
    // The finger-up handler compares this with m_selectID; 0 there means that the tap was not on a
    // march.
    m_tempSelectID = m_selectID;
  } else if (!record) {
    // Arguments of another type name no march. The earlier selection stays, but this press no
    // longer counts as a tap on it.
    m_tempSelectState = false;
    m_tempSelectID = 0;
  } else if (!m_isDrag && record->elemType == 0) {
    // Empty land: the press on it may become a long press. Another object under the finger
    // changes nothing.
    StartEmptyLandLongPressUpdate(record->sp);
    m_tempSelectState = false;
    m_tempSelectID = 0;
  }
  m_fingerDownPosition = PointerPosition();
}

void TroopsGuidePath::OnCameraStartDragTroops(const GEventArgs& /*args*/) {
  EndEmptyLandLongPress(true);
  if (engine::Input::TouchCount() >= 2) ClearBuildEXTroops();
  // Only the player's own march, pressed directly, starts a drag here. The flag is used up at
  // once, so a further drag event of the same press does not repeat these steps.
  if (m_selectTI && m_selectTI->troopsData() && SelectedIsOwn() && m_tempSelectState) {
    m_isDrag = true;
    m_tempSelectState = false;
    m_selectTI->OnDrag();
    guide_marks::HideTroopsSelected();
    guide_marks::HideOnFingerUp();
  }
  // The map drag of a running expedition drag moves its line, not the map.
  if (m_buildEXTroopsing) return;
  if (!m_isDrag) {
    // Only a freeze of this component's own is undone here: a map drag that another handler
    // froze the camera for (a building site being moved) keeps it.
    if (frozeCamera_) FreezeCamera(false);
    // A map drag keeps the selection while a march is selected or a multi-selection is on.
    if (m_selectID <= 0 && !_bMulSelect) Clear();
  }
  ClearBuildEXTroops();
}

void TroopsGuidePath::OnTroopsStartDrag(const GEventArgs& args) {
  EndEmptyLandLongPress(true);
  if (const auto* record = dynamic_cast<const TroopsOPEventArgs*>(&args)) {
    if (m_isSelected) guide_marks::HideTroopsSelected();
    m_selectID = record->troopsID;
    m_selectTI = LookUpTroops(m_selectID);
    m_startPoint = record->sp;
    m_endPoint = record->ep;
    m_endCallback = record->endCallback;
  }
  // The march is not checked to be the player's: the server authorises every march command.
  m_isSelected = false;
  // With m_isSelected off, OnTick shows the guide line only when the start and end points are both
  // nonzero.
  m_isDrag = true;
  FreezeCamera(true);
}

void TroopsGuidePath::OnCameraEndDragTroops(const GEventArgs& /*args*/) {
  FreezeCamera(false);
  m_isDrag = false;
  // A zero vector means "no point" here, which keeps OnTick from showing the line.
  m_startPoint = engine::Vector3();
  m_endPoint = engine::Vector3();
  if (m_selectID <= 0 && !_bMulSelect) Clear();
}

// ---- the frame ----

void TroopsGuidePath::OnTick() {
  // These two run on every tick, whether or not a march is being dragged.
  BuildEXTroopsUpdate();
  EmptyLandLongPressUpdate();
  if (m_isDrag) {
    const TroopsMgr* manager = TroopsMgr::Instance();
    // The march can leave the player's list in the middle of a drag, and the drag then ends
    // without an order. A drag whose march has no item or no data passes this test and goes on.
    if (m_selectTI && m_selectTI->troopsData() && !(manager && manager->IsUserTroops(m_selectID))) {
      m_isSelected = false;
      m_isDrag = false;
      m_startPoint = engine::Vector3();
      m_endPoint = engine::Vector3();
      m_selectID = 0;
      m_selectTI = nullptr;
      return;
    }
    const bool drawn =
        m_isSelected || (m_startPoint != engine::Vector3() && m_endPoint != engine::Vector3());
    // With a multi-selection the extra lines are drawn by CreateMSLineRenderers, so the single
    // line is not switched on here.
    if (drawn && _double_objs.empty()) {
      // The march may be moving, so the line's start is read again each frame.
      if (m_selectTI) m_startPoint = m_selectTI->GetPosition();
      if (lineRenderer) {
        if (lineRenderer->GetPositionCount() > 0) lineRenderer->SetPosition(0, m_startPoint);
        engine::SceneObject* line = lineRenderer->GetSceneObject();
        // The event is sent only when the line goes from hidden to shown, not on each frame of the
        // drag.
        if (!line->ActiveSelf()) {
          line->SetActive(true);
          KEGUITools::EmitEvent("EVT.CsToLua.DragScrollScreen", lua::Value(true));
        }
      }
    }
    // Ray must run first: the extra lines end at the `hit` it stores.
    Ray();
    CreateMSLineRenderers();
  }
  PreviewFollowUpdate();
  if (_double_isClickTimer) {
    _double_clickTimer += engine::Time::DeltaTime();
    // The limit is 0.3 seconds, so at 0.05 seconds a frame the wait ends after about six frames
    // and the remembered march is forgotten.
    if (_double_clickTimer >= _double_clickTimeLimit) {
      _double_isClickTimer = false;
      EndDoubleClickTimer();
    }
  }
}

// ---- picking ----

void TroopsGuidePath::Ray() {
  const engine::Camera* camera = CameraManager::main();
  if (!camera) return;
  ray = camera->ScreenPointToRay(PointerPosition());
  const int count = engine::Physics::RaycastNonAlloc(ray, hits_.data(), kMaxHits);
  int ground = -1;
  for (int i = 0; i < count; ++i) {
    if (Named(hits_[i], "FullMapCollider")) ground = i;
  }
  // Without the map's own collider under the pointer nothing is picked, and the line, the end
  // point and the target keep their values from the last frame.
  if (ground < 0) return;
  // The ground is the default result; the loop below replaces it with the first pickable object in
  // the hit list.
  hit = hits_[ground];
  bool pickable = false;
  for (int i = 0; i < count && !pickable; ++i) {
    const engine::SceneObject* object = ObjectOf(hits_[i]);
    if (object &&
        (object->GetName() == "Collider" || object->GetComponent<MapBiologyOperation>())) {
      hit = hits_[i];
      pickable = true;
    }
  }
  if (!pickable) {
    // The flag limits the "no target" event to the moment the pointer leaves a target; later
    // frames over bare ground send nothing.
    if (bTargetFlayDispaying) DropTarget();
    DrawGuidePathTo(hit.point);
    m_buildSTS = false;
    return;
  }
  // `hit` says that something can be picked; `under` decides what it is. It is the first hit that
  // is neither the map nor an EmiteBox, and falls back to `hit` when there is none.
  engine::RaycastHit under = hit;
  for (int i = 0; i < count; ++i) {
    if (!Named(hits_[i], "FullMapCollider") && !Named(hits_[i], "EmiteBox")) {
      under = hits_[i];
      break;
    }
  }
  const engine::SceneObject* object = ObjectOf(under);
  if (object && object->GetComponent<MapBiologyOperation>()) {
    PickCreature(under);
  } else if (!object || !object->GetComponentInChildren<ElementTag>()) {
    // An object without a tag is considered only at detail level 2. At other levels this frame
    // changes neither the line nor the target.
    const SightManager* sight = SightManager::Instance();
    if (sight && sight->CurrentLod() == 2) HitLod2Object(under);
  } else {
    PickTagged(under);
  }
}

void TroopsGuidePath::DropTarget() {
  m_targetID = 0;
  m_targetType = -1;
  bTargetFlayDispaying = false;
  guide_marks::HideTargetSelected();
  // The scripts read the id 0 as no target.
  KEGUITools::EmitEvent("EVT.CSToLua.TroopSelectTarget", lua::Value(0));
}

void TroopsGuidePath::Highlight(int64_t id, int32_t type, int32_t reportedKind,
                                const engine::SceneObject* at) {
  // The target is stored before the parent is looked up, so a release still uses it when there is
  // no parent. Only the event, which carries the parent's position, is left out then.
  m_targetID = id;
  m_targetType = type;
  bTargetFlayDispaying = true;
  const engine::Transform* parent = at ? at->GetTransform()->GetParent() : nullptr;
  if (!parent) return;
  KEGUITools::EmitEvent3("EVT.CSToLua.TroopSelectTarget", lua::Value(id), lua::Value(reportedKind),
                         guide_marks::PointValue(parent->LocalPosition()));
}

void TroopsGuidePath::PickCreature(const engine::RaycastHit& under) {
  const engine::SceneObject* object = ObjectOf(under);
  DrawGuidePathTo(under.point);
  // The component is known to exist, because Ray calls this only after finding it on the same
  // object.
  const int64_t id = object->GetComponent<MapBiologyOperation>()->id;
  m_buildSTS = false;
  const TroopsMgr* manager = TroopsMgr::Instance();
  // The player's own march gets the guide line but is not highlighted as a target.
  if (manager && manager->IsUserTroops(id)) return;
  // An id that finds no creature is reported as a troop, the same as one that is not a monster.
  const std::shared_ptr<MapBiology> creature = MapBiologyMgr::GetMapBiologyById(id);
  const ElementTagType kind = creature && creature->GetUnitType() == UnitType::Monster
                                  ? ElementTagType::Monster
                                  : ElementTagType::Troop;
  // The drag's result carries -1 for a creature; the scripts hear its kind.
  Highlight(id, -1, static_cast<int32_t>(kind), object);
  // Highlight has sent no event for an object without a parent. At detail level 2 it is sent here
  // instead, with the object's own position.
  if (!object->GetTransform()->GetParent()) {
    const SightManager* sight = SightManager::Instance();
    if (sight && sight->CurrentLod() == 2) {
      KEGUITools::EmitEvent3("EVT.CSToLua.TroopSelectTarget", lua::Value(id),
                             lua::Value(static_cast<int32_t>(kind)),
                             guide_marks::PointValue(object->GetTransform()->LocalPosition()));
    }
  }
}

void TroopsGuidePath::PickTagged(const engine::RaycastHit& under) {
  const engine::SceneObject* object = ObjectOf(under);
  const ElementTag* tag = object->GetComponentInChildren<ElementTag>();
  switch (tag->ElementType()) {
    case ElementTagType::City:
    case ElementTagType::Building:
    case ElementTagType::Element:
    case ElementTagType::Creature:
    case ElementTagType::Troop:
      break;
    default:
      // Other tag types change nothing, not even the line.
      return;
  }
  DrawGuidePathTo(under.point);
  if (m_buildSelectSelfCity && tag->ElementType() == ElementTagType::City &&
      tag->ID() == World::GetHotCityID()) {
    // Back over the own city the expedition started from: releasing here cancels it.
    m_buildSTS = true;
    return;
  }
  const auto kind = static_cast<int32_t>(tag->ElementType());
  Highlight(tag->ID(), kind, kind, object);
  m_buildSTS = false;
}

void TroopsGuidePath::HitLod2Object(const engine::RaycastHit& under) {
  const engine::SceneObject* object = ObjectOf(under);
  const MapBiologyOperation* mover =
      object ? object->GetComponentInChildren<MapBiologyOperation>() : nullptr;
  if (!mover || mover->id <= 0) return;
  // Far-zoom symbols carry their map object's kind in the id's top byte.
  constexpr int32_t kKindByTopByte[] = {1, 4, 2, 5, 3, 5, 3, 3, 3, 3, 5, 5};
  // The id is above 0 here. An id of 2^56 + 5 has the top byte 1 and gives kind 4; a top byte of
  // 12 or more is past the table and gives kind 3.
  const auto topByte = static_cast<uint64_t>(mover->id) >> 56;
  const int32_t kind = topByte < std::size(kKindByTopByte) ? kKindByTopByte[topByte] : 3;
  Highlight(mover->id, kind, kind, object);
  m_buildSTS = false;
}

// ---- multi-selection lines ----

engine::LineRenderer* TroopsGuidePath::NewMSLineRenderer() {
  // The caller must have checked lineRenderer. The copy is placed beside the original under the
  // same parent.
  engine::SceneObject* original = lineRenderer->GetSceneObject();
  engine::Transform* parent = original->GetTransform()->GetParent();
  engine::SceneObject* copy = engine::Instantiate(original, parent);
  copy->SetName("msLineRenderer");
  engine::Transform* place = copy->GetTransform();
  place->SetLocalPosition(engine::Vector3());
  place->SetLocalScale(engine::Vector3(1, 1, 1));
  place->SetLocalRotation(engine::Quaternion::Identity());
  auto* line = copy->GetComponent<engine::LineRenderer>();
  line->SetPositionCount(2);
  // The line stays hidden until CreateMSLineRenderers has set its two points, so it never shows
  // the points copied from the original.
  copy->SetActive(false);
  return line;
}

void TroopsGuidePath::CreateMSLineRenderers() {
  if (_double_objs.empty()) return;
  if (!lineRenderer) return;  // nothing to copy the extra lines from
  // Line i belongs to entry i of the multi-selection. Lines are only added here: three marches
  // selected after five use the first three again.
  while (_double_LineRenderers.size() < _double_objs.size()) {
    _double_LineRenderers.emplace_back(NewMSLineRenderer());
  }
  for (size_t i = 0; i < _double_objs.size(); ++i) {
    engine::LineRenderer* line = _double_LineRenderers[i].Get();
    if (!line) continue;
    const TroopsOPEventArgs& record = *_double_objs[i];
    engine::Vector3 start = TroopsMgr::GetTroopsWorldPosition(record.troopsID);
    // A zero position means that the march's place is not known, so the start recorded with the
    // selection is used.
    if (start == engine::Vector3()) start = record.sp;
    line->SetPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, hit.point);
    line->GetSceneObject()->SetActive(true);
  }
  KEGUITools::EmitEvent("EVT.CsToLua.DragScrollScreen", lua::Value(true));
}

// ---- finger up ----

void TroopsGuidePath::OnFingerUpForTroops(const GEventArgs& /*args*/) {
  KEGUITools::EmitEvent("EVT.CSToLua.OnFingerUpForTroops");
  KEGUITools::EmitEvent("EVT.CsToLua.DragScrollScreen", lua::Value(false));
  EndEmptyLandLongPress(false);
  // Read before the steps below, because a tap resets the members while the final report still
  // needs these values.
  engine::Vector3 end = m_endPoint;
  int64_t target = m_targetID;
  if (m_isDrag) {
    if (!m_selectTI) m_selectTI = LookUpTroops(m_selectID);
    // A receiver is called only for a drag of at least the minimum length. It gets the order when
    // there is also a target, or when the march has no item.
    const bool longEnough =
        engine::Vector3::Distance(m_startPoint, m_endPoint) >= TroopsMgr::MIN_MOVE_CHECK_DISTANCE;
    const bool toReceiver = m_endCallback && longEnough;
    if (!m_selectTI) {
      if (toReceiver) {
        // The receiver is moved out and the member emptied before the call, so it runs at most
        // once, and a new receiver set during the call is kept.
        const TroopsOPEndCallback receiver = std::move(m_endCallback);
        m_endCallback = nullptr;
        receiver(m_endPoint, m_selectID, m_targetID, m_targetType);
      }
    } else if (toReceiver && m_targetID != 0) {
      const TroopsOPEndCallback receiver = std::move(m_endCallback);
      m_endCallback = nullptr;
      receiver(m_endPoint, m_selectID, m_targetID, m_targetType);
    } else if (toReceiver || m_targetID == 0) {
      // Reached with no target: the march goes to the end point even when a receiver was given.
      m_selectTI->Move(m_endPoint);
    } else {
      // Reached with a target but no receiver, or with a drag too short for one.
      m_selectTI->SelectTarget(m_targetID, m_targetType, m_endPoint);
    }
    // Read again because the calls above may have changed the members; the target is cleared just
    // after.
    end = m_endPoint;
    target = m_targetID;
    m_isDrag = false;
    m_targetID = 0;
    HideGuidePath();
    ClearDoubleClick();
  } else if (m_selectID < 1 || m_tempSelectID == 0) {
    // No march is selected or the tap was not on one, so the tap leaves multi-selection instead of
    // selecting.
    m_endPoint = engine::Vector3();
    m_targetID = 0;
    ClearDoubleClick();
  } else {
    // A march other than the one just pressed ends the multi state before the tap is handled.
    if (m_selectID != m_tempSelectID && _bMulState) ClearDoubleClick();
    if (m_selectID == m_tempSelectID && m_selectTI && m_selectTI->troopsData() && SelectedIsOwn()) {
      CheckDoubleClick(m_selectID);
    }
    // The item may not have been found at the press, so it is looked up once more before the tap
    // selects the march.
    if (!m_selectTI) m_selectTI = LookUpTroops(m_selectID);
    if (m_selectTI) m_selectTI->SelectState();
  }
  FreezeCamera(false);
  if (m_fingerDownPosition != kNoFingerDown) {
    const engine::Vector3 pointer = PointerPosition();
    const engine::Vector3 down(m_fingerDownPosition.x, m_fingerDownPosition.y, 0.0f);
    // Only x and y count. A press at (100, 200) released at (106, 208) is exactly 10 pixels away
    // and still closes the interface.
    if (engine::Vector3::Distance(engine::Vector3(pointer.x, pointer.y, 0.0f), down) <=
        kExpeditionCloseDistance) {
      KEGUITools::EmitEvent("CS.EUI.TroopsExpeditionUI.Close");
    }
  }
  // Finishing an expedition drag hides the guide lines, whether or not one ran. The tap steps
  // above have dropped the target by now; the report takes the one read at the start.
  CheckBuildEXTroops(target);
  KEGUITools::EmitEvent3("EVT.CSToLua.TroopSelectTargetEnd", guide_marks::PointValue(end),
                         lua::Value(target), lua::Value());
  // Reset so that a second release without a new press skips the close check.
  m_fingerDownPosition = kNoFingerDown;
  guide_marks::HideTargetSelected();
}

// ---- double tap, multi-selection, removal ----

void TroopsGuidePath::CheckDoubleClick(int64_t id) {
  // The remembered id is cleared when the timer runs out, so a match means that the second tap
  // came in time.
  if (id != 0 && id == _double_clickedID) {
    if (m_selectTI) m_selectTI->OnDoubleClick(id);
    _bMulState = true;
    return;
  }
  for (const std::shared_ptr<TroopsOPEventArgs>& record : _double_objs) {
    // Tapping a march that is already in the multi-selection keeps the selection as it is.
    if (record && record->troopsID == id) return;
  }
  if (_double_isClickTimer && id == 0) return;
  // Must come before the timer starts, because it resets the remembered id and the elapsed time.
  ClearDoubleClick();
  if (id != 0) StartDoubleClickTimer(id);
}

void TroopsGuidePath::StartDoubleClickTimer(int64_t id) {
  _double_isClickTimer = true;
  _double_clickedID = id;
}

// Resets the id, the time and the limit but not the running flag, which both callers switch off
// first.
void TroopsGuidePath::EndDoubleClickTimer() {
  _double_clickedID = 0;
  _double_clickTimer = 0.0f;
  _double_clickTimeLimit = 0.3f;
}

void TroopsGuidePath::ClearDoubleClick() {
  _bMulState = false;
  _bMulSelect = false;
  _double_isClickTimer = false;
  EndDoubleClickTimer();
  ClearMultiSelect();
  DeactivateExtraLines();
  KEGUITools::EmitEvent("EVT.CSToLua.CancelMulSelect");
}

// Empties the list and hides its lines, but leaves the _bMulState and _bMulSelect flags alone;
// ClearDoubleClick resets those as well.
void TroopsGuidePath::ClearMultiSelect() {
  _double_objs = {};
  DeactivateExtraLines();
  KEGUITools::EmitEvent("EVT.Troops.MultiSelect.Clear");
}

void TroopsGuidePath::OnSetMultiSelectTroops(const GEventArgs& args) {
  const auto* record = dynamic_cast<const TroopsMSOPEventArgs*>(&args);
  if (!record) return;
  _double_objs = record->msopList;
  if (!_double_objs.empty()) _bMulSelect = true;
}

void TroopsGuidePath::OnClearMultiSelectTroops(const GEventArgs& /*args*/) {
  ClearMultiSelect();
}

void TroopsGuidePath::OnTroopsRemove(const GEventArgs& args) {
  if (!args.args || args.args->empty()) return;
  const std::any& value = (*args.args)[0];
  int64_t id = 0;
  // any_cast matches the exact type, so both integer widths are tried. A value of another type
  // leaves the id at 0 and the event is ignored.
  if (const auto* wide = std::any_cast<int64_t>(&value)) {
    id = *wide;
  } else if (const auto* narrow = std::any_cast<int32_t>(&value)) {
    id = *narrow;
  }
  if (id <= 0) return;
  // Clear also ends a running drag, so OnTick stops drawing for the removed march. The
  // multi-selection is emptied with it, and the loop below then finds nothing.
  if (id == m_selectID) {
    HideGuidePath();
    Clear();
    ClearMultiSelect();
  }
  // The test comes before the decrement, so the unsigned index cannot wrap on an empty list: with
  // three entries i runs 2, 1, 0.
  for (size_t i = _double_objs.size(); i-- > 0;) {
    if (!_double_objs[i] || _double_objs[i]->troopsID != id) continue;
    // The line is found by the entry's index, so it is hidden before the erase shifts the later
    // entries down. There may be fewer lines than entries, as lines are created only during a
    // drag.
    if (i < _double_LineRenderers.size() && _double_LineRenderers[i]) {
      _double_LineRenderers[i]->GetSceneObject()->SetActive(false);
    }
    guide_marks::ReleaseMultiSelectSelfTroops(id);
    _double_objs.erase(_double_objs.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}

}  // namespace orvessa
