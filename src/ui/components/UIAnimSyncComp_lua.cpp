#include "core/lua/bindings/ScriptLists.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"
#include "ui/components/UIAnimSyncComp.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

void RegisterUIAnimSyncComp(lua::LuaState& state) {
  using Sync = UIAnimSyncComp;
  // The state outlives every call of the functions registered in it.
  lua::LuaState* owner = &state;
  lua::ClassBinder<Sync> binder(state, "UIAnimSyncComp");
  BindField(binder, "skeletonGraphic", &Sync::skeletonGraphic);
  BindField(binder, "clipName", &Sync::clipName);
  BindField(binder, "enableResetParticleTime", &Sync::enableResetParticleTime);
  BindField(binder, "isInit", &Sync::isInit);
  BindField(binder, "needRefresh", &Sync::needRefresh);
  binder
      .Static("New", lua::ComponentConstructor<Sync>())
      // An array of the present particle systems, a copy at each read; assigning an array
      // replaces the list (an entry that is not a particle system is an error).
      .Property(
          "particleList", [owner](const Sync& sync) { return TableOf(*owner, sync.particleList); },
          [](Sync& sync, const lua::LuaTable& list) {
            sync.particleList = RefsOf<engine::ParticleSystem>(list, "UIAnimSyncComp.particleList");
          })
      .Method("Refresh", &Sync::Refresh);
}

}  // namespace orvessa
