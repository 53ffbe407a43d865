/*
 * Sorts touches between the interface and the map. Start runs on the first tick, installing a
 * global touch filter and building the detector; both consult IsThroughUIObj to recognise the
 * pass-through object. Later ticks only drive the detector. The filter is not owned by the
 * component, so OnDestroy and the destructor both take it down through StopFilter.
 */
#include "camera/TouchInputSupport.h"

#include <utility>
#include <vector>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/gestures/GestureLibrary.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace orvessa {

const engine::TypeInfo& TouchInputSupport::StaticType() {
  static const engine::TypeInfo type("TouchInputSupport", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<TouchInputSupport>(); });
  return type;
}

TouchInputSupport::~TouchInputSupport() {
  StopFilter();
}

void TouchInputSupport::SetThroughUIObj(engine::SceneObject* obj) {
  _throughUIObj = engine::Ref<engine::SceneObject>(obj);
  if (_onUIDetector) _onUIDetector->SetEnableFrezonCamera(obj != nullptr);
}

void TouchInputSupport::SetDragStartOutUIAction(
    FingerDownOnUIDetector::DragStartOutUIAction action) {
  TouchInputSupport* support = Instance();
  if (support && support->_onUIDetector)
    support->_onUIDetector->SetDragStartOutUI(std::move(action));
}

void TouchInputSupport::SetDragOutUIFrezonCamera(bool enable) {
  TouchInputSupport* support = Instance();
  if (support && support->_onUIDetector) support->_onUIDetector->SetEnableFrezonCamera(enable);
}

void TouchInputSupport::OnWake() {
  ComponentSingleton<TouchInputSupport>::OnWake();
  if (Instance() != this) {
    engine::Debug::LogWarning(
        "TouchInputSupport: another one is already running; this one stays idle");
  }
}

void TouchInputSupport::OnTick() {
  if (Instance() != this) return;
  // The detector doubles as the mark that Start has run, so the filter is installed once.
  if (!_onUIDetector) Start();
  _onUIDetector->UpdateTouchDetect();
}

void TouchInputSupport::OnDestroy() {
  StopFilter();
  // A touch held over the interface would otherwise leave scene input off for good.
  if (_onUIDetector) _onUIDetector->InitTouchDetect();
}

bool TouchInputSupport::IsOverUI(const engine::Vector2& position) const {
  if (!engine::ui::EventSystem::Current()) return false;
  // Only the first hit decides: with the pass-through object in front, the touch reaches the map
  // even if other elements were hit too.
  const std::vector<engine::ui::Graphic*> results = engine::ui::EventSystem::RaycastAll(position);
  if (results.empty()) return false;
  return !IsThroughUIObj(results.front()->GetSceneObject());
}

bool TouchInputSupport::IsThroughUIObj(engine::SceneObject* object) const {
  // Both null tests are needed to keep a null object from matching an unset slot.
  return object && _throughUIObj && _throughUIObj.Get() == object;
}

void TouchInputSupport::Start() {
  engine::gestures::GestureLibrary::SetGlobalTouchFilter(
      [](int /*finger*/, const engine::Vector2& position) {
        // Looks the instance up on each touch; without one, every touch is let through.
        const TouchInputSupport* support = Instance();
        return !support || !support->IsOverUI(position);
      });
  filterInstalled_ = true;
  _onUIDetector = std::make_unique<FingerDownOnUIDetector>();
  _onUIDetector->InitTouchDetect();
  const engine::Ref<TouchInputSupport> self(this);
  _onUIDetector->SetIgnoreTouchOnUIChek(
      [self](engine::SceneObject* object) { return self && self->IsThroughUIObj(object); });
}

void TouchInputSupport::StopFilter() {
  // The flag ties removal to the installer: an idle component, or the destructor after OnDestroy,
  // must not remove a filter that another instance has installed.
  if (!filterInstalled_) return;
  filterInstalled_ = false;
  engine::gestures::GestureLibrary::SetGlobalTouchFilter(nullptr);
}

}  // namespace orvessa
