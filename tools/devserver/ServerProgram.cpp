/*
 * Ties the game server, the optional HTTP folder server and the script together. Start brings up
 * the servers the options ask for and announces their ports; Run then plays the script for one
 * connection after another on the calling thread, until the count is reached or Stop wakes it from
 * another thread. Log lines from both servers and from the sessions meet in Say, whose lock lets
 * them out one at a time.
 */
#include "devserver/ServerProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace devserver {

bool WritePortFile(const std::string& file, uint16_t port, std::string& error) {
  // The process id keeps two servers given the same file from writing to one temporary. It lies in
  // the same folder, as rename cannot cross file systems.
  const std::string temporary = file + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << port << "\n";
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, is caught by
    // the test below.
    out.close();
    if (!out) {
      error = "cannot write the port file " + temporary;
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return false;
    }
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    error = "cannot rename " + temporary + " to " + file + ": " + std::strerror(errno);
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return false;
  }
  return true;
}

ServerProgram::ServerProgram(ProgramOptions options, Script script, Print print,
                             SessionOptions session)
    : options_(std::move(options)),
      script_(std::move(script)),
      print_(std::move(print)),
      session_(session),
      server_(options_.settings) {
  server_.SetLog([this](const std::string& line) { Say(line); });
  if (!options_.httpRoot.empty()) {
    http_ = std::make_unique<HttpFolderServer>(options_.httpRoot,
                                               [this](const std::string& line) { Say(line); });
  }
}

bool ServerProgram::ServesGame() const {
  return !options_.scriptFile.empty() || options_.httpRoot.empty();
}

void ServerProgram::Say(const std::string& line) {
  std::lock_guard lock(printMutex_);
  print_(line);
}

bool ServerProgram::Start() {
  if (ServesGame()) {
    port_ = server_.Start();
    if (port_ == 0) {
      Say("devserver: cannot listen on 127.0.0.1");
      return false;
    }
  }
  if (http_) {
    httpPort_ = http_->Start();
    if (httpPort_ == 0) {
      Say("devserver: cannot serve " + options_.httpRoot +
          " over http on 127.0.0.1 (not a folder, or no port)");
      return false;
    }
  }
  // Written only once the servers listen, so whoever reads the port can connect at once.
  if (!options_.portFile.empty()) {
    std::string error;
    if (!WritePortFile(options_.portFile, ServesGame() ? port_ : httpPort_, error)) {
      Say("devserver: " + error);
      return false;
    }
  }
  if (ServesGame()) Say("devserver listening on 127.0.0.1:" + std::to_string(port_));
  if (http_) {
    Say("devserver serving " + options_.httpRoot +
        " on http://127.0.0.1:" + std::to_string(httpPort_) + "/");
  }
  return true;
}

void ServerProgram::Run() {
  if (!ServesGame()) {
    std::unique_lock lock(stopWaitMutex_);
    // The condition is tested before the first sleep, so a Stop() that came earlier is not missed.
    stopWait_.wait(lock, [this] { return stopped_.load(); });
    return;
  }
  const auto log = [this](const std::string& line) { Say(line); };
  int lastConnection = 0;
  while (!stopped_ && (options_.sessions == 0 || sessionsServed_ < options_.sessions)) {
    // Ten minutes without a client is no failure; the loop tests its conditions and waits again.
    if (!server_.WaitForClient(std::chrono::minutes(10))) continue;
    // A connection replaced before its session began is gone: serve the newest one.
    const int connection = server_.AcceptedCount();
    // A session that began on connection 1 and dropped to 2 returns 2, so connection 2 gets no
    // session of its own.
    if (connection <= lastConnection) continue;
    lastConnection = connection;
    // A session that took over later connections after a drop has seen those too.
    lastConnection = RunSession(server_, script_, connection, log, session_).lastConnection;
    ++sessionsServed_;
  }
}

void ServerProgram::Stop() {
  {
    // The lock is needed although the flag is atomic: without it the change could fall between
    // Run's test and its sleep, and the wake-up would be lost.
    std::lock_guard lock(stopWaitMutex_);
    stopped_ = true;
  }
  stopWait_.notify_all();
  server_.Stop();  // wakes every wait of Run()
  if (http_) http_->Stop();
}

}  // namespace devserver
