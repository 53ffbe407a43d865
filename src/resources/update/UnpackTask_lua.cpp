#include <cstdint>
#include <memory>
#include <string>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UnpackTask.h"

template <>
struct lua::SharedClass<orvessa::UnpackTask> : std::true_type {};

namespace orvessa {

// UnpackTask.New(index, path, endFunction, progressFunction): one archive, started by
// task:Start() (the queue does that for the archives it is given).
void RegisterUnpackTask(lua::LuaState& state) {
  lua::SharedClassBinder<UnpackTask>(state, "UnpackTask")
      .Static("New",
              [](int32_t index, const std::string& packFile, const lua::LuaFunction& endAction,
                 const lua::LuaFunction& updateAction) {
                return std::make_shared<UnpackTask>(index, packFile, endAction, updateAction);
              })
      .Method("Start", &UnpackTask::Start)
      .Method("Stop", &UnpackTask::Stop)
      .Property("IsCompleted", &UnpackTask::IsCompleted);
}

}  // namespace orvessa
