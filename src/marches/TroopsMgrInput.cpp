// The march manager as a gesture handler of the scene input dispatcher: finger downs on marches,
// own buildings and open ground become internal events for the touch control, camera drags and
// pinches are forwarded, and a tap on a foreign march standing on the own city goes through to
// the city.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/ArenaMgr.h"
#include "battle/DungeonMgr.h"
#include "camera/CameraManager.h"
#include "camera/SceneManager.h"
#include "camera/SightManager.h"
#include "core/helper/InvariantNumbers.h"
#include "core/lua/GameEventMgr.h"
#include "marches/TroopsItem.h"
#include "marches/TroopsMgr.h"
#include "overlays/TileCollideItem.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/gestures/FingerEvents.h"
#include "world/BuildManager.h"
#include "world/ElementTag.h"
#include "world/World.h"

namespace orvessa {

namespace troops_input_detail {

// How near the own city's position a foreign march must stand for a tap on it to go to the city.
constexpr float kCityTapReach = 6.0f;

void RaiseWithoutArguments(EnumGameEvent event) {
  GameEventMgr::Call(event, ObjectArray{});
}

// A march operation whose start and end point are both the hit point.
TroopsOPEventArgs AtHitPoint(const engine::Vector3& hitPoint) {
  TroopsOPEventArgs args;
  args.sp = hitPoint;
  args.ep = hitPoint;
  return args;
}

// The current zoom level; the nearest one without a zoom-level manager.
int CurrentZoomLevel() {
  const SightManager* sight = SightManager::Instance();
  return sight ? sight->CurrentLod() : 0;
}

}  // namespace troops_input_detail

using troops_input_detail::AtHitPoint;
using troops_input_detail::RaiseWithoutArguments;

// One set flag is enough. The tap, drag start, drag end, pinch and finger handlers ask this before
// anything else, so while it is true they raise no event, and a press already remembered for the
// city is neither used nor cleared.
bool TroopsMgr::IsMapInputSuppressed() {
  return ArenaMgr::B_INARENA || DungeonMgr::B_INDUNGEON || DungeonMgr::B_INGUIDE;
}

// ---- registration with the dispatcher ----

void TroopsMgr::ListenToSceneInput() {
  SceneManager* dispatcher = SceneManager::Instance();
  if (!dispatcher) return;
  // A repeated call must drop the earlier registration first: the next line pair overwrites the
  // dispatcher and the action id, and without the old id that callback could no longer be removed.
  // With no live dispatcher the function has returned already and leaves any earlier registration
  // as it is.
  StopListeningToSceneInput();
  inputDispatcher_ = dispatcher;
  fingerActionId_ = dispatcher->AddFingerActionEvent(
      [self = engine::Ref<TroopsMgr>(this)](engine::gestures::FingerDownEvent* down,
                                            engine::gestures::FingerUpEvent* up) {
        // The manager is looked up again at each call, so a finger action that arrives after it is
        // gone does nothing instead of using a dead pointer.
        if (TroopsMgr* manager = self.Get()) manager->SceneFingerAction(down, up);
      });
  dispatcher->AddUserHandler(this);
}

// Unregisters from the dispatcher remembered at registration, not from the current instance,
// because the action id is only meaningful there. The reference is cleared first, so a second
// call, or one without a registration, returns early.
void TroopsMgr::StopListeningToSceneInput() {
  SceneManager* dispatcher = inputDispatcher_.Get();
  inputDispatcher_ = nullptr;
  if (!dispatcher) return;
  dispatcher->RemoveFingerActionEvent(fingerActionId_);
  dispatcher->RemoveUserHandler(this);
  fingerActionId_ = 0;
}

// ---- gestures ----

void TroopsMgr::OnTap(const engine::Vector3& /*hitPosition*/,
                      engine::SceneObject* /*hitedObject*/) {
  if (IsMapInputSuppressed()) return;
  // The tap's own arguments are not used: the position comes from the finger down that
  // OnMapFingerDown remembered.
  CheckClickTroopsInCity();
}

void TroopsMgr::OnDragStart(const engine::Vector3& /*hitPosition*/,
                            const RaycastHitList* /*mutilHits*/) {
  if (IsMapInputSuppressed() || B_MTS_SR_FC) return;
  RaiseWithoutArguments(EnumGameEvent::MapCameraStartDrag);
  // A press that turns into a drag is no tap, so the remembered city press is dropped before a
  // later tap could pick it up.
  ResetClickTroopsInCity();
}

void TroopsMgr::OnDragInProgress(const engine::Vector3& /*hitPosition*/,
                                 const RaycastHitList* /*mutilHits*/) {}

void TroopsMgr::OnDragEnd(const engine::Vector3& /*hitPosition*/,
                          const RaycastHitList* /*mutilHits*/) {
  if (IsMapInputSuppressed()) return;
  RaiseWithoutArguments(EnumGameEvent::MapCameraEndDrag);
}

void TroopsMgr::OnPinch(float /*delta*/, const engine::Vector3& /*tapPos*/, int /*state*/) {
  if (IsMapInputSuppressed()) return;
  RaiseWithoutArguments(EnumGameEvent::MapCameraOnPinch);
}

void TroopsMgr::OnPreDragStart(const engine::Vector3& /*hitPosition*/,
                               const RaycastHitList* /*mutilHits*/) {}

// ---- finger actions ----

void TroopsMgr::SceneFingerAction(engine::gestures::FingerDownEvent* fingerDown,
                                  engine::gestures::FingerUpEvent* fingerUp) {
  if (IsMapInputSuppressed()) return;
  // The result matters only when both events come in one call: false then swallows the finger up,
  // its event and the camera release included. A finger up that comes alone always goes on to the
  // lines below.
  if (fingerDown && !OnMapFingerDown(*fingerDown)) return;
  if (!fingerUp) return;
  RaiseWithoutArguments(EnumGameEvent::MapTroopsFingerUp);
  if (SceneManager* dispatcher = SceneManager::Instance()) dispatcher->SetFrezonCamera(false);
}

// Sorts a finger down by the first case that fits: own city, open ground, object name without an
// underscore, then march. True lets a finger up of the same call be handled too. That is the
// answer only in the march case, and not for a foreign march on the own city.
bool TroopsMgr::OnMapFingerDown(const engine::gestures::FingerDownEvent& fingerDown) {
  const engine::Vector3 hitPoint = fingerDown.Raycast().point;
  // The building test comes before the name test, so the city wins over whatever object was
  // selected. A building of another element type falls through to the checks below.
  if (const std::shared_ptr<TroopsOPEventArgs> building = CheckBuild(fingerDown);
      building && building->elemType == static_cast<int>(ElementTagType::City)) {
    GameEventMgr::Call(EnumGameEvent::MapSelfBuidFingerDown, *building);
    return false;
  }

  const std::optional<std::vector<std::string>> names = GetClickTroopsInfo(fingerDown);
  if (!names) {
    // Open ground: no march.
    GameEventMgr::Call(EnumGameEvent::MapTroopsFingerDown, AtHitPoint(hitPoint));
    return false;
  }
  if (names->size() == 1) {
    TroopsOPEventArgs element = AtHitPoint(hitPoint);
    element.elemID = 0;
    element.elemType = static_cast<int>(ElementTagType::Element);
    GameEventMgr::Call(EnumGameEvent::MapTroopsFingerDown, element);
    return false;
  }

  // A march's root, "troops_<id>"; a far-zoom symbol ("troops_sym_<id>") reads "sym", no id.
  int64_t id = 0;
  // Index 1 exists, since a split yields at least one part and the one-part case has returned.
  // "troops_42" gives 42; text that is no number gives 0 and ends without an event.
  if (!TryParseInt64((*names)[1], id)) id = 0;
  if (id < 1) return true;
  const std::shared_ptr<TroopsItem> march = GetTroops(id);
  if (!march) {
    RaiseWithoutArguments(EnumGameEvent::MapTroopsFingerDown);
    return true;
  }
  if (StandsOnMyCity(*march)) {
    // The screen point is kept rather than the hit point, because CheckClickTroopsInCity casts a
    // new ray through it once the tap is confirmed. No finger-down event is raised, so the march
    // is not selected.
    tempClickTroopsInCityPosition = engine::Input::MousePosition();
    bClickTroopsInCityPosition = true;
    return false;
  }
  TroopsOPEventArgs selected = AtHitPoint(hitPoint);
  selected.troopsID = id;
  GameEventMgr::Call(EnumGameEvent::MapTroopsFingerDown, selected);
  return true;
}

// No value means open ground; otherwise the list has at least one part. "troops_42" splits at
// index 6 into "troops" and "42", and a name without an underscore comes back whole as a single
// part.
std::optional<std::vector<std::string>> TroopsMgr::GetClickTroopsInfo(
    const engine::gestures::FingerDownEvent& fingerDown) {
  const engine::SceneObject* selection = fingerDown.Selection();
  if (!selection || selection->GetName() == "FullMapCollider") return std::nullopt;
  std::vector<std::string> parts;
  const std::string& name = selection->GetName();
  size_t start = 0;
  for (size_t split = name.find('_'); split != std::string::npos; split = name.find('_', start)) {
    parts.push_back(name.substr(start, split - start));
    start = split + 1;
  }
  parts.push_back(name.substr(start));
  return parts;
}

bool TroopsMgr::StandsOnMyCity(const TroopsItem& march) const {
  const MapBiologyData* data = march.mapBiologyData.get();
  if (!data || data->pid == PID) return false;
  // Level 0 is also the answer without a sight manager, so the distance check still runs then.
  if (troops_input_detail::CurrentZoomLevel() != 0) return false;
  const engine::Vector3 city =
      World::Coord2Pos(static_cast<int32_t>(MyCityCoord.x), static_cast<int32_t>(MyCityCoord.y));
  return engine::Vector3::Distance(march._worldPosition, city) <=
         troops_input_detail::kCityTapReach;
}

// ---- the tap handed through to the city ----

void TroopsMgr::CheckClickTroopsInCity() {
  const bool pending =
      bClickTroopsInCityPosition && tempClickTroopsInCityPosition != engine::Vector3();
  const engine::Vector3 screen = tempClickTroopsInCityPosition;
  // Cleared before the early returns, so one press is used at most once even when no camera or
  // building manager exists. The position was copied above because this call zeroes it.
  ResetClickTroopsInCity();
  if (!pending) return;
  engine::Camera* camera = CameraManager::GetMainCamera();
  BuildManager* buildings = BuildManager::Instance();
  if (!camera || !buildings) return;
  for (const engine::RaycastHit& hit :
       engine::Physics::RaycastAll(camera->ScreenPointToRay(screen))) {
    engine::SceneObject* object = hit.collider ? hit.collider->GetSceneObject() : nullptr;
    if (!object || object->GetName() != "Collider") continue;
    // The ray also meets the march in front of the city, so the object name and a tile component
    // on the object or above it pick out the building colliders.
    if (!object->GetComponentInParent<TileCollideItem>(true)) continue;
    buildings->OnTap(hit.point, object);
  }
}

void TroopsMgr::ResetClickTroopsInCity() {
  bClickTroopsInCityPosition = false;
  tempClickTroopsInCityPosition = engine::Vector3();
}

}  // namespace orvessa
