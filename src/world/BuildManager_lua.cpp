/*
 * Registers the building manager as the script class BuildManager. One binder collects the static
 * operations, the instance methods and the path constants and is then handed to
 * BindBuildManagerNpcs, so all of these names end up on one class. Most entries point straight at
 * a manager function; small lambdas step in where an argument has to be adapted, such as a Lua
 * function that becomes a C++ callback. Instance and pickedAnim are read through functions on
 * access, so the scripts see the current value and not the one at registration.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "camera/UserHandlerBindings.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Delegates.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "world/BuildManager.h"
#include "world/BuildManagerBindings.h"
#include "world/BuildScriptClasses.h"
#include "world/WorldSubsystem.h"

namespace orvessa {

namespace build_manager_binding_detail {

// A further path constant needs only a new pair in the table, whose first part is the name the
// scripts read.
void BindBuildingConstants(BuildManagerBinder& binder) {
  const std::pair<const char*, const char*> paths[] = {
      {"BUILD_LOCKED_NORMAL", BuildManager::BUILD_LOCKED_NORMAL},
      {"BUILD_LOCKED_SMALL", BuildManager::BUILD_LOCKED_SMALL},
      {"BUILD_ABLE_NORMAL", BuildManager::BUILD_ABLE_NORMAL},
      {"BUILD_ABLE_SMALL", BuildManager::BUILD_ABLE_SMALL},
      {"EFFECT_FIRE", BuildManager::EFFECT_FIRE},
      {"EFFECT_SELLP", BuildManager::EFFECT_SELLP},
      {"EFFECT_UPGRADE_SMOKE", BuildManager::EFFECT_UPGRADE_SMOKE},
      {"EFFECT_UPGRADING", BuildManager::EFFECT_UPGRADING},
      {"EFFECT_UPGRADE_FINISH", BuildManager::EFFECT_UPGRADE_FINISH},
      {"EFFECT_RESEARCH", BuildManager::EFFECT_RESEARCH},
      {"EFFECT_TREAT", BuildManager::EFFECT_TREAT},
      {"EFFECT_GRADE_UP", BuildManager::EFFECT_GRADE_UP},
  };
  for (const auto& [name, path] : paths) {
    // The path is copied into the lambda as a string of its own, so the getter does not depend on
    // the loop variable or the local array, which are gone once this function returns.
    binder.StaticField(name, [value = std::string(path)] { return value; });
  }
}

}  // namespace build_manager_binding_detail

// The building manager's buildings: the scripts' operations on the class table, the group
// operations of the one manager on BuildManager.Instance (called with ':'), the constants and
// EffectType; then the NPCs' and the caravan's part.
void RegisterBuildManager(lua::LuaState& state) {
  using Manager = BuildManager;
  BuildManagerBinder binder(state, "BuildManager");
  // Static entries are called without a manager object, while those added by Method receive one as
  // self. The lambda around RemoveBuildEffect fixes the script call to a single entity argument.
  binder.Static("New", lua::ComponentConstructor<BuildManager>())
      .StaticField("Instance", [] { return BuildManager::Instance(); })
      .StaticField(
          "pickedAnim", [] { return Manager::pickedAnim.Get(); },
          [](engine::Transform* carrier) {
            // Sets the carrier that PlayPickedAnim and StopPickedAnim work on; while it refers to
            // nothing, both return at once. Its scene object must carry both an
            // Anim_TargetModifier and an Anim_Widget, or the two calls have no effect.
            Manager::pickedAnim = engine::Ref<engine::Transform>(carrier);
          })
      .Static("SetMyCityId", &Manager::SetMyCityId)
      .Static("AddBuild", &Manager::AddBuild)
      .Static("CreateEntity", &Manager::CreateEntity)
      .Static("UpdateBuildEntity", &Manager::UpdateBuildEntity)
      .Static("GetBuildWorldPos", &Manager::GetBuildWorldPos)
      .Static("GetBuildObject", &Manager::GetBuildObject)
      .Static("PickBuildById", &Manager::PickBuildById)
      .Static("SetUpgradeMark", &Manager::SetUpgradeMark)
      .Static("SetEffect", &Manager::SetEffect)
      .Static("RemoveEffect", &Manager::RemoveEffect)
      .Static("PlayPickedAnim", &Manager::PlayPickedAnim)
      .Static("StopPickedAnim", &Manager::StopPickedAnim)
      .Static("GetBuildsInCity", &Manager::GetBuildsInCity)
      .Static("GetBuildEntityById", &Manager::GetBuildEntityById)
      .Static("SetBuildEntity", &Manager::SetBuildEntity)
      .Static("RemoveBuildEntity", &Manager::RemoveBuildEntity)
      .Static(
          "RemoveBuildEffect",
          [](const std::shared_ptr<BuildEntity>& entity) { Manager::RemoveBuildEffect(entity); })
      .Method("ShowAll", &Manager::ShowAll)
      .Method("RemoveAllBuild", &Manager::RemoveAllBuild)
      .Method("ClearAll", &Manager::ClearAll)
      .Method("LoadBuildsByCity",
              [](Manager& self, int64_t cityId, const lua::LuaFunction& loadedAction) {
                // With no valid Lua function, an empty std::function is passed on. It tests false,
                // so the receiver can tell that there is nothing to call when loading ends.
                self.LoadBuildsByCity(cityId, loadedAction.IsValid() ? lua::ToAction(loadedAction)
                                                                     : std::function<void()>());
              })
      .Method("UnloadBuildsByCity", &Manager::UnloadBuildsByCity)
      .Method("ShowBuildByCity", &Manager::ShowBuildByCity)
      .Method("HideBuildByCity", &Manager::HideBuildByCity);
  BindUserHandlerOperations(binder);
  build_manager_binding_detail::BindBuildingConstants(binder);
  // The enum is registered on the state under a dotted name, not through the binder. The values
  // come from the C++ enum, so renumbering it needs no change here, but a new effect type stays
  // unknown to the scripts until a pair is added to this list.
  lua::BindEnum<Manager::EffectType>(state, "BuildManager.EffectType",
                                     {{"SLEEP", Manager::EffectType::SLEEP},
                                      {"UPGRADE_FINISH", Manager::EffectType::UPGRADE_FINISH},
                                      {"SMOKE_UPGRADE", Manager::EffectType::SMOKE_UPGRADE},
                                      {"FIRE", Manager::EffectType::FIRE},
                                      {"UPGRADING", Manager::EffectType::UPGRADING},
                                      {"LOCKED", Manager::EffectType::LOCKED},
                                      {"BUILD_ABLE", Manager::EffectType::BUILD_ABLE},
                                      {"RESEARCH", Manager::EffectType::RESEARCH},
                                      {"TREAT", Manager::EffectType::TREAT},
                                      {"GRADE_UP", Manager::EffectType::GRADE_UP}});
  // Extends the same binder, so the names bound there share the class with those above and must
  // differ from them to stay reachable.
  BindBuildManagerNpcs(binder, state);
}

}  // namespace orvessa
