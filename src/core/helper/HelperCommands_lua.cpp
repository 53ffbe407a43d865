#include <cstdint>
#include <string>

#include "core/helper/GCMask.h"
#include "core/helper/Helper.h"
#include "core/helper/HelperFamilies_lua.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

// A parameter table may be left out; the functions of the delayed calls and of DoGC arrive
// as nil handles when they are, and are refused with a log line.
void BindHelperCommands(lua::ClassBinder<>& binder) {
  binder
      .Static("DoCmd", [](const std::string& name,
                          const lua::Value& parameters) { Helper::DoCmd(name, parameters); })
      .Static("DoGC", &Helper::DoGC)
      .Static("InvokeFrameDelay", &Helper::InvokeFrameDelay)
      .Static("InvokeTimeDelay", &Helper::InvokeTimeDelay);
}

void RegisterGCMask(lua::LuaState& state) {
  lua::BindEnum<GCMask>(state, "GCMask",
                        {{"LuaGC", GCMask::LuaGC},
                         {"HeapGC", GCMask::HeapGC},
                         {"ResourceGC", GCMask::ResourceGC},
                         {"LoaderGC", GCMask::LoaderGC},
                         {"Full", GCMask::Full},
                         {"Small", GCMask::Small}});
}

}  // namespace orvessa
