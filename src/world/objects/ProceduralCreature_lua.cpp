#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/lua/bindings/EventHandles.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralCreature.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Creatures on the map come from WorldObjectPool.SpawnCreature; one made with New belongs to
// no map. A creature has the members of every streamed object (ProceduralBase) and its own.
// OnObjectLoaded reads as the creature's own event (AddListener(f) with f(obj), ...); the
// handle keeps the creature alive.
void RegisterProceduralCreature(lua::LuaState& state) {
  using Creature = ProceduralCreature;
  using LoadedHandle = EventHandle<engine::SceneObject*>;
  procedural_family::JoinProceduralFamily<Creature>();
  lua::SharedClassBinder<Creature> binder(state, "ProceduralCreature");
  procedural_bindings::BindProceduralBaseMembers(binder);
  binder.Static("New", [] { return std::make_shared<Creature>(); })
      .Method("LoadMainObj",
              [](Creature& self, const std::string& prefab) { self.LoadMainObj(prefab); })
      .Method("DestroyMainObj",
              [](Creature& self, bool enableFade) { self.DestroyMainObj(enableFade); })
      .Method("CheckUpdatePrefabByLod",
              [](Creature& self, int32_t curLod) { self.CheckUpdatePrefabByLod(curLod); })
      .Method("OnAgentMoving",
              [](Creature& self, const engine::Vector3& worldPos) { self.OnAgentMoving(worldPos); })
      .Method("OnRelease", [](Creature& self) { self.OnRelease(); })
      .Method("Init", [](Creature& self,
                         const std::function<void()>& removeAction) { self.Init(removeAction); })
      .Property("MainObject", [](const Creature& self) { return self.MainObject(); })
      .Property("OnObjectLoaded",
                [](Creature& self) {
                  LoadedHandle handle;
                  handle.own = std::shared_ptr<Creature::ObjectLoadedEvent>(self.shared_from_this(),
                                                                            &self.OnObjectLoaded());
                  return handle;
                })
      .Method("UpdatePos", [](Creature& self, int32_t x, int32_t z) { self.UpdatePos(x, z); })
      .Method("UpdateColor",
              [](Creature& self, const engine::Color& color) { self.UpdateColor(color); });
}

}  // namespace orvessa
