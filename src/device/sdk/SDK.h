#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/settings/ComponentSingleton.h"
#include "platform/engine/routine/Routine.h"

namespace engine {
class AndroidJavaObject;
}

namespace orvessa {

// The engine-side end of the bridge to the publisher's platform services on Android: the
// publisher SDK (start-up, login, purchases, analytics, user centre), the customer-service SDK
// and the chat SDK. A component singleton on the scene object whose name the bridge sends its
// answers to. Each operation forwards one script call to one method of the bridge object; the
// bridge answers later with a JSON message to one of the three callbacks, which turn it into
// script events. Off Android every operation does nothing, and the start-up answer is made up
// so that the start-up flow goes on. Main thread only.
class SDK : public ComponentSingleton<SDK> {
  ENGINE_COMPONENT(SDK)

 public:
  // A script string: an absent one passes to the bridge as null.
  using Text = std::optional<std::string>;

  // Message types of the bridge's answers and notices.
  static constexpr int32_t PUBLISH_SDK_INIT = 4096;
  static constexpr int32_t PUBLISH_SDK_LOGIN = 4097;
  static constexpr int32_t PUBLISH_SDK_LOGOUT = 4098;
  static constexpr int32_t PUBLISH_SDK_PAY = 4099;
  static constexpr int32_t PUBLISH_SDK_BIND = 4100;
  static constexpr int32_t PUBLISH_SDK_PRODUCT = 4101;
  static constexpr int32_t CHAT_SDK_INIT = 8192;
  static constexpr int32_t CHAT_SDK_OPEN_PLAYER = 8193;
  static constexpr int32_t CHAT_SDK_OPEN_GUILD = 8194;
  static constexpr int32_t CHAT_SDK_EXECUTE_COMMAND = 8195;
  static constexpr int32_t CHAT_SDK_NEW_MSG = 8196;
  static constexpr int32_t CHAT_SDK_MSG_LIST = 8197;
  static constexpr int32_t CHAT_SDK_PUSH_MSG = 8198;
  static constexpr int32_t CHAT_SDK_FRIENDS = 8199;
  static constexpr int32_t CHAT_SDK_IS_CLOSED = 8200;
  static constexpr int32_t CUSTOMER_SDK_INIT = 12288;
  static constexpr int32_t CUSTOMER_SDK_UPLOAD = 12289;
  // The result code of success.
  static constexpr int32_t SUCCESS = 200;
  // The chat groups.
  static constexpr int32_t GROUP_KINGDOM = 21;
  static constexpr int32_t GROUP_GUILD = 22;

  // The publisher SDK is ready.
  static inline bool IsSdkInit = false;
  // The customer-service SDK is ready.
  static inline bool IsCsSdkInit = false;
  // The chat SDK is ready.
  static inline bool IsChatSdkInit = false;
  // A customer-service start is in flight.
  static inline bool IsCsSdkIniting = false;
  // Every flag false again (tests share one process).
  static void ResetStatics();

  // --- start-up and device ---

  // Sends "EVT.Game.InitSDK" to the scripts, then starts the start-up routine on Instance.
  static void InitSdk();
  // True in the Windows player and the Windows editor.
  static bool CheckIsUseSteamSDK();
  // Starts the crash reporter (which itself starts only while its switch is on).
  static void InitThreePartLibs();
  // "FireBaseUserID" hands `value` (the game id) and `value2` (the player id) to the crash
  // reporter; any other property is ignored.
  static void SetConfig(const std::string& prop, const std::string& value,
                        const std::string& value2);
  // The device's two-letter region code, also written to the log as a warning.
  static std::string GetRegionalCode();
  // Restarts the application through the Android activity; elsewhere quits it.
  static void RestartApp();
  // Not offered here (the desktop build's busy cursor is the window control's): always throws
  // std::logic_error, which a calling script receives as a script error.
  static void ShowBusyCursor(bool showCursor, float sec);

  // The language code the SDKs take for the game language `language` (the current game
  // language when absent): "cn" is "zh", "zh" is "tw", any other code is itself; "zh" when
  // there is no language at all.
  std::string GetSystemLanguage(const Text& language) const;

  // --- publisher SDK ---

  static void ImmediateInitSdk();
  static void LoginSdk();
  static void LogEvent(const Text& eventName);
  // `goodsName` is accepted and not passed on.
  static void Pay(const Text& cpOrderId, const Text& productId, const Text& extension,
                  const Text& roleId, const Text& roleName, const Text& serverId,
                  const Text& serverName, const Text& callbackUrl, const Text& goodsName);
  static void OpenSdkUserCenter();
  static void GetProductDetails(const Text& productIdsJson);

  // --- customer-service SDK ---

  static void InitCsSdkByGuest();
  static void InitCsSdkByRoleInfo(const Text& serverId, const Text& serverName,
                                  const Text& accountId, const Text& roleId, const Text& roleName,
                                  const Text& roleLevel, const Text& vipLevel);
  static void OpenCsMainActivity();
  static void UploadPicture(const Text& serverId, const Text& roleId, int32_t actionType,
                            int32_t cropWidth, int32_t cropHeight, int32_t radius, const Text& ext);
  static void CsSdkDestroy();

  // --- chat SDK ---

  // `token` is accepted and not passed on.
  static void InitChatSdk(const Text& accountId, const Text& serverId, const Text& serverName,
                          const Text& roleId, const Text& roleName, const Text& roleLevel,
                          const Text& guildId, const Text& guildName, const Text& avatar,
                          const Text& avatarFrame, const Text& token, const Text& crossServerId);
  static void GetChatMsg(bool isGuild, int32_t size);
  static void OpenChatWindow(int32_t groupType);
  static void CloseChatWindow();
  // The answer comes as the chat notice CHAT_SDK_IS_CLOSED.
  static void IsClosedChatWindow();
  static void JoinGuild(const Text& guildId, const Text& guildName);
  static void QuitGuild(const Text& guildId);
  static void ChangeGuildInfo(const Text& guildId, const Text& guildName);
  static void ShareMessage(int32_t templateId, const Text& callbackStr, const Text& title,
                           const Text& content);
  static void GetChatFriends();
  static void StartChat(const Text& serverId, const Text& accountId, const Text& roleId,
                        const Text& roleName);
  static void UpdateRoleInfo(const Text& roleName, const Text& roleLevel, const Text& avatar,
                             const Text& avatarFrame, const Text& vipLevel);
  static void SetGameLanguage(const Text& language);
  static void SubmitRoleInfo(const Text& serverId, const Text& serverName, const Text& roleId,
                             const Text& roleName, const Text& createTime, const Text& upLevelTime,
                             const Text& level, const Text& vipLevel, int32_t type);
  static void ChatSdkDestroy();

  // --- the bridge's answers: one JSON message text each ---

  void PublishSdkCallBack(const std::string& message);
  void CsSdkCallBack(const std::string& message);
  void ChatSdkCallBack(const std::string& message);

 private:
  friend class SdkBridgeCalls;

  // The start-up routine, stepped once a frame on this component.
  engine::Routine InitZendrikSdk();

  // Handle of the bridge object; none until the start-up routine has run on Android.
  std::shared_ptr<engine::AndroidJavaObject> _plugin;
  // Handle of the engine's current Android activity.
  std::shared_ptr<engine::AndroidJavaObject> _activity;
};

}  // namespace orvessa
