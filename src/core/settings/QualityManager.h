#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// The graphics quality of the running game: one quality level (0 best, 1 good, 2 fast), three
// detail levels (a larger number means less detail) and the target frame rate. Applying the
// quality selects the engine's preset for the level, lowers the rendering resolution by level
// while keeping the screen's shape, and has every QualityDefine re-evaluate its detail objects.
// The state is shared by the whole process; the component on "_LodManager_" holds the names of
// the effect templates that have a cheaper "_low" variant. Main thread only.
class QualityManager : public engine::Behaviour {
  ENGINE_COMPONENT(QualityManager)

 public:
  using Resolution = std::pair<int32_t, int32_t>;  // width, height

  // The settings' defaults.
  static constexpr int32_t DefaultFrameRate = 60;
  static constexpr int32_t DefaultGraphicsQuality = 0;
  static constexpr int32_t DefaultSceneDetail = 0;
  static constexpr int32_t DefaultEffectDetail = 1;
  static constexpr int32_t DefaultShadowDetail = 0;
  // The name of the quality list text asset ("BundleResources/aqualityd.txt" in the editor
  // while it is not playing).
  static constexpr const char* QualityListPath = "aqualityd.txt";

  // The quality test switch; it only adds a log line to the settings load.
  static inline bool EnableTest = false;

  // The manager, made on first use: on the object "_LodManager_" (made, and kept across scene
  // loads, when there is none), which then loads the quality list.
  static QualityManager* Instance();

  // The stored levels; setting one changes nothing else until Apply.
  static int32_t Level() { return level_; }
  static void SetLevel(int32_t level) { level_ = level; }
  static int32_t SceneDetail() { return sceneDetail_; }
  static void SetSceneDetail(int32_t detail) { sceneDetail_ = detail; }
  static int32_t EffectDetail() { return effectDetail_; }
  static void SetEffectDetail(int32_t detail) { effectDetail_ = detail; }
  // Stored and handed to the scripts only.
  static int32_t ShadowDetail() { return shadowDetail_; }
  static void SetShadowDetail(int32_t detail) { shadowDetail_ = detail; }

  // The engine's target frame rate, which paces the frame loop that follows the real clock.
  static int32_t FrameRate();
  static void SetFrameRate(int32_t framesPerSecond);

  // Flags (0 or 1) forwarded to PPV2Manager; both read 0 in this build.
  static int32_t EnableBloom();
  static void SetEnableBloom(int32_t enabled);
  static int32_t EnableAnti();
  static void SetEnableAnti(int32_t enabled);

  // Sets the target frame rate to DefaultFrameRate.
  void SetDefaultSetting();

  // Records the current screen width and height as the start-up size and as the resolution
  // last set. The entry calls it when it wakes, before any resolution change.
  static void InitScreen();
  // The recorded start-up size, or the current screen size when none was recorded.
  static Resolution GetInitScreen();

  // Marks every active QualityDefine for re-evaluation, then ChangeQuality, then applies the
  // post-processing switches.
  static void Apply();
  // Selects the engine preset of the level (level 0: preset 4, level 1: preset 2, any other:
  // preset 0; a preset the engine lacks keeps the current one), then ChangeScreen.
  static void ChangeQuality();
  // Sets the rendering resolution of the level (clamped to 0..2) in full-screen mode: the
  // recorded screen size at level 0 or when the level's size is no smaller, else the level's
  // long side with the screen's shape. Asks the safe area to refresh at the end of the frame.
  static void ChangeScreen(int32_t level);

  // With effect detail 0 the path itself; otherwise the path with "_low" appended when its
  // file name without extension, in lower case, is a listed low-variant template.
  std::string GetEffectPrefab(const std::string& path) const;
  // "atlas/{tag}_1_2.spriteatlas" above level 0, else "atlas/{tag}.spriteatlas".
  static std::string GetAtlasPath(const std::string& tag);

 private:
  void LoadQualityDefine();

  static inline int32_t level_ = 0;
  static inline int32_t sceneDetail_ = 0;
  static inline int32_t effectDetail_ = 0;
  static inline int32_t shadowDetail_ = 0;
  static inline Resolution initResolution_{0, 0};
  static inline Resolution lastResolution_{0, 0};
  // Level 0's (0, 0) stands for the full screen.
  static constexpr std::array<Resolution, 3> resByLevel_{{{0, 0}, {1920, 960}, {1280, 640}}};
  static inline engine::Ref<QualityManager> instance_;

  std::unordered_set<std::string> lowPrefabDict_;
};

}  // namespace orvessa
