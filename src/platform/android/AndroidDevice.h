#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The current activity as the Android side describes it: its class, its package and what the
// package manager's package information (flag 0) says of that package.
struct AndroidActivityInfo {
  std::string className = "com.zendrik.orvessa.PlayerActivity";
  std::string packageName = "com.zendrik.orvessa";
  int versionCode = 1;
  std::string versionName = "1.0.0";
};

// A request to start an activity: from the current activity's class to `targetClass`, with
// launch flags and one text extra.
struct AndroidIntent {
  std::string sourceClass;
  std::string targetClass;
  int flags = 0;
  std::string extraKey;
  std::string extraValue;
};

// What the client asks of the Android side of a device besides its classes: the external
// storage, the current activity and starting activities. The headless player has no Android
// side: the answers are data a test sets, and they are given only while the player's platform
// is Android (none otherwise). Main thread only.
class AndroidDevice {
 public:
  AndroidDevice() = delete;

  // The state text of the external storage ("mounted" when it can be used).
  static std::optional<std::string> ExternalStorageState();
  // The full path of the external storage's folder.
  static std::optional<std::string> ExternalStorageDirectory();
  static std::optional<AndroidActivityInfo> CurrentActivity();

  // Starts the activity `intent.targetClass`, which must be a class the Android side defines
  // (AndroidJavaClass). False, with the Android side's message in `failure`, when it cannot be
  // started: off Android, an unknown activity, or a failure set with FailActivityStarts.
  static bool StartActivity(const AndroidIntent& intent, std::string& failure);

  // What a test sets. The defaults: storage "mounted" at "/storage/emulated/0", the activity
  // AndroidActivityInfo's defaults, starts that succeed.
  static void SetExternalStorage(std::string state, std::string directory);
  static void SetCurrentActivity(AndroidActivityInfo activity);
  // Every later start fails with `message`; an empty message lets starts succeed again.
  static void FailActivityStarts(std::string message);
  // The intents started so far, in order.
  static const std::vector<AndroidIntent>& StartedActivities();
  // Back to the defaults, with the classes of AndroidJavaClass reset too.
  static void Reset();
};

}  // namespace engine
