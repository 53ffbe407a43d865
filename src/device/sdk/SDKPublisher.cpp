// The publisher SDK's operations: start-up, login, events, purchases, user centre, products.
#include "device/sdk/SDK.h"
#include "device/sdk/SdkBridgeCalls.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

using engine::TextOrNull;
using Calls = SdkBridgeCalls;

}  // namespace

// Does nothing once IsSdkInit is true. The flag does not change here: PublishSdkCallBack sets it
// when the PUBLISH_SDK_INIT answer arrives, so a login has to wait for that answer.
void SDK::ImmediateInitSdk() {
  if (!Calls::Bridge() || IsSdkInit) return;
  engine::Debug::Log("--------ImmediateInitSdk------------");
  Calls::CallWhenOnAndroid("immediateInitSdk");
}

void SDK::LoginSdk() {
  // Tested before the flag, so that other platforms leave without the log line below.
  if (!Calls::Bridge()) return;
  if (!IsSdkInit) {
    engine::Debug::Log(" call LoginSdk() fail, sdk not init.");
    return;
  }
  Calls::CallWhenOnAndroid("login");
}

// An event reported before the start-up has succeeded is dropped, not kept for later.
void SDK::LogEvent(const Text& eventName) {
  if (!IsSdkInit) return;
  Calls::CallWhenOnAndroid("logEvent", {TextOrNull(eventName)});
}

// Sends eight texts by position; the goods name is not among them. A call before a successful
// start-up ends silently, with no "EVT.SDK.Pay" event from here.
void SDK::Pay(const Text& cpOrderId, const Text& productId, const Text& extension,
              const Text& roleId, const Text& roleName, const Text& serverId,
              const Text& serverName, const Text& callbackUrl, const Text& /*goodsName*/) {
  if (!IsSdkInit) return;
  Calls::CallWhenOnAndroid("pay",
                           {TextOrNull(cpOrderId), TextOrNull(productId), TextOrNull(extension),
                            TextOrNull(roleId), TextOrNull(roleName), TextOrNull(serverId),
                            TextOrNull(serverName), TextOrNull(callbackUrl)});
}

void SDK::OpenSdkUserCenter() {
  if (!IsSdkInit) {
    engine::Debug::Log("-- call OpenSdkUserCenter fail, Sdk not Init-- ");
    return;
  }
  Calls::CallWhenOnAndroid("openUserCenter");
}

// Needs the bridge but not IsSdkInit. PublishSdkCallBack emits "EVT.SDK.ProductDetail" only for a
// successful answer, so a script must not count on an event after a failure.
void SDK::GetProductDetails(const Text& productIdsJson) {
  Calls::CallWhenOnAndroid("getProductDetails", {TextOrNull(productIdsJson)});
}

}  // namespace orvessa
