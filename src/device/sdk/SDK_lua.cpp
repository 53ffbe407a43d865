/*
 * Publishes the SDK class to the Lua scripts under the name "SDK". RegisterSDK creates one binder
 * and hands it through the helpers, which add the state flags, the constants and the publisher,
 * customer-service and chat operations. Flags are bound to the C++ variables themselves, so
 * scripts and the native callbacks see the same state, while constants are copied. Operations are
 * called on the class; the callbacks and GetSystemLanguage need the object that the "Instance"
 * field gives.
 */
#include <cstdint>
#include <optional>
#include <string>

#include "device/DeviceSubsystem.h"
#include "device/sdk/SDK.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

using Binder = lua::ClassBinder<SDK>;

// A flag the scripts read and write.
void Flag(Binder& binder, const char* name, bool& flag) {
  // Both lambdas hold a reference to the variable and run long after this function has returned.
  // Pass only variables that live as long as the Lua state, such as the static members used below;
  // a local would dangle.
  binder.StaticField(
      name, [&flag] { return flag; }, [&flag](bool value) { flag = value; });
}

// Lets scripts compare message types, codes and groups by name instead of by number.
void BindConstants(Binder& binder) {
  struct Constant {
    const char* name;
    int32_t value;
  };
  // Each row takes its value from the SDK class, so a changed number follows by itself. A new
  // constant reaches the scripts only with a row of its own, and the text in it is the name they
  // use.
  static constexpr Constant kConstants[] = {
      {"PUBLISH_SDK_INIT", SDK::PUBLISH_SDK_INIT},
      {"PUBLISH_SDK_LOGIN", SDK::PUBLISH_SDK_LOGIN},
      {"PUBLISH_SDK_LOGOUT", SDK::PUBLISH_SDK_LOGOUT},
      {"PUBLISH_SDK_PAY", SDK::PUBLISH_SDK_PAY},
      {"PUBLISH_SDK_BIND", SDK::PUBLISH_SDK_BIND},
      {"PUBLISH_SDK_PRODUCT", SDK::PUBLISH_SDK_PRODUCT},
      {"CHAT_SDK_INIT", SDK::CHAT_SDK_INIT},
      {"CHAT_SDK_OPEN_PLAYER", SDK::CHAT_SDK_OPEN_PLAYER},
      {"CHAT_SDK_OPEN_GUILD", SDK::CHAT_SDK_OPEN_GUILD},
      {"CHAT_SDK_EXECUTE_COMMAND", SDK::CHAT_SDK_EXECUTE_COMMAND},
      {"CHAT_SDK_NEW_MSG", SDK::CHAT_SDK_NEW_MSG},
      {"CHAT_SDK_MSG_LIST", SDK::CHAT_SDK_MSG_LIST},
      {"CHAT_SDK_PUSH_MSG", SDK::CHAT_SDK_PUSH_MSG},
      {"CHAT_SDK_FRIENDS", SDK::CHAT_SDK_FRIENDS},
      {"CHAT_SDK_IS_CLOSED", SDK::CHAT_SDK_IS_CLOSED},
      {"CUSTOMER_SDK_INIT", SDK::CUSTOMER_SDK_INIT},
      {"CUSTOMER_SDK_UPLOAD", SDK::CUSTOMER_SDK_UPLOAD},
      {"SUCCESS", SDK::SUCCESS},
      {"GROUP_KINGDOM", SDK::GROUP_KINGDOM},
      {"GROUP_GUILD", SDK::GROUP_GUILD},
  };
  for (const Constant& constant : kConstants) {
    // Copied so that the getter owns its number and does not refer to the table. No setter is
    // given, unlike for the flags.
    const int32_t value = constant.value;
    binder.StaticField(constant.name, [value] { return value; });
  }
}

// The binder works out the arguments from each function's type. An overload added to one of these
// names would make the plain address ambiguous and need a cast.
void BindPublisher(Binder& binder) {
  binder.Static("ImmediateInitSdk", &SDK::ImmediateInitSdk)
      .Static("LoginSdk", &SDK::LoginSdk)
      .Static("LogEvent", &SDK::LogEvent)
      .Static("Pay", &SDK::Pay)
      .Static("OpenSdkUserCenter", &SDK::OpenSdkUserCenter)
      .Static("GetProductDetails", &SDK::GetProductDetails);
}

// The help desk opens only while IsCsSdkInit is true, a flag that CsSdkCallBack sets from the
// start-up answer.
void BindCustomerService(Binder& binder) {
  binder.Static("InitCsSdkByGuest", &SDK::InitCsSdkByGuest)
      .Static("InitCsSdkByRoleInfo", &SDK::InitCsSdkByRoleInfo)
      .Static("OpenCsMainActivity", &SDK::OpenCsMainActivity)
      .Static("UploadPicture", &SDK::UploadPicture)
      .Static("CsSdkDestroy", &SDK::CsSdkDestroy);
}

// These return no values to the script; what the chat SDK reports comes back as events from
// ChatSdkCallBack.
void BindChat(Binder& binder) {
  binder.Static("InitChatSdk", &SDK::InitChatSdk)
      .Static("GetChatMsg", &SDK::GetChatMsg)
      .Static("OpenChatWindow", &SDK::OpenChatWindow)
      .Static("CloseChatWindow", &SDK::CloseChatWindow)
      .Static("IsClosedChatWindow", &SDK::IsClosedChatWindow)
      .Static("JoinGuild", &SDK::JoinGuild)
      .Static("QuitGuild", &SDK::QuitGuild)
      .Static("ChangeGuildInfo", &SDK::ChangeGuildInfo)
      .Static("ShareMessage", &SDK::ShareMessage)
      .Static("GetChatFriends", &SDK::GetChatFriends)
      .Static("StartChat", &SDK::StartChat)
      .Static("UpdateRoleInfo", &SDK::UpdateRoleInfo)
      .Static("SetGameLanguage", &SDK::SetGameLanguage)
      .Static("SubmitRoleInfo", &SDK::SubmitRoleInfo)
      .Static("ChatSdkDestroy", &SDK::ChatSdkDestroy);
}

}  // namespace

void RegisterSDK(lua::LuaState& state) {
  Binder binder(state, "SDK");
  // Looked up at each read, so scripts see the current object and not the one present at
  // registration.
  binder.StaticField("Instance", [] { return SDK::Instance(); });
  // Writing these flags steers the native guards: with IsSdkInit set to false, LoginSdk, LogEvent,
  // Pay and OpenSdkUserCenter stop reaching the bridge.
  Flag(binder, "IsSdkInit", SDK::IsSdkInit);
  Flag(binder, "IsCsSdkInit", SDK::IsCsSdkInit);
  Flag(binder, "IsChatSdkInit", SDK::IsChatSdkInit);
  Flag(binder, "IsCsSdkIniting", SDK::IsCsSdkIniting);
  BindConstants(binder);
  binder.Static("InitSdk", &SDK::InitSdk)
      .Static("CheckIsUseSteamSDK", &SDK::CheckIsUseSteamSDK)
      .Static("InitThreePartLibs", &SDK::InitThreePartLibs)
      .Static("SetConfig",
              [](const std::string& prop, const std::optional<std::string>& value,
                 const std::optional<std::string>& value2) {
                // A value left out arrives as an empty text, so SetConfig cannot tell the two
                // apart: a property with no values becomes (prop, "", "").
                SDK::SetConfig(prop, value.value_or(""), value2.value_or(""));
              })
      .Static("GetRegionalCode", &SDK::GetRegionalCode)
      .Static("RestartApp", &SDK::RestartApp)
      .Static("ShowBusyCursor", &SDK::ShowBusyCursor);
  BindPublisher(binder);
  BindCustomerService(binder);
  BindChat(binder);
  // CsSdkCallBack and ChatSdkCallBack carry the same names that the start-up operations hand to
  // the bridge; rename them together.
  binder.Method("GetSystemLanguage", &SDK::GetSystemLanguage)
      .Method("PublishSdkCallBack", &SDK::PublishSdkCallBack)
      .Method("CsSdkCallBack", &SDK::CsSdkCallBack)
      .Method("ChatSdkCallBack", &SDK::ChatSdkCallBack);
}

}  // namespace orvessa
