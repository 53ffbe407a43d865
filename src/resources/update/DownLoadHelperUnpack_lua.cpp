#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Lua.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperBindings.h"
#include "resources/update/UnpackAction.h"

template <>
struct lua::SharedClass<orvessa::UnpackAction> : std::true_type {};

namespace orvessa {

// DownLoadHelper.StartUnpack({"a.zip", "b.zip"}, function(index, code) end,
//                            function(archiveKb, entryKb) end)
void BindDownLoadHelperUnpack(lua::ClassBinder<>& binder) {
  binder.StaticField("unpackAction", [] { return DownLoadHelper::unpackAction; })
      .Static("StartUnpack",
              [](const lua::LuaTable& list, const lua::LuaFunction& endAction,
                 const lua::LuaFunction& updateAction) {
                const std::optional<std::vector<std::string>> paths =
                    UnpackPathList(list, "DownLoadHelper.StartUnpack");
                if (paths) DownLoadHelper::StartUnpack(*paths, endAction, updateAction);
              })
      .Static("StopUnpack", &DownLoadHelper::StopUnpack);
}

}  // namespace orvessa
