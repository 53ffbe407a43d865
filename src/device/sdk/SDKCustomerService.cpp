// The customer-service SDK's operations: start-up as a guest or with the role, the help desk,
// picture upload.
#include "device/sdk/SDK.h"
#include "device/sdk/SdkBridgeCalls.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

using engine::TextOrNull;
using Calls = SdkBridgeCalls;

// Names the callback that the customer-service answers go to.
void SetCallbackName() {
  Calls::CallWhenOnAndroid("setCsSdkCallbackName", {std::string("CsSdkCallBack")});
}

}  // namespace

// A second start while one is in flight would only duplicate the answer.
void SDK::InitCsSdkByGuest() {
  if (!Calls::Bridge() || IsCsSdkInit) return;
  if (!Instance() || IsCsSdkIniting) {
    engine::Debug::LogError("SDK instance is null!\n");
    return;
  }
  SetCallbackName();
  Calls::CallWhenOnAndroid("initCsSdkByGuest",
                           {Calls::DeviceId(), Calls::ServiceLanguage(), Calls::VersionText()});
  IsCsSdkIniting = true;
}

void SDK::InitCsSdkByRoleInfo(const Text& serverId, const Text& serverName, const Text& accountId,
                              const Text& roleId, const Text& roleName, const Text& roleLevel,
                              const Text& vipLevel) {
  if (!Calls::Bridge()) return;
  SetCallbackName();
  Calls::CallWhenOnAndroid(
      "initCsSdkByRoleInfo",
      {Calls::DeviceId(), Calls::ServiceLanguage(), TextOrNull(serverId), TextOrNull(serverName),
       TextOrNull(accountId), TextOrNull(roleId), TextOrNull(roleName), TextOrNull(roleLevel),
       TextOrNull(vipLevel), Calls::VersionText()});
}

void SDK::OpenCsMainActivity() {
  if (!IsCsSdkInit) {
    engine::Debug::Log("-- call OpenCsMainActivity fail, CsSdk not Init-- ");
    return;
  }
  Calls::CallWhenOnAndroid("openCsMainActivity");
}

void SDK::UploadPicture(const Text& serverId, const Text& roleId, int32_t actionType,
                        int32_t cropWidth, int32_t cropHeight, int32_t radius, const Text& ext) {
  Calls::CallWhenOnAndroid("uploadPicture",
                           {TextOrNull(serverId), TextOrNull(roleId), TextOrNull(ext), actionType,
                            cropWidth, cropHeight, radius});
}

void SDK::CsSdkDestroy() {
  Calls::CallWhenOnAndroid("csSdkDestroy");
}

}  // namespace orvessa
