/*
 * Gives scripts the unpacking queue as a shared object whose work flag and task list they can
 * read. NewTask turns a script's table of paths into a vector of strings before the queue sees it,
 * while StopTask goes straight through.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UnpackAction.h"

template <>
struct lua::SharedClass<orvessa::UnpackAction> : std::true_type {};
template <>
struct lua::SharedClass<orvessa::UnpackTask> : std::true_type {};

namespace orvessa {

// The toolkit's one queue is DownLoadHelper.unpackAction.
void RegisterUnpackAction(lua::LuaState& state) {
  lua::SharedClassBinder<UnpackAction>(state, "UnpackAction")
      .Property("isWork", &UnpackAction::isWork)
      .Property("taskList", &UnpackAction::taskList)
      .Method("NewTask",
              [](UnpackAction& action, const lua::LuaTable& list, const lua::LuaFunction& endAction,
                 const lua::LuaFunction& updateAction) {
                const std::optional<std::vector<std::string>> paths =
                    UnpackPathList(list, "UnpackAction.NewTask");
                // A list that UnpackPathList turns down yields no value, and the call then leaves
                // the queue untouched.
                if (paths) action.NewTask(*paths, endAction, updateAction);
              })
      .Method("StopTask", &UnpackAction::StopTask);
}

}  // namespace orvessa
