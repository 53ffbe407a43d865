// The bridge's answers: each callback reads one JSON message and turns it into script events
// and flags. The message texts are never logged: login answers carry tokens, payment answers
// order data.
#include <optional>
#include <string>

#include "core/lua/KEGUITools.h"
#include "device/sdk/SDK.h"
#include "device/sdk/SdkMessage.h"
#include "platform/engine/app/Debug.h"

namespace orvessa {

namespace {

// The message in `text`; none for an empty text (no event) and for a text the reader refuses
// (an error line naming the callback and the reason, never the text).
std::optional<SdkMessage> Read(const char* callback, const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string failure;
  std::optional<SdkMessage> message = ReadSdkMessage(text, failure);
  if (!message) {
    engine::Debug::LogError(std::string("SDK.") + callback + ": the message cannot be read (" +
                            failure + "); it is dropped");
  }
  return message;
}

void Emit(const char* name, const std::string& parameter) {
  KEGUITools::EmitEvent(name, lua::Value(parameter));
}

}  // namespace

void SDK::PublishSdkCallBack(const std::string& message) {
  const std::optional<SdkMessage> read = Read("PublishSdkCallBack", message);
  if (!read) return;
  switch (read->messageType) {
    case PUBLISH_SDK_INIT:
      IsSdkInit = read->code == SUCCESS;
      Emit("EVT.SDK.Publish.Init", message);
      break;
    case PUBLISH_SDK_LOGIN:
      Emit("EVT.SDK.Login", message);
      break;
    case PUBLISH_SDK_LOGOUT:
      KEGUITools::EmitEvent("EVT.SDK.Logout");
      break;
    case PUBLISH_SDK_PAY:
      Emit("EVT.SDK.Pay", message);
      break;
    case PUBLISH_SDK_PRODUCT:
      if (read->code == SUCCESS) {
        KEGUITools::EmitEvent3("EVT.SDK.ProductDetail", lua::Value(read->extraData), {}, {});
      }
      break;
    default:  // PUBLISH_SDK_BIND and unknown types
      break;
  }
}

void SDK::CsSdkCallBack(const std::string& message) {
  const std::optional<SdkMessage> read = Read("CsSdkCallBack", message);
  if (!read) return;
  switch (read->messageType) {
    case CUSTOMER_SDK_INIT:
      IsCsSdkIniting = false;
      IsCsSdkInit = read->code == SUCCESS;
      break;
    case CUSTOMER_SDK_UPLOAD: {
      const bool uploaded = read->code == SUCCESS;
      KEGUITools::EmitEvent3("EVT.SDK.UploadPicture", lua::Value(uploaded),
                             lua::Value(uploaded ? read->extraData : read->errorMessage), {});
      break;
    }
    default:
      break;
  }
}

// The chat notices after the start-up answer are passed on whatever their code.
void SDK::ChatSdkCallBack(const std::string& message) {
  const std::optional<SdkMessage> read = Read("ChatSdkCallBack", message);
  if (!read) return;
  switch (read->messageType) {
    case CHAT_SDK_INIT:
      IsChatSdkInit = read->code == SUCCESS;
      Emit("EVT.SDK.ChatSdk.Init", message);
      break;
    case CHAT_SDK_OPEN_PLAYER:
      Emit("EVT.SDK.ChatSdk.OpenPlayer", read->extraData);
      break;
    case CHAT_SDK_OPEN_GUILD:
      KEGUITools::EmitEvent("EVT.SDK.ChatSdk.OpenGuild");
      break;
    case CHAT_SDK_EXECUTE_COMMAND:
      Emit("EVT.SDK.ChatSdk.Command", read->extraData);
      break;
    case CHAT_SDK_NEW_MSG:
      Emit("EVT.SDK.ChatSdk.HasNewMessage", read->extraData);
      break;
    case CHAT_SDK_MSG_LIST:
      Emit("EVT.SDK.ChatSdk.Message", read->extraData);
      break;
    case CHAT_SDK_PUSH_MSG:
      Emit("EVT.SDK.ChatSdk.PushMessage", read->extraData);
      break;
    case CHAT_SDK_FRIENDS:
      Emit("EVT.SDK.ChatSdk.Friends", read->extraData);
      break;
    case CHAT_SDK_IS_CLOSED:
      Emit("EVT.SDK.ChatSdk.IsClosed", read->extraData);
      break;
    default:
      break;
  }
}

}  // namespace orvessa
