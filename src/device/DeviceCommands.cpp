/*
 * Handles the commands that pass player, role and screen details to the device services. Each
 * handler reads its parameters first and returns without changes when that fails.
 * RegisterDeviceCommands ties each handler to a command name and to the parameter kind it reads.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/helper/CommandParameters.h"
#include "core/helper/ScriptCommands.h"
#include "core/net/NetRecorder.h"
#include "core/settings/AppDefine.h"
#include "device/DeviceSubsystem.h"
#include "device/diagnostics/ErrorLogReportHelper.h"
#include "device/sdk/SDK.h"
#include "device/window/SelfSafeAreaMgr.h"

namespace orvessa {

namespace {

using Params = CommandParameters;

void SetPid(const std::string& name, const Params& params) {
  std::vector<std::string> ids;
  if (!params.Texts(ids)) return;
  // Makes both indexes below valid, and must come before the references are taken. A single text
  // "77" gives the player id "77" and an empty game id; a third text is dropped.
  ids.resize(2);
  const std::string& playerId = ids[0];
  const std::string& gameId = ids[1];
  if (AppDefine::LogRecordNet) {
    if (NetRecorder* recorder = NetRecorder::Instance()) {
      recorder->SetPid(playerId);
    } else {
      ReportMissingService(name, "NetRecorder");
    }
  }
  // Runs whether or not network recording is on or a recorder was found.
  SDK::SetConfig("FireBaseUserID", gameId, playerId);
}

void ErrorLogInfo(const std::string&, const Params& params) {
  std::string gid;
  std::string serverId;
  // Both fields are read before either is stored, so a failed read never leaves a new gid beside
  // an old server id.
  if (!params.Text("gid", gid) || !params.Text("serverid", serverId)) return;
  ErrorLogReportHelper* reporter = ErrorLogReportHelper::Find();
  if (!reporter) return;
  reporter->gid = gid;
  reporter->serverId = serverId;
}

void ErrorLogName(const std::string&, const Params& params) {
  std::string roleName;
  if (!params.Text("name", roleName)) return;
  ErrorLogReportHelper* reporter = ErrorLogReportHelper::Find();
  if (!reporter) return;
  reporter->roleName = roleName;
}

void SetSafeAreaOffset(const std::string&, const Params& params) {
  std::vector<int32_t> offsets;
  if (!params.Integers(offsets)) return;
  // Only the first number counts: 30, 10 sets 30, and an empty list keeps the current offset.
  if (!offsets.empty()) SelfSafeAreaMgr::SafeAreaOffset = offsets.front();
}

}  // namespace

// The SDK's, the error reporter's and the safe area's commands.
void RegisterDeviceCommands() {
  using Kind = CommandParamKind;
  ConfigRegistrar("device")
      .Command("SetPid", {Kind::Texts, SetPid})
      .Command("Debug.ErrorLog.Info", {Kind::Fields, ErrorLogInfo})
      .Command("Debug.ErrorLog.Info.Name", {Kind::Fields, ErrorLogName})
      .Command("SetSafeAreaOffset", {Kind::Integers, SetSafeAreaOffset});
}

}  // namespace orvessa
