#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "core/helper/CheckCodeSettings.h"
#include "core/helper/Helper.h"
#include "core/lua/LuaHostFixture.h"
#include "core/net/NetworkBehaviour.h"
#include "core/settings/AppDefine.h"
#include "devserver/DevServer.h"
#include "platform/engine/core/SceneObject.h"
#include "support/ScopedSettings.h"

namespace net_testing {

// The shared Lua host on a fresh state with every binding, the development server on an
// ephemeral port with the same salts as the client, and scripts that note what reaches them:
//   received  "<id>:<bytes>" per message handed to the behaviour "Net/Handler"
//   results   the booleans given to the result function of Connect()
//   losts     the texts given to the lost function
//   events    the names sent through Events:Emit
// The handler raises a Lua error for message id 13. Process-wide statics of the component and
// the check-code settings are put back afterwards.
class NetworkFixture : public lua_host_testing::LuaHostFixture {
 protected:
  static constexpr const char* kSaltB = "test-salt-b";
  static constexpr int kFailingId = 13;

  NetworkFixture();
  ~NetworkFixture() override;
  void TearDown() override;

  // Runs Lua source in the shared state; a Lua error fails the test. Returns the first result.
  lua::Value Lua(const std::string& code);
  // table.concat of a global list, "," between the entries.
  std::string Joined(const std::string& list);
  int CountOf(const std::string& list);

  // A root object carrying the network component, with the script behaviour "Net/Handler" on
  // it when `withScript`.
  engine::SceneObject* MakeNetworkObject(bool withScript = true);
  // ConnectLogicServer(host, port) from the scripts with the noting functions.
  void ConnectFromScript(const std::string& host, int port);
  // Connects to the server and waits for the result and the accepted connection.
  void ConnectToServer();

  // Steps frames (and lets real time pass for the socket threads) until `done` holds, at most
  // `maxFrames` frames; returns whether it held.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 400);
  // Steps `frames` frames, letting real time pass between them.
  void StepWithPauses(int frames);

  devserver::DevServer server_;
  uint16_t port_ = 0;

 private:
  testing_support::ScopedSettings<orvessa::CheckCodeSettings> salts_{{{}, "test-salt-a", kSaltB}};
  testing_support::ScopedValue<int32_t> channel_{orvessa::Helper::Channel, 0};
  testing_support::ScopedValue<int64_t> connectTimeOut_{orvessa::NetworkBehaviour::ConnectTimeOut};
  testing_support::ScopedValue<int> netLog_{orvessa::NetworkBehaviour::NetLog1};
  testing_support::ScopedValue<bool> logRecordNet_{orvessa::AppDefine::LogRecordNet};
};

// A 127.0.0.1 listener whose accept queue is full, so a further connect stays pending.
class StalledListener {
 public:
  StalledListener();
  ~StalledListener();
  int Port() const { return port_; }

 private:
  int listener_ = -1;
  int filler_ = -1;
  int port_ = 0;
};

}  // namespace net_testing
