#pragma once

#include <string>

namespace engine {

// The publisher's SDK as the headless player offers it: there is no publisher service here, so
// an init request is answered with success after a fixed number of end-of-frame points (1, the
// end of the frame that asked, unless a test sets another), and the crash reporter only records
// that it was switched on and whom it reports for. Main thread only.
class PublisherSdk {
 public:
  PublisherSdk() = delete;

  static int AnswerFrames() { return answerFrames_; }
  // Values below 1 are taken as 1: the answer never comes inside the request.
  static void SetAnswerFrames(int frames) { answerFrames_ = frames < 1 ? 1 : frames; }

  static bool IsCrashReporterOn() { return crashReporterOn_; }
  static void StartCrashReporter() { crashReporterOn_ = true; }
  // The game and player the crash reporter files its reports under.
  static void SetCrashReporterUser(const std::string& gameId, const std::string& playerId) {
    crashReporterGameId_ = gameId;
    crashReporterPlayerId_ = playerId;
  }
  static const std::string& CrashReporterGameId() { return crashReporterGameId_; }
  static const std::string& CrashReporterPlayerId() { return crashReporterPlayerId_; }

  // Back to the start-up state, for tests.
  static void Reset() {
    answerFrames_ = 1;
    crashReporterOn_ = false;
    crashReporterGameId_.clear();
    crashReporterPlayerId_.clear();
  }

 private:
  static inline int answerFrames_ = 1;
  static inline bool crashReporterOn_ = false;
  static inline std::string crashReporterGameId_;
  static inline std::string crashReporterPlayerId_;
};

}  // namespace engine
