#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/TypeRegistry.h"

namespace orvessa {

// A component that keeps a LuaBehaviour as its script half and caches functions of its table.
// At an environment reset LuaBehaviour::ClearAll and ReloadAll deliver the messages of the
// same names to it.
//
// ClearLuaBehaviour: when it holds a behaviour, remember its LuaPath, destroy the behaviour
// and drop every function handle cached from its table. ReloadLuaBehaviour: clear, then, when
// a path was remembered, get or add a behaviour on the own object, set the path, Reload it
// (no wake: "Awake" and "Start" do not run again) and cache the functions afresh. A second
// clear finds nothing to clear (an object can sit in the pool more than once).
class ILuaBehaviourOwner {
 public:
  virtual ~ILuaBehaviourOwner() = default;
  virtual void ClearLuaBehaviour() = 0;
  virtual void ReloadLuaBehaviour() = 0;
};

// Registers the two messages on the owner's component type T, so that messages by name reach
// them. A registration helper of the C++ side, beside the interface rather than in it.
template <class T>
engine::TypeInfo& AddLuaBehaviourOwnerMessages(engine::TypeInfo& type) {
  return type
      .AddMessage("ClearLuaBehaviour",
                  [](engine::Component& owner, const engine::MessageArg&) {
                    static_cast<T&>(owner).ClearLuaBehaviour();
                  })
      .AddMessage("ReloadLuaBehaviour", [](engine::Component& owner, const engine::MessageArg&) {
        static_cast<T&>(owner).ReloadLuaBehaviour();
      });
}

}  // namespace orvessa
