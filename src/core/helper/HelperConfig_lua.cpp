#include "core/helper/Helper.h"
#include "core/helper/HelperFamilies_lua.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A nil table reaches the dispatch as an empty handle, which it reports.
void BindHelperConfig(lua::ClassBinder<>& binder) {
  binder.Static("SetGameConfig", &Helper::SetGameConfig)
      .Static("SetAppConfig", &Helper::SetAppConfig)
      .Static("SetSetting", &Helper::SetSetting)
      .Static("GetSetting", &Helper::GetSetting);
}

}  // namespace orvessa
