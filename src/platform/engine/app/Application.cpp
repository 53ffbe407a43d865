/*
 * Holds the process-wide settings, folder paths and quit state behind static functions. One mutex
 * guards the settings, folders, last URL and veto hook, while the frame rate, background and quit
 * values are separate atomics. Configure and Reset both install settings through one helper that
 * fills in empty folders first, and the getters then copy single fields out under the lock. A quit
 * starts as a flag raised by Quit; ConfirmQuit asks the hook and lowers the flag on a veto.
 * Logging happens outside the lock throughout, because log listeners may call back in here.
 */
#include "platform/engine/app/Application.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <utility>

#include "platform/engine/app/Debug.h"

namespace engine {

namespace {

// Captured while the process starts, on the thread that runs main.
const std::thread::id processStartThread = std::this_thread::get_id();
// Must stay below processStartThread: globals in one source file are initialized in order of
// definition, and this one copies that value.
std::atomic<std::thread::id> mainThread{processStartThread};

// A folder created on first use; the attempt is made once per configuration.
struct EnsuredFolder {
  std::string path;
  // Set before the creation is tried, so a failed attempt counts too and is not repeated until new
  // settings are installed.
  bool attempted = false;
};

// Guarded by the mutex. Nothing here logs while holding it: the log asks for the main thread.
struct ApplicationState {
  std::mutex mutex;
  ApplicationSettings settings;
  EnsuredFolder persistent;
  EnsuredFolder cache;
  std::string lastOpenedUrl;
  std::function<bool()> wantsToQuit;
  // The atomics from here down are read and written without the mutex, so each is consistent by
  // itself but not as a group.
  std::atomic<int> targetFrameRate{-1};
  std::atomic<bool> runInBackground{false};
  std::atomic<int> backgroundLoadingPriority{0};
  std::atomic<bool> quitRequested{false};
  std::atomic<bool> quitting{false};
};

// Built on the first call, so code that runs during static initialization can already use it.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

bool ValidReachability(int reachability) {
  return reachability >= Application::NotReachable &&
         reachability <= Application::ReachableViaLocalAreaNetwork;
}

// Fills empty folders from the data folder (itself the working folder when empty).
void DeriveFolders(ApplicationSettings& settings) {
  // The data folder has to be settled first, since the other three are built from it: "/game"
  // gives "/game/Cache". If the working folder cannot be read, "." stands in and the paths stay
  // relative.
  if (settings.dataPath.empty()) {
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    settings.dataPath = error ? std::string(".") : working.generic_string();
  }
  const std::filesystem::path data(settings.dataPath);
  if (settings.streamingAssetsPath.empty()) {
    settings.streamingAssetsPath = (data / "StreamingAssets").generic_string();
  }
  if (settings.persistentDataPath.empty()) {
    settings.persistentDataPath = (data / "Persistent").generic_string();
  }
  if (settings.temporaryCachePath.empty()) {
    settings.temporaryCachePath = (data / "Cache").generic_string();
  }
}

void InstallSettings(ApplicationState& state, ApplicationSettings settings) {
  // Done before locking, so the file system query for the working folder does not hold up other
  // threads.
  DeriveFolders(settings);
  std::lock_guard lock(state.mutex);
  // Both paths are copied before the move below, which would otherwise leave nothing reliable to
  // copy. The fresh false flags let the new folders be created even if the old ones were already
  // attempted.
  state.persistent = EnsuredFolder{settings.persistentDataPath, false};
  state.cache = EnsuredFolder{settings.temporaryCachePath, false};
  state.settings = std::move(settings);
}

// Returns the folder's path, creating the folder the first time it is asked for.
std::string EnsureFolder(EnsuredFolder ApplicationState::*which) {
  ApplicationState& state = State();
  std::string path;
  {
    std::lock_guard lock(state.mutex);
    EnsuredFolder& folder = state.*which;
    path = folder.path;
    // Later calls get the path back whether or not the creation succeeded.
    if (folder.attempted) return path;
    // Marking the attempt while still holding the lock keeps two threads from both creating the
    // folder and logging the same failure.
    folder.attempted = true;
  }
  // Works on the copied path with the lock released: LogError runs listeners, and one that read a
  // setting would lock the same non-recursive mutex again. Missing parents are created too, and a
  // folder that already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Debug::LogError("Application: cannot create folder " + path + ": " + error.message());
  return path;
}

// Copies one field, chosen by member pointer, under the lock. Returning a value rather than a
// reference keeps the result valid when Configure replaces the settings later.
template <typename Field>
Field ReadSetting(Field ApplicationSettings::*field) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  return state.settings.*field;
}

}  // namespace

// Replaces only the settings, the two folder records and the main thread. The frame rate, quit
// flags, veto hook and last URL survive; Reset is what clears those.
void Application::Configure(const ApplicationSettings& settings) {
  ApplicationSettings checked = settings;
  if (!ValidReachability(checked.internetReachability)) {
    Debug::LogWarning("Application: internet reachability " +
                      std::to_string(checked.internetReachability) + " is not 0, 1 or 2; using 2");
    checked.internetReachability = ReachableViaLocalAreaNetwork;
  }
  InstallSettings(State(), std::move(checked));
  // Comes last, so the warning above is still delivered according to the previous main thread.
  mainThread = std::this_thread::get_id();
}

void Application::Reset() {
  ApplicationState& state = State();
  // Takes the mutex itself, so it has to finish before the block below locks it. The default
  // settings have empty folders, which are derived again from the working folder as it is now.
  InstallSettings(state, ApplicationSettings{});
  {
    std::lock_guard lock(state.mutex);
    state.lastOpenedUrl.clear();
    state.wantsToQuit = nullptr;
  }
  state.targetFrameRate = -1;
  state.runInBackground = false;
  state.backgroundLoadingPriority = 0;
  state.quitRequested = false;
  state.quitting = false;
  mainThread = processStartThread;
}

std::thread::id Application::MainThreadId() {
  return mainThread.load();
}

bool Application::IsMainThread() {
  return std::this_thread::get_id() == mainThread.load();
}

PlatformKind Application::Platform() {
  return ReadSetting(&ApplicationSettings::platform);
}

std::string Application::EditorBuildTarget() {
  return ReadSetting(&ApplicationSettings::editorBuildTarget);
}

bool Application::IsEditor() {
  // An editor platform wins over the flag: LinuxEditor answers true even with isEditor false.
  switch (Platform()) {
    case PlatformKind::WindowsEditor:
    case PlatformKind::OSXEditor:
    case PlatformKind::LinuxEditor:
      return true;
    default:
      return ReadSetting(&ApplicationSettings::isEditor);
  }
}

bool Application::IsPlaying() {
  return ReadSetting(&ApplicationSettings::isPlaying);
}

bool Application::IsDebugBuild() {
  return ReadSetting(&ApplicationSettings::isDebugBuild);
}

bool Application::IsMobilePlatform() {
  const PlatformKind platform = Platform();
  return platform == PlatformKind::Android || platform == PlatformKind::IPhonePlayer;
}

std::string Application::DataPath() {
  return ReadSetting(&ApplicationSettings::dataPath);
}

std::string Application::StreamingAssetsPath() {
  return ReadSetting(&ApplicationSettings::streamingAssetsPath);
}

std::string Application::PersistentDataPath() {
  return EnsureFolder(&ApplicationState::persistent);
}

std::string Application::TemporaryCachePath() {
  return EnsureFolder(&ApplicationState::cache);
}

std::string Application::ProductName() {
  return ReadSetting(&ApplicationSettings::productName);
}

std::string Application::Version() {
  return ReadSetting(&ApplicationSettings::version);
}

std::string Application::Identifier() {
  return ReadSetting(&ApplicationSettings::identifier);
}

std::string Application::SystemLanguage() {
  return ReadSetting(&ApplicationSettings::systemLanguage);
}

std::string Application::RegionCode() {
  return ReadSetting(&ApplicationSettings::regionCode);
}

int Application::SystemLanguageNumber() {
  const std::vector<std::string>& names = LanguageNames();
  const std::string language = SystemLanguage();
  // The match is exact, including case: "English" gives 4, while "english" falls through to
  // "Unknown" and gives 17.
  auto found = std::find(names.begin(), names.end(), language);
  if (found == names.end()) found = std::find(names.begin(), names.end(), "Unknown");
  return static_cast<int>(found - names.begin());
}

const std::vector<std::string>& Application::LanguageNames() {
  // A name's position is its number, so inserting or reordering entries changes the numbers
  // callers receive. "Unknown" must stay listed, or the fallback search would end up returning the
  // list's size.
  static const std::vector<std::string> names = {"Arabic",
                                                 "ChineseSimplified",
                                                 "ChineseTraditional",
                                                 "Dutch",
                                                 "English",
                                                 "French",
                                                 "German",
                                                 "Indonesian",
                                                 "Italian",
                                                 "Japanese",
                                                 "Korean",
                                                 "Portuguese",
                                                 "Russian",
                                                 "Spanish",
                                                 "Thai",
                                                 "Turkish",
                                                 "Vietnamese",
                                                 "Unknown"};
  return names;
}

int Application::InternetReachability() {
  return ReadSetting(&ApplicationSettings::internetReachability);
}

void Application::SetInternetReachability(int reachability) {
  // Checked and logged before the lock is taken, so a listener may read settings while handling
  // the warning.
  if (!ValidReachability(reachability)) {
    Debug::LogWarning("Application: internet reachability " + std::to_string(reachability) +
                      " is not 0, 1 or 2; ignored");
    return;
  }
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.settings.internetReachability = reachability;
}

int Application::TargetFrameRate() {
  return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

bool Application::RunInBackground() {
  return State().runInBackground;
}

void Application::SetRunInBackground(bool run) {
  State().runInBackground = run;
}

int Application::BackgroundLoadingPriority() {
  return State().backgroundLoadingPriority;
}

void Application::SetBackgroundLoadingPriority(int priority) {
  State().backgroundLoadingPriority = priority;
}

void Application::OpenURL(const std::string& url) {
  // Logged before the address is stored, so a listener that asks for LastOpenedUrl during this
  // message still gets the previous one.
  Debug::Log("OpenURL: " + url);
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.lastOpenedUrl = url;
}

std::string Application::LastOpenedUrl() {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  return state.lastOpenedUrl;
}

void Application::Quit() {
  // Only raises the flag; the hook is not consulted until ConfirmQuit is called.
  State().quitRequested = true;
}

bool Application::QuitRequested() {
  return State().quitRequested;
}

void Application::SetWantsToQuit(std::function<bool()> wantsToQuit) {
  ApplicationState& state = State();
  std::lock_guard lock(state.mutex);
  state.wantsToQuit = std::move(wantsToQuit);
}

bool Application::ConfirmQuit() {
  ApplicationState& state = State();
  std::function<bool()> wantsToQuit;
  {
    std::lock_guard lock(state.mutex);
    // The copy keeps the function alive while it runs, even if the hook itself or another thread
    // replaces it through SetWantsToQuit.
    wantsToQuit = state.wantsToQuit;
  }
  // Called outside the lock: the hook may log or read application state.
  if (!wantsToQuit || wantsToQuit()) return true;
  // Cleared after the hook returns, so a Quit called from inside a vetoing hook is withdrawn as
  // well. When the quit is allowed, the flag stays as it was.
  state.quitRequested = false;
  return false;
}

bool Application::IsQuitting() {
  return State().quitting;
}

// Independent of the request flag: neither Quit nor ConfirmQuit sets this, so the caller must
// raise it when shutdown begins.
void Application::SetQuitting(bool quitting) {
  State().quitting = quitting;
}

}  // namespace engine
