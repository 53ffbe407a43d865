#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "SdkFixture.h"
#include "device/sdk/SDK.h"
#include "platform/android/SdkBridge.h"
#include "platform/engine/core/SceneObject.h"

namespace sdk_testing {
namespace {

using orvessa::SDK;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Channel = engine::SdkBridge::Channel;

// What one answer leaves: the events the scripts heard ("<message>" stands for the whole
// text) and the flags afterwards.
struct AnswerCase {
  Channel channel;
  std::string text;
  std::vector<std::string> events;
  bool sdkInit = false;
  bool csInit = false;
  bool chatInit = false;
};

std::string Message(int type, int code, const std::string& more = "") {
  return R"({"messageType": )" + std::to_string(type) + R"(, "code": )" + std::to_string(code) +
         more + "}";
}

const char* const kExtra = R"(, "errorMessage": "no", "extraData": "x-7")";

std::vector<AnswerCase> Cases() {
  return {
      {Channel::Publish, Message(4096, 200), {"EVT.SDK.Publish.Init:<message>"}, true},
      {Channel::Publish, Message(4096, 500), {"EVT.SDK.Publish.Init:<message>"}},
      {Channel::Publish, Message(4097, 200, kExtra), {"EVT.SDK.Login:<message>"}},
      {Channel::Publish, Message(4098, 200), {"EVT.SDK.Logout"}},
      {Channel::Publish, Message(4099, 500), {"EVT.SDK.Pay:<message>"}},
      {Channel::Publish, Message(4100, 200), {}},
      {Channel::Publish, Message(4101, 200, kExtra), {"EVT.SDK.ProductDetail:x-7"}},
      {Channel::Publish, Message(4101, 500, kExtra), {}},
      {Channel::Publish, Message(8192, 200), {}},  // a chat type on the publisher's callback
      {Channel::CustomerService, Message(12288, 200), {}, false, true},
      {Channel::CustomerService, Message(12288, 404), {}},
      {Channel::CustomerService, Message(12289, 200, kExtra), {"EVT.SDK.UploadPicture:true,x-7"}},
      {Channel::CustomerService, Message(12289, 404, kExtra), {"EVT.SDK.UploadPicture:false,no"}},
      {Channel::Chat, Message(8192, 200), {"EVT.SDK.ChatSdk.Init:<message>"}, false, false, true},
      {Channel::Chat, Message(8192, 500), {"EVT.SDK.ChatSdk.Init:<message>"}},
      {Channel::Chat, Message(8193, 500, kExtra), {"EVT.SDK.ChatSdk.OpenPlayer:x-7"}},
      {Channel::Chat, Message(8194, 200, kExtra), {"EVT.SDK.ChatSdk.OpenGuild"}},
      {Channel::Chat, Message(8195, 200, kExtra), {"EVT.SDK.ChatSdk.Command:x-7"}},
      {Channel::Chat, Message(8196, 200, kExtra), {"EVT.SDK.ChatSdk.HasNewMessage:x-7"}},
      {Channel::Chat, Message(8197, 200, kExtra), {"EVT.SDK.ChatSdk.Message:x-7"}},
      {Channel::Chat, Message(8198, 200, kExtra), {"EVT.SDK.ChatSdk.PushMessage:x-7"}},
      {Channel::Chat, Message(8199, 200, kExtra), {"EVT.SDK.ChatSdk.Friends:x-7"}},
      {Channel::Chat, Message(8200, 404, kExtra), {"EVT.SDK.ChatSdk.IsClosed:x-7"}},
      {Channel::Chat, Message(9999, 200, kExtra), {}},
      // Texts that carry no message.
      {Channel::Publish, "", {}},
      {Channel::Chat, "", {}},
  };
}

class SdkCallbacksTest : public SdkFixture {};

// The bridge's answers, delivered on the main thread to the SDK object's callbacks, raise the
// events of their type and set the flags from their code.
TEST_F(SdkCallbacksTest, EachAnswerRaisesItsEventAndSetsItsFlag) {
  StartOnAndroid();
  Run("SDK.InitCsSdkByGuest() SDK.InitChatSdk()");
  for (const AnswerCase& c : Cases()) {
    SCOPED_TRACE(c.text);
    SDK::ResetStatics();
    ForgetHeard();
    log_.Clear();
    Bridge().Answer(c.channel, c.text);
    EXPECT_TRUE(Heard().empty()) << "not inside the injection";
    Step();
    std::vector<std::string> expected = c.events;
    for (std::string& event : expected) {
      const size_t at = event.find("<message>");
      if (at != std::string::npos) event.replace(at, 9, c.text);
    }
    EXPECT_THAT(Heard(), ElementsAreArray(expected));
    EXPECT_EQ(SDK::IsSdkInit, c.sdkInit);
    EXPECT_EQ(SDK::IsCsSdkInit, c.csInit);
    EXPECT_EQ(SDK::IsChatSdkInit, c.chatInit);
    EXPECT_TRUE(log_.Errors().empty());
  }
}

// A text the JSON reader refuses is an error line that never quotes the text (it may carry a
// login token), and no event.
TEST_F(SdkCallbacksTest, AnUnreadableTextIsLoggedWithoutItsContentAndRaisesNothing) {
  StartOnAndroid();
  const char* const texts[] = {
      "token=abc123",
      "[4096, 200]",
      R"({"messageType": "4097", "code": 200})",
      R"({"messageType": 4097, "code": 200, "extraData": {"token": "abc123"}})",
      R"({"messageType": 4294967296, "code": 200})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    ForgetHeard();
    log_.Clear();
    Bridge().Answer(Channel::Publish, text);
    Step();
    EXPECT_TRUE(Heard().empty());
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_THAT(log_.Errors()[0], testing::HasSubstr("SDK.PublishSdkCallBack"));
    for (const auto& line : log_.Lines()) {
      EXPECT_EQ(line.message.find("abc123"), std::string::npos) << line.message;
      EXPECT_EQ(line.message.find(text), std::string::npos) << line.message;
    }
  }
}

// The callbacks are public: the scripts may call them with a text of the same form.
TEST_F(SdkCallbacksTest, TheScriptsMayCallTheCallbacks) {
  MakeSdk();
  Run(R"(
    SDK.Instance:PublishSdkCallBack('{"messageType": 4096, "code": 200}')
    SDK.Instance:CsSdkCallBack('{"messageType": 12289, "code": 404, "errorMessage": "too big"}')
    SDK.Instance:ChatSdkCallBack('{"messageType": 8196, "code": 0, "extraData": "3"}')
    SDK.Instance:ChatSdkCallBack('')
  )");
  EXPECT_TRUE(SDK::IsSdkInit);
  EXPECT_THAT(Heard(), ElementsAre(R"(EVT.SDK.Publish.Init:{"messageType": 4096, "code": 200})",
                                   "EVT.SDK.UploadPicture:false,too big",
                                   "EVT.SDK.ChatSdk.HasNewMessage:3"));
}

// The answers go to the object the start-up named, in the order they came, also when they were
// injected from another thread; an answer before the names were handed over, or for an object
// that is gone, reaches nobody.
TEST_F(SdkCallbacksTest, AnswersReachTheNamedObjectInOrder) {
  Bridge().Answer(Channel::Publish, Message(4098, 200));
  EXPECT_EQ(Bridge().PendingAnswers(), 0u);
  EXPECT_THAT(log_.Warnings(), testing::Contains(testing::HasSubstr("it is dropped")));

  StartOnAndroid();
  EXPECT_EQ(Bridge().SceneObjectName(), "SDK");
  std::thread other([] {
    Bridge().Answer(Channel::Publish, Message(4099, 200));
    Bridge().Answer(Channel::Publish, Message(4098, 200));
  });
  other.join();
  EXPECT_EQ(Bridge().PendingAnswers(), 2u);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("EVT.SDK.Pay:" + Message(4099, 200), "EVT.SDK.Logout"));

  ForgetHeard();
  Bridge().Answer(Channel::Publish, Message(4098, 200));
  engine::DestroyImmediate(engine::SceneObject::Find("SDK"));
  log_.Clear();
  Step();
  EXPECT_TRUE(Heard().empty());
  EXPECT_THAT(log_.Errors(), ElementsAre("SendMessage: object SDK not found!"));
}

}  // namespace
}  // namespace sdk_testing
