#pragma once

#include <string>

namespace orvessa {

// The bridge to the publisher's SDK and its crash reporter. Everything is static: the flows
// ask it to initialise and poll IsSdkInit once a frame; the scripts hand it the player's
// identity. Main thread only.
class SDK {
 public:
  SDK() = delete;

  // True once the publisher's SDK has answered its init with success.
  static inline bool IsSdkInit = false;

  // Sends "EVT.Game.InitSDK" to the scripts and asks the SDK to initialise; IsSdkInit turns
  // true when it answers (one frame later here, at the end of the frame that asked).
  static void InitSdk();
  // Switches the crash reporter on when the configuration switch "FireBaseLogOpen" is on;
  // nothing while it is off (the default).
  static void InitThreePartLibs();
  // The device's two-letter region code; the code is also written to the log as a warning.
  static std::string GetRegionalCode();
  // "FireBaseUserID" hands `value` (the game id) and `value2` (the player id) to the crash
  // reporter as its user identification; other properties are ignored.
  static void SetConfig(const std::string& property, const std::string& value,
                        const std::string& value2);
};

}  // namespace orvessa
