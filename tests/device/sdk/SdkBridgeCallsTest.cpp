/*
 * Runs SDK operations as script calls and compares what arrives at the recording bridge with a
 * table of expected call texts. A row sets three SDK flags, runs one Lua call and names the bridge
 * calls and log line that must follow. The same table serves twice: once after an Android
 * start-up, where the calls must match, and once without a started bridge, where none may arrive.
 * A separate test follows a customer-service start from request to answer. The flags are static
 * and outlive a call, so they are set anew before a row runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkFixture.h"
#include "core/lua/LuaModule.h"
#include "device/sdk/SDK.h"
#include "platform/android/SdkBridge.h"
#include "platform/engine/app/SystemInfo.h"

namespace sdk_testing {
namespace {

using engine::PlatformKind;
using orvessa::SDK;
using testing::ElementsAreArray;

// The flags an operation is called with.
struct Flags {
  // The constants below fill these by position, so a change of order here changes what they mean.
  // SetFlags copies them to IsSdkInit, IsCsSdkInit and IsCsSdkIniting.
  bool sdkInit = false;
  bool csInit = false;
  bool csIniting = false;
};

// Rows are filled by position too. An empty expected list is a check of its own: the operation
// must stop before the bridge. Log may be left out but must not be null, since the test reads its
// first character.
struct OperationCase {
  const char* name;
  Flags flags;
  const char* call;
  // The bridge calls, in order; "<device>" stands for the device id.
  std::vector<std::string> expected;
  // A line the operation logs; "" none.
  const char* log = "";
};

constexpr Flags kNothing{};
constexpr Flags kSdkReady{true, false, false};
constexpr Flags kCsReady{false, true, false};
constexpr Flags kCsStarting{false, false, true};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and both tests walk the same rows.
const std::vector<OperationCase>& Cases() {
  // Some arguments change on the way to the bridge: GetChatMsg(true, 50) arrives as getChatMsg(22,
  // 50) and false as 21, the language 'cn' arrives as 'zh', and the '77' in the customer-service
  // rows is the fixture's LOCAL_VERSION turned into text. Guarded operations have one row for the
  // flag that lets them through and another for the flag that stops them.
  static const std::vector<OperationCase> cases = {
      // The publisher SDK.
      {"ImmediateInit",
       kNothing,
       "SDK.ImmediateInitSdk()",
       {"immediateInitSdk()"},
       "--------ImmediateInitSdk------------"},
      {"ImmediateInitWhenReady", kSdkReady, "SDK.ImmediateInitSdk()", {}},
      {"Login", kSdkReady, "SDK.LoginSdk()", {"login()"}},
      {"LoginBeforeInit", kNothing, "SDK.LoginSdk()", {}, " call LoginSdk() fail, sdk not init."},
      {"LogEvent", kSdkReady, "SDK.LogEvent('level_up')", {"logEvent('level_up')"}},
      {"LogEventBeforeInit", kNothing, "SDK.LogEvent('level_up')", {}},
      {"PayLeavesTheGoodsNameOut",
       kSdkReady,
       "SDK.Pay('o1', 'p1', nil, 'r1', 'Ann', 's1', 'S One', 'https://pay/cb', 'Gems')",
       {"pay('o1', 'p1', null, 'r1', 'Ann', 's1', 'S One', 'https://pay/cb')"}},
      {"PayBeforeInit", kNothing, "SDK.Pay('o1', 'p1', 'x', 'r1', 'Ann', 's1', 'S', 'u', 'g')", {}},
      {"UserCenter", kSdkReady, "SDK.OpenSdkUserCenter()", {"openUserCenter()"}},
      {"UserCenterBeforeInit",
       kNothing,
       "SDK.OpenSdkUserCenter()",
       {},
       "-- call OpenSdkUserCenter fail, Sdk not Init-- "},
      {"ProductDetails",
       kNothing,
       "SDK.GetProductDetails('[\"gem1\"]')",
       {"getProductDetails('[\"gem1\"]')"}},
      // The customer-service SDK.
      {"CsByGuest",
       kNothing,
       "SDK.InitCsSdkByGuest()",
       {"setCsSdkCallbackName('CsSdkCallBack')", "initCsSdkByGuest('<device>', 'zh', '77')"}},
      {"CsByGuestWhileStarting",
       kCsStarting,
       "SDK.InitCsSdkByGuest()",
       {},
       "SDK instance is null!\n"},
      {"CsByGuestWhenReady", kCsReady, "SDK.InitCsSdkByGuest()", {}},
      {"CsByRole",
       kCsReady,
       "SDK.InitCsSdkByRoleInfo('s1', 'S One', 'a1', 'r1', 'Ann', '12', '3')",
       {"setCsSdkCallbackName('CsSdkCallBack')",
        "initCsSdkByRoleInfo('<device>', 'zh', 's1', 'S One', 'a1', 'r1', 'Ann', '12', '3', "
        "'77')"}},
      {"CsMain", kCsReady, "SDK.OpenCsMainActivity()", {"openCsMainActivity()"}},
      {"CsMainBeforeInit",
       kNothing,
       "SDK.OpenCsMainActivity()",
       {},
       "-- call OpenCsMainActivity fail, CsSdk not Init-- "},
      {"UploadPicturePutsTheExtensionThird",
       kNothing,
       "SDK.UploadPicture('s1', 'r1', 2, 300, 200, 16, 'jpg')",
       {"uploadPicture('s1', 'r1', 'jpg', 2, 300, 200, 16)"}},
      {"CsDestroy", kCsReady, "SDK.CsSdkDestroy()", {"csSdkDestroy()"}},
      // The chat SDK.
      {"ChatInitLeavesTheTokenOut",
       kNothing,
       "SDK.InitChatSdk('a1', 's1', 'S One', 'r1', 'Ann', '12', 'g1', 'Guild', 'av', 'fr', "
       "'secret-token', 'x9')",
       {"setChatSdkCallbackName('ChatSdkCallBack')",
        "initChatSdk('zh', 'a1', 's1', 'S One', 'r1', 'Ann', '12', 'g1', 'Guild', 'av', 'fr', "
        "'x9')"}},
      {"GuildMessages", kNothing, "SDK.GetChatMsg(true, 50)", {"getChatMsg(22, 50)"}},
      {"KingdomMessages", kNothing, "SDK.GetChatMsg(false, 50)", {"getChatMsg(21, 50)"}},
      {"OpenChat", kNothing, "SDK.OpenChatWindow(21)", {"openChatWindow(21)"}},
      {"CloseChat", kNothing, "SDK.CloseChatWindow()", {"closeChatWindow()"}},
      {"IsChatClosed", kNothing, "SDK.IsClosedChatWindow()", {"isChatWindowClosed()"}},
      {"JoinGuild", kNothing, "SDK.JoinGuild('g1', 'Guild')", {"joinGuild('g1', 'Guild')"}},
      {"QuitGuild", kNothing, "SDK.QuitGuild('g1')", {"quitGuild('g1')"}},
      {"ChangeGuild", kNothing, "SDK.ChangeGuildInfo('g1', nil)", {"changeGuildInfo('g1', null)"}},
      {"Share",
       kNothing,
       "SDK.ShareMessage(7, 'cb', 'Title', 'Body')",
       {"shareMessage(7, 'cb', 'Title', 'Body')"}},
      {"Friends", kNothing, "SDK.GetChatFriends()", {"getChatFriends()"}},
      {"StartChat",
       kNothing,
       "SDK.StartChat('s1', 'a2', 'r2', 'Bo')",
       {"startChat('s1', 'a2', 'r2', 'Bo')"}},
      {"RoleInfo",
       kNothing,
       "SDK.UpdateRoleInfo('Ann', '13', 'av', 'fr', '4')",
       {"updateRoleInfo('Ann', '13', 'av', 'fr', '4')"}},
      {"GameLanguage", kNothing, "SDK.SetGameLanguage('cn')", {"setGameLanguage('zh')"}},
      {"SubmitRole",
       kNothing,
       "SDK.SubmitRoleInfo('s1', 'S One', 'r1', 'Ann', '100', '200', '13', '4', 3)",
       {"submitRoleInfo('s1', 'S One', 'r1', 'Ann', '100', '200', '13', '4', 3)"}},
      {"ChatDestroy", kNothing, "SDK.ChatSdkDestroy()", {"chatSdkDestroy()"}},
  };
  return cases;
}

class SdkBridgeCallsTest : public SdkFixture {
 protected:
  // The number has to match the '77' written in the table rows.
  SdkBridgeCallsTest() { orvessa::LuaModule::Instance()->SetGloabl("LOCAL_VERSION", 77); }
  // The Lua module is shared by the whole process, so the global is set back to nil; otherwise
  // later tests that expect the default version would see 77.
  ~SdkBridgeCallsTest() override {
    orvessa::LuaModule::Instance()->SetGloabl("LOCAL_VERSION", lua::Value());
  }

  // The reset comes first so that it cannot undo the flags written after it, and nothing set by
  // the previous row carries over.
  void SetFlags(const Flags& flags) {
    SDK::ResetStatics();
    SDK::IsSdkInit = flags.sdkInit;
    SDK::IsCsSdkInit = flags.csInit;
    SDK::IsCsSdkIniting = flags.csIniting;
  }
};

// Each operation calls its bridge method with the arguments in the order given, strings as
// they are, absent ones as null, whole numbers as 32-bit; its guard and log line hold.
TEST_F(SdkBridgeCallsTest, EachOperationCallsItsBridgeMethodOnAndroid) {
  // One start-up serves all rows. Without it no call would reach the bridge, whatever the flags.
  StartOnAndroid();
  const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
  for (const OperationCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    SetFlags(c.flags);
    // Calls and log lines pile up across rows, so both are emptied to judge a row by its own
    // output.
    Bridge().ClearCalls();
    log_.Clear();
    Run(c.call);
    std::vector<std::string> expected = c.expected;
    for (std::string& call : expected) {
      // The device id is known only at run time, hence the placeholder in the table. The 8 is the
      // length of "<device>", and only its first occurrence in a call is replaced.
      const size_t at = call.find("<device>");
      if (at != std::string::npos) call.replace(at, 8, device);
    }
    // Matches count and order, so an extra call fails as well as a missing one.
    EXPECT_THAT(BridgeCalls(), ElementsAreArray(expected));
    // A row without a log text checks nothing here; it does not claim that the operation is
    // silent.
    if (*c.log) {
      EXPECT_EQ(log_.CountContaining(c.log), 1) << c.log;
    }
  }
}

// Only a guest start of the customer-service SDK marks a start in flight; the answer clears it.
TEST_F(SdkBridgeCallsTest, AGuestStartIsInFlightUntilItsAnswer) {
  StartOnAndroid();
  // The role start goes first, while the flag is still false, so the check below shows that this
  // start leaves it alone.
  Run("SDK.InitCsSdkByRoleInfo('s1', 'S', 'a1', 'r1', 'Ann', '1', '0')");
  EXPECT_FALSE(SDK::IsCsSdkIniting);
  Run("SDK.InitCsSdkByGuest()");
  EXPECT_TRUE(SDK::IsCsSdkIniting);
  Bridge().Answer(engine::SdkBridge::Channel::CustomerService,
                  R"({"messageType": 12288, "code": 200})");
  // The flags are read one frame after the answer. Code 200 both ends the start in flight and
  // marks the SDK as ready.
  Step();
  EXPECT_FALSE(SDK::IsCsSdkIniting);
  EXPECT_TRUE(SDK::IsCsSdkInit);
  Bridge().ClearCalls();
  // With IsCsSdkInit now true the guest start does nothing, so the destroy call is the only one
  // recorded.
  Run("SDK.InitCsSdkByGuest() SDK.CsSdkDestroy()");
  EXPECT_THAT(BridgeCalls(), ElementsAreArray({"csSdkDestroy()"}));
  EXPECT_TRUE(SDK::IsCsSdkInit) << "no flag is cleared by the destroy calls";
}

// Off Android, and on Android before the start-up took the bridge, no operation reaches it,
// whatever the flags.
TEST_F(SdkBridgeCallsTest, NoOperationReachesTheBridgeWithoutAndroidAndTheBridgeObject) {
  // The order matters: Windows runs with no SDK object, then the MakeSdk at the end of that round
  // gives the Android round one.
  for (const PlatformKind platform : {PlatformKind::WindowsPlayer, PlatformKind::Android}) {
    SCOPED_TRACE(engine::PlatformKindName(platform));
    SetPlatform(platform);
    for (const OperationCase& c : Cases()) {
      SCOPED_TRACE(c.name);
      // Two flag sets are needed because the guards differ. LoginSdk gets past its guard only with
      // the first, OpenCsMainActivity only with the second, and InitCsSdkByGuest needs IsCsSdkInit
      // false, so it relies on the first.
      SetFlags({true, false, false});
      Run(c.call);
      SetFlags({false, true, false});
      Run(c.call);
    }
    // Checked once for the whole round, so a failure names the platform but not the row that made
    // the call.
    EXPECT_TRUE(Bridge().Calls().empty());
    MakeSdk();  // the second round has the object, but no start-up ran
  }
}

}  // namespace
}  // namespace sdk_testing
