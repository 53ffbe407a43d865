/*
 * Builds the script interface that two scene managers share, as one template over the manager
 * type. Each entry is a small lambda or constructor handed to the class binder, and the lambdas do
 * little more than forward to the manager, so checks on ids and slots are left to it. The work
 * done here is adapting types: engine references are unwrapped for scripts and wrapped again on
 * assignment, shared event objects become raw pointers, and a ray hit is reduced to its point. The
 * manager type must offer every member named here, or the template does not compile for it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/lua/bindings/GestureTypes.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// What the arena and the dungeon manager show the scripts alike: `New(obj)` and `Instance` and
// `UpdateTarget` on the class table; the lookups, the slot and stance operations and the input
// handler on the instance with ':' (the drag handlers take the hit position; the multi-hit
// list goes in as none); the scene parts and `m_ray` as values, and `m_hit` read and written as
// its hit point.
template <class M>
void BindBattleSceneMgrMembers(lua::ClassBinder<M>& binder) {
  // The calls chain on the binder, so a new entry goes anywhere before the closing semicolon. An
  // entry that fits only one of the managers cannot go here, because the template is compiled for
  // each of them.
  binder.Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static("UpdateTarget",
              [](int32_t idx, int32_t targetIdx, const lua::LuaFunction& callback) {
                // Called on the class and not on an instance, so the manager has to provide it as
                // a static function. The lambda returns nothing; the callback is the only way
                // offered here for an answer to reach the script.
                M::UpdateTarget(idx, targetIdx, callback);
              })
      .Method("GetTroops", [](const M& self, int64_t id) { return self.GetTroops(id); })
      .Method("GetTroopsObjByIdx",
              [](const M& self, int32_t idx) { return self.GetTroopsObjByIdx(idx); })
      .Method("UpdateSelectedPlotPosition",
              [](M& self, int64_t id, const engine::Vector3& position, bool isReset) {
                self.UpdateSelectedPlotPosition(id, position, isReset);
              })
      .Property(
          "TroopsRoot", [](const M& self) { return self.TroopsRoot.Get(); },
          [](M& self, engine::Transform* root) {
            // The field is an engine reference while scripts handle the plain transform, so the
            // setter wraps what the getter unwraps with Get().
            self.TroopsRoot = engine::Ref<engine::Transform>(root);
          })
      .Property(
          "m_hit", [](const M& self) { return self.m_hit.point; },
          [](M& self, const engine::Vector3& point) {
            // The whole hit is reset before the point goes in, otherwise the collider of an
            // earlier raycast would stay paired with a point it never belonged to. After a script
            // writes (3, 0, 5), the point reads back as (3, 0, 5) and every other part of the hit
            // has its default value.
            self.m_hit = engine::RaycastHit();
            self.m_hit.point = point;
          })
      .Method("GetTroopsByIdx", [](const M& self, int32_t idx) { return self.GetTroopsByIdx(idx); })
      .Method("GetPlotItemByID", [](const M& self, int64_t id) { return self.GetPlotItemByID(id); })
      .Method("GetPlotItemByIdx",
              [](const M& self, int32_t idx) { return self.GetPlotItemByIdx(idx); })
      .Method("ClickPlot", [](M& self, int64_t id, bool active) { self.ClickPlot(id, active); })
      .Method("SwitchTroopsStance",
              [](M& self, int64_t id, int32_t oldIdx, int32_t newIdx) {
                // No result is passed back to the script. One that needs to know which march now
                // stands on either slot has to look the slots up afterwards, for instance with
                // GetPlotItemByIdx.
                self.SwitchTroopsStance(id, oldIdx, newIdx);
              })
      .Method("GetHitPosition", [](const M& self) { return self.GetHitPosition(); })
      .Method("OnTap", [](M& self, const engine::Vector3& point,
                          engine::SceneObject* obj) { self.OnTap(point, obj); })
      .Method("OnDragStart",
              [](M& self, const engine::Vector3& point) { self.OnDragStart(point, nullptr); })
      .Method("OnDragInProgress",
              [](M& self, const engine::Vector3& point) { self.OnDragInProgress(point, nullptr); })
      .Method("OnDragEnd",
              [](M& self, const engine::Vector3& point) { self.OnDragEnd(point, nullptr); })
      .Method("OnPinch", [](M& self, float delta, const engine::Vector3& tapPos,
                            int phase) { self.OnPinch(delta, tapPos, phase); })
      .Method("OnPreDragStart",
              [](M& self, const engine::Vector3& point) { self.OnPreDragStart(point, nullptr); })
      .Property("Children", [](const M& self) { return self.Children(); })
      .Method("SceneFingerAction",
              [](M& self, const std::shared_ptr<engine::gestures::FingerDownEvent>& fingerDown,
                 const std::shared_ptr<engine::gestures::FingerUpEvent>& fingerUp) {
                // The shared pointers keep both events alive for the length of this call, and the
                // manager sees them raw, as it does when the input dispatcher calls it. An empty
                // pointer arrives as null. The manager must not store either one, since nothing
                // here guarantees that the event outlives the call.
                self.SceneFingerAction(fingerDown.get(), fingerUp.get());
              })
      .Property("plots", [](const M& self) { return self.plots(); })
      .Property(
          "maxChildTextureNum", [](const M& self) { return self.maxChildTextureNum(); },
          [](M& self, int32_t value) { self.SetmaxChildTextureNum(value); })
      .Property("texSheetSize", [](const M& self) { return self.texSheetSize(); })
      .Property(
          "TroopsUnitRoot", [](const M& self) { return self.TroopsUnitRoot.Get(); },
          [](M& self, engine::Transform* root) {
            self.TroopsUnitRoot = engine::Ref<engine::Transform>(root);
          })
      .Property(
          "UnitObj", [](const M& self) { return self.UnitObj.Get(); },
          [](M& self, engine::SceneObject* obj) {
            self.UnitObj = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "TroopsObj", [](const M& self) { return self.TroopsObj.Get(); },
          [](M& self, engine::SceneObject* obj) {
            self.TroopsObj = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "plotObj", [](const M& self) { return self.plotObj.Get(); },
          [](M& self, engine::SceneObject* obj) {
            // Replaces the reference only; objects already cloned from the earlier template are
            // neither rebuilt nor destroyed by the assignment.
            self.plotObj = engine::Ref<engine::SceneObject>(obj);
          })
      .Property(
          "m_ray", [](const M& self) { return self.m_ray; },
          [](M& self, const engine::Ray& ray) { self.m_ray = ray; });
}

}  // namespace orvessa
