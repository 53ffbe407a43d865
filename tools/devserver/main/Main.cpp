// orvessa-devserver: the development game server as a program. Exit status 0 after the
// requested sessions or on SIGTERM/SIGINT, 2 for a bad command line or script, 1 when it
// cannot listen.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "devserver/ProgramOptions.h"
#include "devserver/Script.h"
#include "devserver/ServerProgram.h"

namespace {

std::optional<std::string> FromEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const std::optional<devserver::ProgramOptions> options =
      devserver::ParseProgramOptions(arguments, FromEnvironment, error);
  if (!options) {
    std::cerr << "orvessa-devserver: " << error << "\n" << devserver::ProgramUsage() << "\n";
    return 2;
  }
  // Serving HTTP only, there is no script to play.
  std::optional<devserver::Script> script = devserver::Script{};
  if (!options->scriptFile.empty()) script = devserver::LoadScript(options->scriptFile, error);
  if (!script) {
    std::cerr << error << "\n";
    return 2;
  }

  // The signals are taken by one thread with sigwait, so a stop request is handled as ordinary
  // code instead of inside a handler. Blocked before any other thread starts, so all inherit it.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  devserver::ServerProgram program(*options, std::move(*script), [](const std::string& line) {
    std::cout << line << std::endl;  // flushed: tools follow the output while it runs
  });
  std::thread signalWaiter([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    program.Stop();
  });

  const bool started = program.Start();
  if (started) program.Run();
  program.Stop();
  // Wake the waiter when the sessions ran out rather than a signal ending the run.
  ::kill(::getpid(), SIGTERM);
  signalWaiter.join();
  return started ? 0 : 1;
}
