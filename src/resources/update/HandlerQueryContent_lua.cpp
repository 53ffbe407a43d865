#include <cstdint>
#include <memory>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/UpdateTaskClasses_lua.h"

namespace orvessa {

// HandlerQueryContent.New(); h.callback = f; then a task's SetCallback(h).
void RegisterHandlerQueryContent(lua::LuaState& state) {
  using Query = HandlerQueryContent;
  lua::SharedClassBinder<Query>(state, "HandlerQueryContent")
      .Static("New", [] { return std::make_shared<Query>(); })
      .Property(
          "callback", [](const Query& handler) { return handler.callback; },
          [](Query& handler, lua::LuaFunction callback) { handler.callback = std::move(callback); })
      // One form per task kind that the scripts hold.
      .Method(
          "Handle",
          [](Query& handler, int32_t rltCode, PostTask& task) {
            return handler.Handle(rltCode, task);
          },
          [](Query& handler, int32_t rltCode, DownloadTask& task) {
            return handler.Handle(rltCode, task);
          },
          [](Query& handler, int32_t rltCode, LargeTask& task) {
            return handler.Handle(rltCode, task);
          },
          [](Query& handler, int32_t rltCode, LargeMD5Task& task) {
            return handler.Handle(rltCode, task);
          })
      .Method("HandleDirect", &Query::HandleDirect);
}

}  // namespace orvessa
