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
      .Static("Find", &R::Find)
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
          [](R& r, const std::string& value) { r.roleName = value; });
}

}  // namespace orvessa
