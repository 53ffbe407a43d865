#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/obb/ObbDownloadHelper.h"

namespace orvessa {

void RegisterObbDownloadHelper(lua::LuaState& state) {
  lua::ClassBinder<ObbDownloadHelper>(state, "ObbDownloadHelper")
      .Static("New", lua::ComponentConstructor<ObbDownloadHelper>())
      .Static("FindMain", &ObbDownloadHelper::FindMain)
      .Property("isNeedResume", &ObbDownloadHelper::isNeedResume, &ObbDownloadHelper::SetNeedResume)
      .Method("SetNeedResume", &ObbDownloadHelper::SetNeedResume);
}

}  // namespace orvessa
