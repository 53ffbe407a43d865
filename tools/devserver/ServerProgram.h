#pragma once

// The orvessa-devserver program without its process plumbing (arguments, signals): listens,
// announces its port, and plays the script once for every accepted connection; with an HTTP
// folder it also serves that folder over HTTP. Given an HTTP folder and no script, it serves
// HTTP only.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/HttpFolderServer.h"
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

  // Listens, prints "devserver listening on 127.0.0.1:<port>", writes the port file. With an
  // HTTP folder it also prints "devserver serving <folder> on http://127.0.0.1:<port>/" (the
  // port file then holds the HTTP port when there is no game server). False (with a printed
  // reason) when it cannot listen, cannot serve the folder or cannot write the port file.
  bool Start();
  // Serves sessions until the configured count has ended or Stop() is called; serving HTTP
  // only, waits for Stop().
  void Run();
  // From any thread, also while Run() is waiting.
  void Stop();

  uint16_t Port() const { return port_; }
  uint16_t HttpPort() const { return httpPort_; }
  int SessionsServed() const { return sessionsServed_; }

 private:
  void Say(const std::string& line);
  // Whether the game server runs: always, except for an HTTP folder without a script.
  bool ServesGame() const;

  ProgramOptions options_;
  Script script_;
  Print print_;
  SessionOptions session_;
  std::mutex printMutex_;
  DevServer server_;
  std::unique_ptr<HttpFolderServer> http_;  // with an HTTP folder only
  uint16_t port_ = 0;
  uint16_t httpPort_ = 0;
  std::mutex stopWaitMutex_;
  std::condition_variable stopWait_;
  std::atomic<bool> stopped_{false};
  std::atomic<int> sessionsServed_{0};
};

}  // namespace devserver
