#pragma once

// The orvessa-devserver program without its process plumbing (arguments, signals): listens,
// announces its port, and plays the script once for every accepted connection.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/ProgramOptions.h"
#include "devserver/Script.h"
#include "devserver/ScriptSession.h"

namespace devserver {

// Writes the port to `file` through a temporary file and a rename, so a reader polling for the
// file never sees half a number.
bool WritePortFile(const std::string& file, uint16_t port, std::string& error);

class ServerProgram {
 public:
  using Print = std::function<void(const std::string&)>;

  // `print` receives whole lines; the program calls it from several threads, one at a time.
  ServerProgram(ProgramOptions options, Script script, Print print, SessionOptions session = {});

  // Listens, prints "devserver listening on 127.0.0.1:<port>", writes the port file. False
  // (with a printed reason) when it cannot listen or cannot write the port file.
  bool Start();
  // Serves sessions until the configured count has ended or Stop() is called.
  void Run();
  // From any thread, also while Run() is waiting.
  void Stop();

  uint16_t Port() const { return port_; }
  int SessionsServed() const { return sessionsServed_; }

 private:
  void Say(const std::string& line);

  ProgramOptions options_;
  Script script_;
  Print print_;
  SessionOptions session_;
  std::mutex printMutex_;
  DevServer server_;
  uint16_t port_ = 0;
  std::atomic<bool> stopped_{false};
  std::atomic<int> sessionsServed_{0};
};

}  // namespace devserver
