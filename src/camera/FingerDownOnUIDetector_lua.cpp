/*
 * Makes FingerDownOnUIDetector usable from Lua as an object held by shared_ptr. Most entries bind
 * directly to members; the lambdas adapt what C++ and Lua express differently, namely optional
 * functions, an optional hit list and a plain data member. Touch state is exposed through getters,
 * apart from isTouchDownOverUI, which scripts may also write.
 */
#include <memory>
#include <optional>
#include <type_traits>

#include "camera/CameraSubsystem.h"
#include "camera/FingerDownOnUIDetector.h"
#include "core/lua/bindings/MathTables.h"
#include "core/lua/bindings/PhysicsTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedObject.h"

// The specialization has to be declared before anything instantiates the trait for this class, so
// it stands ahead of the registration function.
template <>
struct lua::SharedClass<orvessa::FingerDownOnUIDetector> : std::true_type {};

namespace orvessa {

void RegisterFingerDownOnUIDetector(lua::LuaState& state) {
  using D = FingerDownOnUIDetector;
  // New returns a shared_ptr, so a detector made by a script shares ownership with any C++ holder
  // of that pointer.
  lua::SharedClassBinder<D>(state, "FingerDownOnUIDetector")
      .Static("New", [] { return std::make_shared<D>(); })
      .StaticField("MoveThreshold", [] { return D::MoveThreshold; })
      .Method("InitTouchDetect", &D::InitTouchDetect)
      .Method("UpdateTouchDetect", &D::UpdateTouchDetect)
      // f(obj) answering true for an interface object that does not count; nil removes it.
      .Method(
          "SetIgnoreTouchOnUIChek",
          [](D& detector, const std::optional<lua::LuaFunction>& function) {
            // Nil and an empty function both become an empty std::function, which is what
            // IsTouchedUI tests before it asks the predicate.
            if (!function || function->IsEmpty()) {
              detector.SetIgnoreTouchOnUIChek(nullptr);
              return;
            }
            // The Lua function is copied into the closure because the parameter is gone once this
            // call returns, while the detector asks the predicate later.
            detector.SetIgnoreTouchOnUIChek([predicate = *function](engine::SceneObject* object) {
              return predicate.Call1(object);
            });
          })
      .Method("SetDragStartOutUI",
              [](D& detector, const std::optional<lua::LuaFunction>& function) {
                // An empty callback must not be wrapped: BeginTouch would see a non-empty
                // std::function and call it.
                if (!function || function->IsEmpty()) {
                  detector.SetDragStartOutUI(nullptr);
                  return;
                }
                detector.SetDragStartOutUI([callback = *function] { callback.Call(); });
              })
      .Property("EnableFrezonCamera", &D::EnableFrezonCamera, &D::SetEnableFrezonCamera)
      .Method("IsTouchedUI", &D::IsTouchedUI)
      .Static("GetTouchDown", &D::GetTouchDown)
      .Static("GetTouching", &D::GetTouching)
      .Static("GetTouchUp", &D::GetTouchUp)
      .Method(
          "OnPreDragStart",
          [](D& detector, const engine::Vector3& point, const std::optional<RaycastHitList>& hits) {
            // A missing list becomes a null pointer. Otherwise the pointer refers to the argument
            // of this call and must not be kept beyond it.
            detector.OnPreDragStart(point, hits ? &*hits : nullptr);
          })
      .Property("isTouching", &D::isTouching)
      .Property("isMoving", &D::isMoving)
      .Property("lastTouchX", &D::lastTouchX)
      .Property("lastTouchY", &D::lastTouchY)
      .Property("frezonCamera", &D::frezonCamera)
      .Property(
          "isTouchDownOverUI", [](const D& detector) { return detector.isTouchDownOverUI; },
          [](D& detector, bool over) { detector.isTouchDownOverUI = over; });
}

}  // namespace orvessa
