#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Log.h"
#include "core/helper/ScriptMessage.h"
#include "platform/lua/Lua.h"
#include "platform/lua/SharedBox.h"

namespace orvessa {

namespace {

using Args = std::vector<lua::Value>;

// The logging calls take a composite format and its values (Log.Info('{0} of {1}', 3, 7));
// the message formats only when the level lets the line through.
void BindLines(lua::ClassBinder<>& binder) {
  binder
      .Static("Trace",
              [](const std::string& format, const Args& args) {
                Log::Trace("{0}", ScriptMessage{format, args});
              })
      .Static("Debug",
              [](const std::string& format, const Args& args) {
                Log::Debug("{0}", ScriptMessage{format, args});
              })
      .Static("Info",
              [](const std::string& format, const Args& args) {
                Log::Info("{0}", ScriptMessage{format, args});
              })
      .Static("Warning",
              [](const std::string& format, const Args& args) {
                Log::Warning("{0}", ScriptMessage{format, args});
              })
      .Static("LogWarning",
              [](const std::string& format, const Args& args) {
                Log::LogWarning("{0}", ScriptMessage{format, args});
              })
      .Static("Error",
              [](const std::string& format, const Args& args) {
                Log::Error("{0}", ScriptMessage{format, args});
              })
      .Static("LogError",
              [](const std::string& format, const Args& args) {
                Log::LogError("{0}", ScriptMessage{format, args});
              })
      .Static("LogConsole_MultiThread",
              [](const std::string& format, const Args& args) {
                Log::LogConsole_MultiThread("{0}", ScriptMessage{format, args});
              })
      .Static("LogErrorWithStack",
              [](const std::string& message) { Log::LogErrorWithStack(message); })
      // A script passes the exception's message.
      .Static("LogException",
              [](const std::string& message) { Log::LogException(std::runtime_error(message)); });
}

// The log levels as a table of their values, a global like the enumeration itself
// (LogLevel.Warning); Log.LogLevel is the threshold, read and written as such a value.
void BindLevels(lua::LuaState& state) {
  lua::ClassBinder<> levels(state, "LogLevel");
  for (auto [name, level] :
       {std::pair{"All", LogLevel::All}, std::pair{"Trace", LogLevel::Trace},
        std::pair{"Debug", LogLevel::Debug}, std::pair{"Info", LogLevel::Info},
        std::pair{"Warning", LogLevel::Warning}, std::pair{"Error", LogLevel::Error}}) {
    levels.StaticField(name, [level] { return static_cast<int32_t>(level); });
  }
}

}  // namespace

void RegisterLog(lua::LuaState& state) {
  BindLevels(state);
  lua::ClassBinder<> binder(state, "Log");
  BindLines(binder);
  binder
      .StaticField(
          "LogLevel", [] { return static_cast<int32_t>(Log::LogLevel); },
          [](int32_t level) {
            if (level < static_cast<int32_t>(LogLevel::All) ||
                level > static_cast<int32_t>(LogLevel::Error)) {
              Log::Error("Log.LogLevel: {0} is no log level; the level stays", level);
              return;
            }
            Log::LogLevel = static_cast<LogLevel>(level);
          })
      .Static("IsEditorHost", &Log::IsEditorHost)
      .Static("SetNoEditorLookup", [](const std::function<bool()>& readsNoEditor) {
        Log::SetNoEditorLookup(readsNoEditor);
      });

  // The instantiable logger: Logger.New() is a box whose members are the logger's statics.
  lua::ClassBinder<>(state, "Logger").Static("New", [] { return std::make_shared<Logger>(); });
  lua::BindSharedClass<Logger>(state, "Logger");
  state.DoString("setmetatable(Logger, {__index = Log})", "=Logger");
}

}  // namespace orvessa
