#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/lua/ScriptFixture.h"
#include "core/net/GameNetwork.h"
#include "core/net/NetworkSettings.h"
#include "devserver/DevServer.h"
#include "support/ScopedSettings.h"

namespace connection_testing {

// One message as the pump handed it over.
struct Received {
  int id;
  orvessa::MessageBody body;
};

// A fresh player on a manual clock, a Lua state whose "Events:Emit" and "printd" note what
// reaches them, the development server on an ephemeral port, and one GameNetwork whose
// message hand-over, connect results and loss reports are recorded. Network settings are put
// back afterwards.
class ConnectionFixture : public orvessa_testing::ScriptFixture {
 protected:
  ConnectionFixture();
  ~ConnectionFixture() override;

  // One frame of the main thread: real time moves on by `seconds`, then the pump, the log
  // lines and the events of the connection.
  int Pump(double seconds = 0.02);
  // Pumps (pausing a millisecond between pumps, so the socket threads get on) until `done`
  // holds; at most `maxPumps` pumps. Returns whether it held.
  bool PumpUntil(const std::function<bool()>& done, int maxPumps = 3000);
  // Waits without pumping, the same way.
  static bool WaitUntil(const std::function<bool()>& done, int maxWaits = 3000);

  // Connects to the server and waits for the result and the accepted connection.
  void ConnectToServer();
  orvessa::GameNetwork::ConnectResult RecordResult();

  // The event names "Events:Emit" received, in order.
  std::vector<std::string> Events();
  int CountEvent(const std::string& name);

  devserver::DevServer server_;
  uint16_t port_ = 0;
  orvessa::GameNetwork network_;
  std::vector<Received> received_;
  std::vector<bool> results_;
  std::vector<std::string> losts_;

 private:
  testing_support::ScopedSettings<orvessa::NetworkSettings> networkSettings_;
};

// A frame as the server sends it, with every header field given (the devserver's encoder
// always writes a consistent header).
std::vector<uint8_t> RawFrame(uint16_t totalLength, uint16_t messageId, uint8_t zip,
                              const std::vector<uint8_t>& body);
std::vector<uint8_t> Text(const std::string& text);
std::string TextOf(const orvessa::MessageBody& body);
// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace connection_testing
