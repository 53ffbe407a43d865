#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/lua/Lua.h"
#include "resources/ResourcesSubsystem.h"
#include "resources/update/TaskResult.h"

template <>
struct lua::SharedClass<orvessa::TaskResult> : std::true_type {};

namespace orvessa {

// TaskResult.New(): a record with resultCode 0 and resultMsg "".
void RegisterTaskResult(lua::LuaState& state) {
  lua::SharedClassBinder<TaskResult>(state, "TaskResult")
      .Static("New", [] { return std::make_shared<TaskResult>(); })
      .Property(
          "resultCode", [](const TaskResult& result) { return result.resultCode; },
          [](TaskResult& result, int32_t code) { result.resultCode = code; })
      .Property(
          "resultMsg", [](const TaskResult& result) { return result.resultMsg; },
          [](TaskResult& result, std::string message) { result.resultMsg = std::move(message); });
}

}  // namespace orvessa
