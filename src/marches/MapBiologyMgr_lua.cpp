#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "marches/BiologyAttr_lua.h"
#include "marches/MapBiology.h"
#include "marches/MapBiologyMgr.h"
#include "marches/MarchesSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "world/ProceduralScriptClasses.h"

namespace orvessa {

// Every member is on the class table. A creature crosses as a streamed object of its own class.
void RegisterMapBiologyMgr(lua::LuaState& state) {
  using M = MapBiologyMgr;
  lua::ClassBinder<M>(state, "MapBiologyMgr")
      .Static("New", lua::ComponentConstructor<M>())
      .StaticField("Instance", [] { return M::Instance(); })
      .Static(
          "GetMapBiologyById",
          [](int64_t id) -> std::shared_ptr<ProceduralElememt> { return M::GetMapBiologyById(id); })
      .Static("GetMapBiologyObjectPosition", &M::GetMapBiologyObjectPosition)
      .Static("GetSpeed", &M::GetSpeed)
      .Static("TurnToByBattleTarget", &M::TurnToByBattleTarget)
      .Static("SwithShadowMode", &M::SwithShadowMode)
      .Static("SetBiologyAttrs", &M::SetBiologyAttrs)
      .Static("GetGetBiologyAttr", &M::GetGetBiologyAttr)
      .StaticField(
          "bSimpleShadow", [] { return M::bSimpleShadow; },
          [](bool flag) { M::bSimpleShadow = flag; })
      // The table crosses as an array copy of the shared entries; assigning an array installs
      // its entries (from 1 to its length) as the new list, nil an empty one. An element that is
      // no BiologyAttr fails the assignment with a script error.
      .StaticField(
          "biologyAttrs", [] { return M::biologyAttrs; },
          [](const lua::LuaTable& attrs) {
            std::vector<std::shared_ptr<BiologyAttr>> list;
            const int64_t count = attrs.IsEmpty() ? 0 : attrs.Length();
            for (int64_t i = 1; i <= count; ++i) {
              std::shared_ptr<BiologyAttr> attr = lua::ToShared<BiologyAttr>(attrs.Get(i));
              if (!attr) {
                throw std::invalid_argument("MapBiologyMgr.biologyAttrs: element " +
                                            std::to_string(i) + " is no BiologyAttr");
              }
              list.push_back(std::move(attr));
            }
            M::biologyAttrs = std::move(list);
          });
}

}  // namespace orvessa
