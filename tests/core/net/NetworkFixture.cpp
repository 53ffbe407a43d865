#include "NetworkFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include <gtest/gtest.h>

#include "app/Subsystems.h"
#include "core/helper/Helper.h"
#include "core/lua/LuaBehaviour.h"
#include "core/lua/LuaModule.h"
#include "core/lua/ScriptBindingList.h"
#include "core/net/NetworkBehaviour.h"
#include "core/settings/AppDefine.h"
#include "platform/lua/Lua.h"

namespace net_testing {

using orvessa::NetworkBehaviour;

namespace {

constexpr const char* kHandler = R"(
received = {}
local t = {}
function t.OnMessageReceived(id, bytes)
  if id == 13 then error('handler failed on purpose') end
  received[#received + 1] = id .. ':' .. bytes
end
return t
)";

constexpr const char* kGlobals = R"(
results, losts, events = {}, {}, {}
Events = { Emit = function(self, name) events[#events + 1] = name end }
function printd(text) end
)";

orvessa::LuaModule& Host() {
  return *orvessa::LuaModule::Instance();
}

}  // namespace

NetworkFixture::NetworkFixture() : server_(devserver::ServerSettings{"test-salt-a", kSaltB, 0}) {
  NetworkBehaviour::IsRecvTimeOut = false;
  Host().ClearAllCache();
  LuaStateOf(Host()).Reset();
  orvessa::app::RegisterSubsystems();
  orvessa::ScriptBindingList::Shared().InstallInto(LuaStateOf(Host()));
  WriteScript("Net/Handler", kHandler);
  Lua(kGlobals);
  port_ = server_.Start();
}

NetworkFixture::~NetworkFixture() {
  server_.Stop();
  NetworkBehaviour::IsRecvTimeOut = false;
}

void NetworkFixture::TearDown() {
  // The components go with their objects (LuaHostFixture), which closes their connections and
  // must leave no handle behind.
  LuaHostFixture::TearDown();
}

lua::Value NetworkFixture::Lua(const std::string& code) {
  lua::Value result;
  try {
    Host().ExecuteCode(code, "=test", result);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "Lua failed: " << error.what();
  }
  return result;
}

std::string NetworkFixture::Joined(const std::string& list) {
  return Lua("local out = {} for i, v in ipairs(" + list +
             ") do out[i] = tostring(v) end return table.concat(out, ',')")
      .AsString();
}

int NetworkFixture::CountOf(const std::string& list) {
  return static_cast<int>(Lua("return #" + list).AsInteger());
}

engine::SceneObject* NetworkFixture::MakeNetworkObject(bool withScript) {
  engine::SceneObject* object = engine::SceneObject::Create("Network");
  object->AddComponent<NetworkBehaviour>();
  if (withScript) orvessa::LuaBehaviour::Create(object, "Net/Handler");
  return object;
}

void NetworkFixture::ConnectFromScript(const std::string& host, int port) {
  Lua("NetworkBehaviour.ConnectLogicServer('" + host + "', " + std::to_string(port) +
      ", function(ok) results[#results + 1] = ok end,"
      "  function(text) losts[#losts + 1] = '[' .. text .. ']' end)");
}

void NetworkFixture::ConnectToServer() {
  const int before = CountOf("results");
  ConnectFromScript("127.0.0.1", port_);
  ASSERT_TRUE(StepUntil([&] { return CountOf("results") > before; }));
  ASSERT_EQ(Lua("return results[#results]").AsBool(), true);
  ASSERT_TRUE(server_.WaitForClient(std::chrono::seconds(5)));
}

bool NetworkFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    Step();
  }
  return done();
}

void NetworkFixture::StepWithPauses(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Step();
  }
}

StalledListener::StalledListener() {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  socklen_t length = sizeof(address);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 0) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ADD_FAILURE() << "no listener";
    return;
  }
  port_ = ntohs(address.sin_port);
  // Never accepted: it fills the queue, and the kernel ignores later connection requests.
  filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (::connect(filler_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
    ADD_FAILURE() << "the filler did not connect";
  }
}

StalledListener::~StalledListener() {
  if (filler_ >= 0) ::close(filler_);
  if (listener_ >= 0) ::close(listener_);
}

}  // namespace net_testing
