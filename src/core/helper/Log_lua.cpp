#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/helper/Log.h"
#include "core/helper/ScriptMessage.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

template <>
struct lua::SharedClass<orvessa::Logger> : std::true_type {};

namespace orvessa {

namespace {

using Args = std::vector<lua::Value>;

// The logging calls take a composite format and its values (Log.Info('{0} of {1}', 3, 7));
// the message formats only when the level lets the line through.
struct FormattedLine {
  const char* name;
  void (*write)(const std::string& format, const Args& args);
};

constexpr FormattedLine kFormattedLines[] = {
    {"Trace",
     [](const std::string& f, const Args& a) {
       Log::Trace("{0}", ScriptMessage{f, a});
     }},
    {"Debug",
     [](const std::string& f, const Args& a) {
       Log::Debug("{0}", ScriptMessage{f, a});
     }},
    {"Info",
     [](const std::string& f, const Args& a) {
       Log::Info("{0}", ScriptMessage{f, a});
     }},
    {"Warning",
     [](const std::string& f, const Args& a) {
       Log::Warning("{0}", ScriptMessage{f, a});
     }},
    {"LogWarning",
     [](const std::string& f, const Args& a) {
       Log::LogWarning("{0}", ScriptMessage{f, a});
     }},
    {"Error",
     [](const std::string& f, const Args& a) {
       Log::Error("{0}", ScriptMessage{f, a});
     }},
    {"LogError",
     [](const std::string& f, const Args& a) {
       Log::LogError("{0}", ScriptMessage{f, a});
     }},
    {"LogConsole_MultiThread",
     [](const std::string& f, const Args& a) {
       Log::LogConsole_MultiThread("{0}", ScriptMessage{f, a});
     }},
};

// The calls that take a finished message; a script passes an exception's message.
struct MessageLine {
  const char* name;
  void (*write)(const std::string& message);
};

constexpr MessageLine kMessageLines[] = {
    {"LogErrorWithStack", [](const std::string& message) { Log::LogErrorWithStack(message); }},
    {"LogException",
     [](const std::string& message) { Log::LogException(std::runtime_error(message)); }},
};

int32_t ReadLevel() {
  return static_cast<int32_t>(Log::LogLevel);
}

void WriteLevel(int32_t level) {
  if (level < static_cast<int32_t>(LogLevel::All) ||
      level > static_cast<int32_t>(LogLevel::Error)) {
    Log::Error("Log.LogLevel: {0} is no log level; the level stays", level);
    return;
  }
  Log::LogLevel = static_cast<LogLevel>(level);
}

void BindLog(lua::LuaState& state) {
  lua::ClassBinder<> log(state, "Log");
  for (const FormattedLine& line : kFormattedLines) {
    log.Static(line.name, line.write);
  }
  for (const MessageLine& line : kMessageLines) log.Static(line.name, line.write);
  // The threshold, read and written as a LogLevel value.
  log.StaticField("LogLevel", &ReadLevel, &WriteLevel)
      .StaticField("IsEditorHost", &Log::IsEditorHost)
      .Static("SetNoEditorLookup", [](const std::function<bool()>& readsNoEditor) {
        Log::SetNoEditorLookup(readsNoEditor);
      });
}

// The instantiable logger: a Logger object has Log's members as methods (logger:Info(...)),
// and the Logger class table reads Log's statics.
void BindLogger(lua::LuaState& state) {
  lua::SharedClassBinder<Logger> logger(state, "Logger");
  logger.Static("New", [] { return std::make_shared<Logger>(); });
  for (const FormattedLine& line : kFormattedLines) {
    logger.Method(line.name, [write = line.write](const Logger&, const std::string& format,
                                                  const Args& args) { write(format, args); });
  }
  for (const MessageLine& line : kMessageLines) {
    logger.Method(line.name, [write = line.write](const Logger&, const std::string& message) {
      write(message);
    });
  }
  logger
      .Property(
          "LogLevel", [](const Logger&) { return ReadLevel(); },
          [](Logger&, int32_t level) { WriteLevel(level); })
      .Property("IsEditorHost", [](const Logger&) { return Log::IsEditorHost(); })
      .Method("SetNoEditorLookup", [](const Logger&, const std::function<bool()>& readsNoEditor) {
        Log::SetNoEditorLookup(readsNoEditor);
      });
  state.DoString("setmetatable(Logger, {__index = Log})", "=Logger");
}

}  // namespace

void RegisterLog(lua::LuaState& state) {
  // The log levels, a global like the enumeration itself (LogLevel.Warning).
  lua::BindEnum<LogLevel>(state, "LogLevel",
                          {{"All", LogLevel::All},
                           {"Trace", LogLevel::Trace},
                           {"Debug", LogLevel::Debug},
                           {"Info", LogLevel::Info},
                           {"Warning", LogLevel::Warning},
                           {"Error", LogLevel::Error}});
  BindLog(state);
  BindLogger(state);
}

}  // namespace orvessa
