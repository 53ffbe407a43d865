#pragma once

#include <optional>

#include "camera/IUserHandlerBase.h"
#include "core/lua/bindings/PhysicsTypes.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// Binds the gesture-handler operations of a handler class T on its script binding, so that
// scripts call them as the dispatcher does: handler:OnTap(point, object),
// handler:OnDragStart(point, hits or nil) and the other drag phases, handler:OnPinch(delta,
// position, state), handler:OnPreDragStart(point, hits or nil). Every class implementing
// IUserHandlerBase calls this in its <Class>_lua.cpp.
template <class T>
lua::ClassBinder<T>& BindUserHandlerOperations(lua::ClassBinder<T>& binder) {
  using Hits = std::optional<RaycastHitList>;
  static constexpr auto list = [](const Hits& hits) { return hits ? &*hits : nullptr; };
  return binder
      .Method("OnTap",
              [](T& handler, const engine::Vector3& hitPosition, engine::SceneObject* hitedObject) {
                static_cast<IUserHandlerBase&>(handler).OnTap(hitPosition, hitedObject);
              })
      .Method("OnDragStart",
              [](T& handler, const engine::Vector3& hitPosition, const Hits& mutilHits) {
                static_cast<IUserHandlerBase&>(handler).OnDragStart(hitPosition, list(mutilHits));
              })
      .Method("OnDragInProgress",
              [](T& handler, const engine::Vector3& hitPosition, const Hits& mutilHits) {
                static_cast<IUserHandlerBase&>(handler).OnDragInProgress(hitPosition,
                                                                         list(mutilHits));
              })
      .Method("OnDragEnd",
              [](T& handler, const engine::Vector3& hitPosition, const Hits& mutilHits) {
                static_cast<IUserHandlerBase&>(handler).OnDragEnd(hitPosition, list(mutilHits));
              })
      .Method("OnPinch",
              [](T& handler, float delta, const engine::Vector3& tapPos, int state) {
                static_cast<IUserHandlerBase&>(handler).OnPinch(delta, tapPos, state);
              })
      .Method("OnPreDragStart", [](T& handler, const engine::Vector3& hitPosition,
                                   const Hits& mutilHits) {
        static_cast<IUserHandlerBase&>(handler).OnPreDragStart(hitPosition, list(mutilHits));
      });
}

}  // namespace orvessa
