// The chat SDK's operations: start-up, chat windows and messages, guilds, friends, the role.
#include "device/sdk/SDK.h"
#include "device/sdk/SdkBridgeCalls.h"

namespace orvessa {

namespace {

using engine::TextOrNull;
using Calls = SdkBridgeCalls;

}  // namespace

// Names the callback before it starts the SDK, so that the start-up answer already has somewhere
// to go. The bridge takes its arguments by position, so the list order is part of the contract:
// the service language first, then the parameters in their own order, with the cross-server id
// straight after the avatar frame because the token is not sent. That makes twelve values.
void SDK::InitChatSdk(const Text& accountId, const Text& serverId, const Text& serverName,
                      const Text& roleId, const Text& roleName, const Text& roleLevel,
                      const Text& guildId, const Text& guildName, const Text& avatar,
                      const Text& avatarFrame, const Text& /*token*/, const Text& crossServerId) {
  // Both calls below test the bridge themselves; leaving here also spares working out the service
  // language when there is nobody to send it to.
  if (!Calls::Bridge()) return;
  // The name must stay that of the SDK method which reads the chat answers. ChatSdkCallBack then
  // sets IsChatSdkInit from the code of the CHAT_SDK_INIT message; this method leaves the flag
  // alone.
  Calls::CallWhenOnAndroid("setChatSdkCallbackName", {std::string("ChatSdkCallBack")});
  Calls::CallWhenOnAndroid(
      "initChatSdk", {Calls::ServiceLanguage(), TextOrNull(accountId), TextOrNull(serverId),
                      TextOrNull(serverName), TextOrNull(roleId), TextOrNull(roleName),
                      TextOrNull(roleLevel), TextOrNull(guildId), TextOrNull(guildName),
                      TextOrNull(avatar), TextOrNull(avatarFrame), TextOrNull(crossServerId)});
}

// Turns the flag into the group number the bridge expects: true sends GROUP_GUILD, false
// GROUP_KINGDOM. `size` goes on unchecked.
void SDK::GetChatMsg(bool isGuild, int32_t size) {
  Calls::CallWhenOnAndroid("getChatMsg", {isGuild ? GROUP_GUILD : GROUP_KINGDOM, size});
}

// Here the caller gives the group number itself; the scripts have GROUP_KINGDOM and GROUP_GUILD
// for it. Only the bridge is tested, not IsChatSdkInit.
void SDK::OpenChatWindow(int32_t groupType) {
  Calls::CallWhenOnAndroid("openChatWindow", {groupType});
}

void SDK::CloseChatWindow() {
  Calls::CallWhenOnAndroid("closeChatWindow");
}

// Returns nothing despite its name. ChatSdkCallBack turns a CHAT_SDK_IS_CLOSED message into the
// event "EVT.SDK.ChatSdk.IsClosed", so scripts listen there for the state.
void SDK::IsClosedChatWindow() {
  Calls::CallWhenOnAndroid("isChatWindowClosed");
}

void SDK::JoinGuild(const Text& guildId, const Text& guildName) {
  Calls::CallWhenOnAndroid("joinGuild", {TextOrNull(guildId), TextOrNull(guildName)});
}

void SDK::QuitGuild(const Text& guildId) {
  Calls::CallWhenOnAndroid("quitGuild", {TextOrNull(guildId)});
}

void SDK::ChangeGuildInfo(const Text& guildId, const Text& guildName) {
  Calls::CallWhenOnAndroid("changeGuildInfo", {TextOrNull(guildId), TextOrNull(guildName)});
}

void SDK::ShareMessage(int32_t templateId, const Text& callbackStr, const Text& title,
                       const Text& content) {
  Calls::CallWhenOnAndroid("shareMessage", {templateId, TextOrNull(callbackStr), TextOrNull(title),
                                            TextOrNull(content)});
}

void SDK::GetChatFriends() {
  Calls::CallWhenOnAndroid("getChatFriends");
}

// The server comes before the account here, while InitChatSdk sends the account first; keep each
// order when editing one of them.
void SDK::StartChat(const Text& serverId, const Text& accountId, const Text& roleId,
                    const Text& roleName) {
  Calls::CallWhenOnAndroid("startChat", {TextOrNull(serverId), TextOrNull(accountId),
                                         TextOrNull(roleId), TextOrNull(roleName)});
}

void SDK::UpdateRoleInfo(const Text& roleName, const Text& roleLevel, const Text& avatar,
                         const Text& avatarFrame, const Text& vipLevel) {
  Calls::CallWhenOnAndroid("updateRoleInfo",
                           {TextOrNull(roleName), TextOrNull(roleLevel), TextOrNull(avatar),
                            TextOrNull(avatarFrame), TextOrNull(vipLevel)});
}

// The requested language is not sent as given: GetSystemLanguage maps it first, and the bridge
// receives the result. The instance is tested before it is used for that mapping.
void SDK::SetGameLanguage(const Text& language) {
  SDK* sdk = Instance();
  if (!sdk || !Calls::Bridge()) return;
  Calls::CallWhenOnAndroid("setGameLanguage", {sdk->GetSystemLanguage(language)});
}

// `type` travels as a number, while level and VIP level stay texts like the other values.
void SDK::SubmitRoleInfo(const Text& serverId, const Text& serverName, const Text& roleId,
                         const Text& roleName, const Text& createTime, const Text& upLevelTime,
                         const Text& level, const Text& vipLevel, int32_t type) {
  Calls::CallWhenOnAndroid("submitRoleInfo",
                           {TextOrNull(serverId), TextOrNull(serverName), TextOrNull(roleId),
                            TextOrNull(roleName), TextOrNull(createTime), TextOrNull(upLevelTime),
                            TextOrNull(level), TextOrNull(vipLevel), type});
}

void SDK::ChatSdkDestroy() {
  Calls::CallWhenOnAndroid("chatSdkDestroy");
}

}  // namespace orvessa
