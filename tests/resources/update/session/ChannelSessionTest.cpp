#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/Subsystems.h"
#include "core/helper/CheckCodeSettings.h"
#include "core/helper/Helper.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaHostFixture.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/net/NetworkBehaviour.h"
#include "devserver/DevServer.h"
#include "devserver/Script.h"
#include "devserver/ScriptSession.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "support/ScopedSettings.h"

namespace {

using orvessa::LuaModule;
using orvessa::NetworkBehaviour;
using namespace std::chrono_literals;

constexpr const char* kSaltA = "session-salt-a";
constexpr const char* kSaltB = "session-salt-b";
// The server's side: two messages of the client, each answered, then the server closes.
constexpr const char* kSession =
    "expect 1001\n"
    "send 2001 welcome\n"
    "expect 1002\n"
    "send 2002 farewell\n"
    "close\n";

// The scripts of the client: the network component's handler notes what reaches it.
constexpr const char* kHandler = R"(
received = {}
local t = {}
function t.OnMessageReceived(id, bytes) received[#received + 1] = id .. ':' .. bytes end
return t
)";

struct SessionCase {
  const char* name;
  const char* buildVersion;
  int serverChannel;
  int32_t channel;  // Helper.Channel after LoadLocalVersion
  int mismatches;
};

// A build's channel, read from its build record by the version step, decides the salt of
// every frame it sends; the development server, set up for one channel, checks them all.
class ChannelSession : public lua_host_testing::LuaHostFixture,
                       public ::testing::WithParamInterface<SessionCase> {
 protected:
  ChannelSession() {
    NetworkBehaviour::IsRecvTimeOut = false;
    Host().ClearAllCache();
    LuaStateOf(Host()).Reset();
    orvessa::app::RegisterSubsystems();
    orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
    Lua("Events = { Emit = function() end } function printd() end");
    WriteScript("Net/Handler", kHandler);
    WriteScript("UpgradeVersion", "LOCAL_VERSION=10000\n");
  }
  ~ChannelSession() override { NetworkBehaviour::IsRecvTimeOut = false; }

  static LuaModule& Host() { return *LuaModule::Instance(); }
  lua::Value Lua(const std::string& code) {
    lua::Value result;
    try {
      Host().ExecuteCode(code, "=test", result);
    } catch (const std::exception& error) {
      ADD_FAILURE() << "Lua failed: " << error.what();
    }
    return result;
  }
  int Received() { return static_cast<int>(Lua("return #received").AsInteger()); }
  bool StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 1000 && !done(); ++frame) {
      std::this_thread::sleep_for(2ms);
      Step();
    }
    return done();
  }

 private:
  testing_support::ScopedSettings<orvessa::CheckCodeSettings> salts_{{{}, kSaltA, kSaltB}};
  testing_support::ScopedValue<int32_t> channel_{orvessa::Helper::Channel, 0};
  testing_support::ScopedValue<int64_t> connectTimeOut_{NetworkBehaviour::ConnectTimeOut};
  testing_support::ScopedValue<int> netLog_{NetworkBehaviour::NetLog1};
};

TEST_P(ChannelSession, FramesCarryTheSaltOfTheBuildsChannel) {
  const SessionCase& item = GetParam();
  std::ofstream(std::filesystem::path(engine::Resources::GetFolder()) / "BuildVersion.txt",
                std::ios::binary)
      << item.buildVersion;
  Lua("DownLoadHelper.LoadLocalVersion()");
  ASSERT_EQ(Lua("return Helper.Channel").AsInteger(), item.channel);

  devserver::DevServer server(devserver::ServerSettings{kSaltA, kSaltB, item.serverChannel});
  const uint16_t port = server.Start();
  ASSERT_NE(port, 0);
  std::string error;
  const std::optional<devserver::Script> script = devserver::ParseScript(kSession, "s", error);
  ASSERT_TRUE(script) << error;

  engine::SceneObject* object = engine::SceneObject::Create("Network");
  object->AddComponent<NetworkBehaviour>();
  orvessa::LuaBehaviour::Create(object, "Net/Handler");
  Lua("connected = nil NetworkBehaviour.ConnectLogicServer('127.0.0.1', " + std::to_string(port) +
      ", function(ok) connected = ok end, function() end)");
  ASSERT_TRUE(StepUntil([&] { return !Lua("return connected").IsNil(); }));
  ASSERT_TRUE(Lua("return connected").AsBool());
  ASSERT_TRUE(server.WaitForClient(5s));

  std::mutex mutex;
  std::vector<std::string> lines;
  const int connection = server.CurrentConnection();
  std::future<devserver::SessionReport> session = std::async(std::launch::async, [&] {
    devserver::SessionOptions options;
    options.expectTimeout = 5000ms;
    return devserver::RunSession(
        server, *script, connection,
        [&](const std::string& line) {
          std::lock_guard lock(mutex);
          lines.push_back(line);
        },
        options);
  });

  Lua("NetworkBehaviour.Send2LogicServer(1001, 'hello')");
  ASSERT_TRUE(StepUntil([&] { return Received() >= 1; }));
  Lua("NetworkBehaviour.Send2LogicServer(1002, 'bye')");
  ASSERT_TRUE(StepUntil(
      [&] { return Received() >= 2 && session.wait_for(0ms) == std::future_status::ready; }));

  const devserver::SessionReport report = session.get();
  EXPECT_EQ(Lua("return table.concat(received, ',')").AsString(), "2001:welcome,2002:farewell");
  EXPECT_EQ(report.framesReceived, 2);
  EXPECT_EQ(report.mismatches, item.mismatches);
  std::lock_guard lock(mutex);
  int checkedOk = 0;
  for (const std::string& line : lines) checkedOk += line.find("check=ok") != std::string::npos;
  EXPECT_EQ(checkedOk, 2 - item.mismatches);
  server.Stop();
}

INSTANTIATE_TEST_SUITE_P(
    DownLoadHelper, ChannelSession,
    ::testing::Values(
        SessionCase{"Channel11SignsWithSaltA", "BuildName=b\nClientChannel=11\n", 11, 11, 0},
        SessionCase{"Channel13SignsWithSaltA", "BuildName=b\nClientChannel=13\n", 13, 13, 0},
        SessionCase{"Channel7SignsWithSaltB", "BuildName=b\nClientChannel=7\n", 7, 7, 0},
        // A build of channel 7 against a server of channel 11: every frame is refused.
        SessionCase{"AnotherChannelIsRefused", "BuildName=b\nClientChannel=7\n", 11, 7, 2}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
