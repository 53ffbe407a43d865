/*
 * Gives scripts the streamed building class: the members shared with other streamed objects, then
 * the building's own state and operations. Properties write the fields directly and trigger
 * nothing, whereas NotifyDataSetChange compares, marks and queues a generation. Writing localPos
 * first and then notifying with the same position therefore counts as no move. parentCity is held
 * weakly: assigning it does not keep the city alive, and reading it gives null once the city is
 * gone.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "world/BuildEntity.h"
#include "world/BuildScriptClasses.h"
#include "world/WorldSubsystem.h"
#include "world/objects/ProceduralMemberBindings.h"

namespace orvessa {

// Buildings are made by BuildManager.AddBuild; one made with New(id) belongs to no city until a
// group takes it. A building has the members of every scripted streamed object (ProceduralLua)
// and its own.
void RegisterBuildEntity(lua::LuaState& state) {
  using Entity = BuildEntity;
  procedural_family::JoinProceduralFamily<Entity>();
  lua::SharedClassBinder<Entity> binder(state, "BuildEntity");
  procedural_bindings::BindProceduralLuaMembers(binder);
  // Made as a shared object because loading and notifying take shared or weak pointers to the
  // building itself, and shared_from_this throws on an object no shared pointer owns.
  binder.Static("New", [](int64_t id) { return std::make_shared<Entity>(id); })
      .Property(
          "bid", [](const Entity& self) { return self.bid; },
          [](Entity& self, int64_t bid) { self.bid = bid; })
      .Property(
          "localPos", [](const Entity& self) { return self.localPos; },
          [](Entity& self, const engine::Vector3& pos) { self.localPos = pos; })
      .Property(
          "buildObject", [](const Entity& self) { return self.buildObject.Get(); },
          [](Entity& self, engine::SceneObject* object) {
            // Swaps the reference alone: the object held before is neither released nor destroyed,
            // and no script function is called. The new one becomes the object that later
            // ReleaseBuildObject, SetBuildActive and ShowUpgradeMark calls act on.
            self.buildObject = engine::Ref<engine::SceneObject>(object);
          })
      .Property(
          "inited", [](const Entity& self) { return self.inited; },
          [](Entity& self, bool inited) { self.inited = inited; })
      .Property(
          "parentCity", [](const Entity& self) { return self.parentCity.lock(); },
          [](Entity& self, const std::shared_ptr<ProceduralCity>& city) { self.parentCity = city; })
      .Property(
          "HasSelected", [](const Entity& self) { return self.HasSelected; },
          [](Entity& self, bool selected) { self.HasSelected = selected; })
      .Property(
          "effectId", [](const Entity& self) { return self.effectId; },
          [](Entity& self, int64_t id) { self.effectId = id; })
      .Property(
          "effectId1", [](const Entity& self) { return self.effectId1; },
          [](Entity& self, int64_t id) { self.effectId1 = id; })
      .Property(
          "mUpdateParams", [](const Entity& self) { return self.mUpdateParams; },
          [](Entity& self, const lua::LuaTable& params) { self.mUpdateParams = params; })
      .Method("ForceFinish", [](Entity& self) { self.ForceFinish(); })
      .Method("DestroyObj", [](Entity& self) { self.DestroyObj(); })
      .Method("NotifyDataSetChange",
              [](Entity& self, const lua::LuaTable& param) { self.NotifyDataSetChange(param); })
      .Method("CheckUpdatePrefab",
              [](Entity& self, const std::string& prefab) { self.CheckUpdatePrefab(prefab); })
      .Method("SetBuildActive", [](Entity& self, bool value) { self.SetBuildActive(value); })
      .Method("ShowUpgradeMark", [](Entity& self, bool show) { self.ShowUpgradeMark(show); });
}

}  // namespace orvessa
