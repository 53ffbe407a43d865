/*
 * Applies the chosen quality level to the engine and picks the cheaper variants of effects and
 * atlases. Instance creates the manager on first use and loads the set of effect names that
 * GetEffectPrefab consults. Apply marks the QualityDefine components, sets the engine's quality
 * index and the screen resolution, then passes on any waiting post-processing change. InitScreen
 * has to run before the first Apply, because ChangeScreen scales from the resolution it records.
 */
#include "core/settings/QualityManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "core/helper/Log.h"
#include "core/helper/TextFormat.h"
#include "core/settings/AppDefine.h"
#include "core/settings/PPV2Manager.h"
#include "core/settings/QualityDefine.h"
#include "core/settings/QualityDefineData.h"
#include "core/settings/QualityServices.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/QualitySettings.h"

namespace orvessa {

namespace {

constexpr const char* kManagerObjectName = "_LodManager_";
// Where the editor keeps the list while it is not playing.
constexpr const char* kEditorListPath = "BundleResources/aqualityd.txt";

// The file name of a path without folders and extension, in lower case.
std::string LowerStem(const std::string& path) {
  // "Effects/Fx_Hit.prefab" becomes "fx_hit". Folders are cut first, so a dot in a folder name is
  // not taken for the start of an extension.
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.erase(dot);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// At least as close to 16:9 as to 4:3.
bool IsWide(int32_t width, int32_t height) {
  // Guards the division below. 1920x1080 lies 0 from 16:9 and about 0.33 from 4:3, so it is wide;
  // 1024x768 lies 0.25 from 16:9 and 0 from 4:3, so it is not.
  if (height <= 0) return false;
  const float ratio = static_cast<float>(width) / static_cast<float>(height);
  return std::fabs(ratio / 1.7777778f - 1.0f) <= std::fabs(ratio / 1.3333334f - 1.0f);
}

}  // namespace

const engine::TypeInfo& QualityManager::StaticType() {
  static const engine::TypeInfo type("QualityManager", &engine::Behaviour::StaticType(),
                                     [] { return std::make_unique<QualityManager>(); });
  return type;
}

QualityManager* QualityManager::Instance() {
  // The reference tests false once the manager is gone, and the steps below then set up a new one.
  if (instance_) return instance_.Get();
  engine::SceneObject* object = engine::SceneObject::Find(kManagerObjectName);
  if (!object) {
    object = engine::SceneObject::Create(kManagerObjectName);
    // Needed only for an object created here; one found by name keeps the lifetime it already has.
    engine::SceneManager::KeepAcrossSceneLoads(object);
  }
  QualityManager* manager = object->AddComponent<QualityManager>();
  // Set before the load, so a nested Instance call would get this manager instead of adding
  // another.
  instance_ = manager;
  manager->LoadQualityDefine();
  return manager;
}

void QualityManager::LoadQualityDefine() {
  const std::string path = engine::Application::IsEditor() && !engine::Application::IsPlaying()
                               ? kEditorListPath
                               : QualityListPath;
  // A load that finished without a text leaves the set empty, as a missing list does.
  const std::optional<std::string> text = ReadQualityList(path);
  // Returns before the set is cleared, so a failed reload keeps the names from an earlier load.
  if (!text) {
    Log::Error("LoadQualityDefine failed, {0}\n", path);
    return;
  }
  // Not const, because the loop below moves the names out of it.
  QualityDefineData data = ReadQualityDefineData(*text);
  lowPrefabDict_.clear();
  for (std::string& name : data.lowPrefabs) lowPrefabDict_.insert(std::move(name));
  if (AppDefine::UILog > 1) {
    Log::Info("-- Load {0} count: {1}\n", path, lowPrefabDict_.size());
  }
}

int32_t QualityManager::FrameRate() {
  return engine::Application::TargetFrameRate();
}

void QualityManager::SetFrameRate(int32_t framesPerSecond) {
  engine::Application::SetTargetFrameRate(framesPerSecond);
}

int32_t QualityManager::EnableBloom() {
  return PPV2Manager::IsEnabledBloom() ? 1 : 0;
}

void QualityManager::SetEnableBloom(int32_t enabled) {
  // Any non-zero number counts as on.
  PPV2Manager::EnableBloom(enabled != 0);
}

int32_t QualityManager::EnableAnti() {
  return PPV2Manager::GetAnti() ? 1 : 0;
}

void QualityManager::SetEnableAnti(int32_t enabled) {
  PPV2Manager::SetAnti(enabled != 0);
}

void QualityManager::SetDefaultSetting() {
  SetFrameRate(DefaultFrameRate);
}

void QualityManager::InitScreen() {
  initResolution_ = {engine::Screen::Width(), engine::Screen::Height()};
  // Starting both equal means the first ChangeScreen switches the resolution only if its target
  // differs from the starting size.
  lastResolution_ = initResolution_;
}

QualityManager::Resolution QualityManager::GetInitScreen() {
  // 0x0 stands for a size not yet recorded; the current screen size is returned without being
  // stored.
  if (initResolution_.first == 0 && initResolution_.second == 0) {
    return {engine::Screen::Width(), engine::Screen::Height()};
  }
  return initResolution_;
}

void QualityManager::Apply() {
  // This only sets flags. The components read the detail in their late tick, after the steps below
  // are done.
  QualityDefine::MarkAllActiveDirty();
  ChangeQuality();
  PPV2Manager::Apply();
}

void QualityManager::ChangeQuality() {
  // Level 0 selects index 4, level 1 index 2 and other levels index 0. If the engine has only
  // three quality entries, index 4 does not exist and the current one is kept.
  int index = level_ == 0 ? 4 : level_ == 1 ? 2 : 0;
  if (index >= engine::QualitySettings::Count()) index = engine::QualitySettings::CurrentIndex();
  engine::QualitySettings::SetCurrentIndex(index);
  ChangeScreen(level_);
  Log::Info("-- level:{0} name:{1}\n", index, engine::QualitySettings::CurrentName());
}

void QualityManager::ChangeScreen(int32_t level) {
  // Keeps the index into resByLevel_ between 0 and 2; the member level_ itself is not changed.
  level = std::clamp(level, 0, 2);
  auto [width, height] = resByLevel_[static_cast<size_t>(level)];
  const auto [screenWidth, screenHeight] = initResolution_;
  const int32_t longSide = std::max(screenWidth, screenHeight);
  const int32_t shortSide = std::min(screenWidth, screenHeight);
  // An entry without a usable size, or one at least as large as the starting screen in both
  // directions, means the starting resolution.
  if (width < 1 || height <= 0 || (width >= screenWidth && height >= screenHeight)) {
    width = screenWidth;
    height = screenHeight;
  } else if (width < longSide) {
    // Keeps the screen's proportions, with 0.5 added so that floor rounds to the nearest pixel.
    // From 1920x1080, a width of 1280 gives 1080 / 1920 * 1280 = 720.
    height = static_cast<int32_t>(std::floor(
        static_cast<float>(shortSide) / static_cast<float>(longSide) * static_cast<float>(width) +
        0.5f));
  } else if (height < shortSide) {
    // Reached when the width is no limit but the height is. From 1920x1080, an entry of 1920x720
    // becomes 1280x720.
    width = static_cast<int32_t>(std::floor(
        static_cast<float>(longSide) / static_cast<float>(shortSide) * static_cast<float>(height) +
        0.5f));
  }
  if (AppDefine::UILog > 0) {
    Log::Info("_initResolution:{0} lv:{1} will {2}x{3}=> {4}x{5}\n",
              Format("({0}, {1})", screenWidth, screenHeight), level, lastResolution_.first,
              lastResolution_.second, width, height);
  }
  const Resolution next{width, height};
  // Applying the same level again finds the same target and leaves the screen mode alone.
  if (next != lastResolution_) {
    engine::Screen::SetResolution(width, height, true);
    const Resolution previous = lastResolution_;
    lastResolution_ = next;
    if (AppDefine::UILog > 0) {
      Log::Info("-- Resolution changed {0}x{1} =>{2}x{3} is wide={4} \n", previous.first,
                previous.second, width, height, IsWide(width, height));
    }
  }
  // Runs on every pass, even when the resolution stayed the same.
  NotifyResolutionPass();
}

std::string QualityManager::GetEffectPrefab(const std::string& path) const {
  // At detail 0 the full effect is used and the name set is not consulted.
  if (effectDetail_ == 0) return path;
  const std::string name = LowerStem(path);
  // LoadQualityDefine inserts the names as they are written, without the lower-casing applied to
  // the name looked up here.
  const bool found = lowPrefabDict_.count(name) != 0;
  if (AppDefine::UILog > 1) Log::Info("-- GetEffectPrefab {0} found:{1}\n", name, found);
  // The suffix goes at the end of the whole path: with "hit" in the set, "fx/hit" becomes
  // "fx/hit_low".
  return found ? path + "_low" : path;
}

std::string QualityManager::GetAtlasPath(const std::string& tag) {
  // The level alone decides, without consulting a list: tag "ui" gives "atlas/ui.spriteatlas" at
  // level 0 and "atlas/ui_1_2.spriteatlas" above it.
  return level_ > 0 ? Format("atlas/{0}_1_2.spriteatlas", tag)
                    : Format("atlas/{0}.spriteatlas", tag);
}

}  // namespace orvessa
