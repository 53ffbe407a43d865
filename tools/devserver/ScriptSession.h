#pragma once

// Plays a script against one accepted connection and reports how the client did.

#include <chrono>
#include <functional>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/Script.h"

namespace devserver {

struct SessionOptions {
  std::chrono::milliseconds expectTimeout{10000};  // how long an expect waits for its frame
};

struct SessionReport {
  int framesReceived = 0;
  int framesSent = 0;  // sendhex counts as one
  int mismatches = 0;  // wrong id, bad check code, or an expected frame that never came
  bool closedByScript = false;
  int reconnects = 0;      // connections taken over after a drop step
  int lastConnection = 0;  // the connection the session ended on
};

// Runs `script` once for `connection` (a number from DevServer::CurrentConnection). Every
// frame exchanged and every mismatch becomes one line on `log`. After the last step the
// session keeps logging the client's frames until the connection ends (the client closes, the
// script closes it, a new client replaces it, or the server stops). A drop step closes the
// connection and waits (as long as an expect would) for the client's next one, on which the
// remaining steps are played; a client that does not come back ends the session.
SessionReport RunSession(DevServer& server, const Script& script, int connection,
                         const std::function<void(const std::string&)>& log,
                         const SessionOptions& options = {});

}  // namespace devserver
