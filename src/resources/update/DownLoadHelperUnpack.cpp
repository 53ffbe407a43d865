#include "resources/update/DownLoadHelper.h"

namespace orvessa {

void DownLoadHelper::StartUnpack(const std::vector<std::string>& paths,
                                 const lua::LuaFunction& endAction,
                                 const lua::LuaFunction& updateAction) {
  unpackAction->NewTask(paths, endAction, updateAction);
}

void DownLoadHelper::StopUnpack() {
  unpackAction->StopTask();
}

}  // namespace orvessa
