#pragma once

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/app/PlatformKind.h"

namespace engine {

// How the client presents itself: platform, play mode, folders and product identity.
// Empty folders are derived at Configure: the data folder defaults to the working folder, the
// others to "StreamingAssets", "Persistent" and "Cache" inside the data folder.
struct ApplicationSettings {
  // The headless client presents itself as the desktop player unless told otherwise.
  PlatformKind platform = PlatformKind::WindowsPlayer;
  bool isEditor = false;
  // The editor's active build target (its name as the editor spells it); read in the editor only.
  std::string editorBuildTarget = "StandaloneWindows64";
  bool isPlaying = true;
  // A development build (the game's diagnostics that only such builds write).
  bool isDebugBuild = false;
  std::string dataPath;
  std::string streamingAssetsPath;
  std::string persistentDataPath;
  std::string temporaryCachePath;
  std::string productName = "Orvessa";
  std::string version = "1.0.0";
  std::string identifier = "com.zendrik.orvessa";
  std::string systemLanguage = "English";
  // The device's region as a two-letter code.
  std::string regionCode = "US";
  // 0 not reachable, 1 through the carrier's data network, 2 through a local network.
  int internetReachability = 2;
};

// Process-wide application state. Thread-safe; the quit flags may be set from any thread.
class Application {
 public:
  static constexpr int NotReachable = 0;
  static constexpr int ReachableViaCarrierDataNetwork = 1;
  static constexpr int ReachableViaLocalAreaNetwork = 2;

  Application() = delete;

  // Replaces the settings and makes the calling thread the main thread. Bad values (an
  // unknown reachability) are logged and replaced by their defaults.
  static void Configure(const ApplicationSettings& settings);
  // Back to the defaults: settings, frame rate, quit state, veto hook, last opened URL; the
  // thread that started the process is the main thread again.
  static void Reset();

  // Until Configure runs, the thread that started the process.
  static std::thread::id MainThreadId();
  static bool IsMainThread();

  static PlatformKind Platform();
  static std::string EditorBuildTarget();
  // True for the editor setting and for every editor platform.
  static bool IsEditor();
  static bool IsPlaying();
  static bool IsDebugBuild();
  static bool IsMobilePlatform();  // Android and IPhonePlayer

  static std::string DataPath();
  static std::string StreamingAssetsPath();
  // These two create their folder on first use when it is missing (a failure is logged once).
  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();

  static std::string ProductName();
  static std::string Version();
  static std::string Identifier();
  static std::string SystemLanguage();
  // The device's current region as a two-letter code ("US").
  static std::string RegionCode();
  // The system language as the engine's language number: its position in LanguageNames, or
  // the position of "Unknown" for a name that is not listed.
  static int SystemLanguageNumber();
  // The language names the engine knows, in the order of their numbers.
  static const std::vector<std::string>& LanguageNames();

  static int InternetReachability();
  // Values outside 0..2 are logged and ignored.
  static void SetInternetReachability(int reachability);

  // -1: the platform's default rate.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);
  // The priority of the engine's background loads: an operation started for one (a download)
  // takes it as its `priority`. 0 unless set; the headless engine only records it.
  static int BackgroundLoadingPriority();
  static void SetBackgroundLoadingPriority(int priority);

  // Headless: logs "OpenURL: <url>" and remembers the address for tests.
  static void OpenURL(const std::string& url);
  static std::string LastOpenedUrl();

  // Asks the player to stop after the current frame.
  static void Quit();
  static bool QuitRequested();
  // The veto hook: returning false cancels a requested quit. An empty hook allows every quit.
  static void SetWantsToQuit(std::function<bool()> wantsToQuit);
  // Consults the veto hook. True: go on quitting. False: the quit request is withdrawn.
  static bool ConfirmQuit();
  // Set by the player while it shuts down, so code can skip work that makes no sense then.
  static bool IsQuitting();
  static void SetQuitting(bool quitting);
};

}  // namespace engine
