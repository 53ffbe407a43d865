#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::crash {

// What the crash service's dependency check found.
enum class DependencyStatus : uint8_t {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableUpdating,
  UnavailableOther,
};

// "Available", "UnavailableDisabled", ...
const char* DependencyStatusName(DependencyStatus status);

// The crash-reporting service, as a local stand-in: nothing leaves the process. It keeps what
// it was told (the collection switch, the user id, the custom keys, the log lines and the
// non-fatal exceptions) for whoever reads Records().
//
// Its dependency check is answered from outside: the check waits until an answer is given
// (AnswerDependencyChecks, by a test or the client's start-up), and each waiting continuation
// then runs on the main thread in the Tick phase of the next frame of the running player.
// Everything else is callable from any thread: the records are kept under one lock.
class CrashService {
 public:
  using Continuation = std::function<void(DependencyStatus status)>;

  struct Records {
    int dependencyChecks = 0;
    bool collectionEnabled = false;
    std::string userId;
    std::map<std::string, std::string> customKeys;
    std::vector<std::string> logLines;
    std::vector<std::string> exceptions;
  };

  CrashService() = delete;

  // Checks (and would repair) the service's dependencies; `continuation` hears the outcome on
  // the main thread once an answer is given. Main thread, under a running player.
  static void CheckAndFixDependenciesAsync(Continuation continuation);
  static void SetCollectionEnabled(bool enabled);
  static void SetUserId(const std::string& userId);
  // Sets (or replaces) one custom key of the reports.
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void Log(const std::string& line);
  static void RecordException(const std::string& description);

  // The answer every waiting check gets, and every later one: each continuation runs at the
  // next frame. Main thread.
  static void AnswerDependencyChecks(DependencyStatus status);
  static Records Snapshot();
  // Forgets the answer, the waiting checks and the records (a fresh process, for tests).
  static void Reset();
};

}  // namespace engine::crash
