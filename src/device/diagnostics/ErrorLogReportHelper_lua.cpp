#include <map>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"

namespace orvessa {

void RegisterErrorLogReportHelper(lua::LuaState& state) {
  using R = ErrorLogReportHelper;
  lua::ClassBinder<R>(state, "ErrorLogReportHelper")
      .Static("New", lua::ComponentConstructor<R>())
      .StaticField("Instance", [] { return R::Instance(); })
      .StaticField("ChildName", [] { return std::string(R::ChildName); })
      .StaticField("ERROR_LOG_PREFIX", [] { return std::string(R::ERROR_LOG_PREFIX); })
      .StaticField("MAX_LOG_COUNT", [] { return R::MAX_LOG_COUNT; })
      .StaticField("MAX_INTERVAL_TIME", [] { return R::MAX_INTERVAL_TIME; })
      .StaticField("MAX_RETRY_COUNT", [] { return R::MAX_RETRY_COUNT; })
      .Static("Find", &R::Find)
      .Method("ReportErrorLog", &R::ReportErrorLog)
      .Property(
          "needReport", [](R& r) { return r.needReport; },
          [](R& r, bool value) { r.needReport = value; })
      .Property(
          "gameKey", [](R& r) { return r.gameKey; },
          [](R& r, const std::string& value) { r.gameKey = value; })
      .Property(
          "hotConfigKey", [](R& r) { return r.hotConfigKey; },
          [](R& r, const std::string& value) { r.hotConfigKey = value; })
      .Property(
          "reportUrl", [](R& r) { return r.reportUrl; },
          [](R& r, const std::string& value) { r.reportUrl = value; })
      .Property(
          "serverId", [](R& r) { return r.serverId; },
          [](R& r, const std::string& value) { r.serverId = value; })
      .Property(
          "gid", [](R& r) { return r.gid; }, [](R& r, const std::string& value) { r.gid = value; })
      .Property(
          "roleName", [](R& r) { return r.roleName; },
          [](R& r, const std::string& value) { r.roleName = value; })
      // The scripts see the pending errors as a table (message -> report value); a table
      // written back replaces them, in the order of its messages.
      .Property(
          "errorCountMap", [](R& r) { return r.errorCountMap.ToMap(); },
          [](R& r, const lua::LuaTable& table) {
            std::map<std::string, std::string> entries;
            table.ForEach([&entries](const lua::Value& key, const lua::Value& value) {
              if (key.GetKind() == lua::Value::Kind::String &&
                  value.GetKind() == lua::Value::Kind::String)
                entries[key.AsString()] = value.AsString();
            });
            r.errorCountMap.Clear();
            for (const auto& [message, text] : entries) r.errorCountMap.Add(message, text);
          })
      .Property(
          "retryCount", [](R& r) { return r.retryCount; },
          [](R& r, int32_t value) { r.retryCount = value; })
      .Property(
          "isCountTime", [](R& r) { return r.isCountTime; },
          [](R& r, bool value) { r.isCountTime = value; })
      .Property(
          "countTimeStart", [](R& r) { return r.countTimeStart; },
          [](R& r, int64_t value) { r.countTimeStart = value; });
}

}  // namespace orvessa
