#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/entry/AppEngine.h"
#include "core/settings/AppDefine.h"
#include "flow/Game.h"
#include "resources/codecs/CodecTestSupport.h"
#include "resources/loaders/KResourceModule.h"
#include "support/PlayerFixture.h"
#include "support/ScopedSettings.h"

namespace entry_testing {

// What the entry scene of a test holds besides the "Game" object with its Game component and
// a main camera without an audio listener.
struct EntrySceneOptions {
  // "Game/Splash" (an Image, disabled, opaque black) with the children "Logo" (Anim_Widget)
  // and "Tip", wired into the Game's splash fields.
  bool cover = true;
  // "Game/BGM" with an AudioSource and a SelfAudioPlayer playing this resources path.
  std::string bgmClip;
  // A root "Root" with the child "ObbDownloadHelper" carrying the expansion-file step.
  bool obbStep = false;

  static EntrySceneOptions NoCover() {
    EntrySceneOptions options;
    options.cover = false;
    return options;
  }
  static EntrySceneOptions WithBgm(std::string clip) {
    EntrySceneOptions options;
    options.bgmClip = std::move(clip);
    return options;
  }
  static EntrySceneOptions WithObbStep() {
    EntrySceneOptions options;
    options.obbStep = true;
    return options;
  }
};

// A fresh player with the system's component types registered, the process-wide switches the
// entry reads put back afterwards, and helpers to load the entry scene.
class EntryFixture : public testing_support::PlayerFixture {
 protected:
  EntryFixture();
  ~EntryFixture() override;

  // Builds the entry scene into the active scene (every object wakes) and returns the entry.
  orvessa::Game* LoadEntry(const EntrySceneOptions& options = {});
  static nlohmann::json EntrySceneDocument(const EntrySceneOptions& options);

  static engine::SceneObject* Object(const std::string& path) {
    return engine::SceneObject::Find(path);
  }
  static orvessa::AppEngine* Host() { return orvessa::AppEngine::EngineInstance(); }

  static void WriteText(const std::filesystem::path& file, const std::string& text);

  // The error lines besides those of the game data this folder leaves out: the start-up goes
  // on past the launcher into steps that read the bundle manifest, the quality list, the
  // language list and the configuration step's script "AppInit" (whose absence stops the flow).
  std::vector<std::string> OwnErrors() const;

 private:
  static orvessa::CodecSettings WithLauncherKey();

  testing_support::ScopedValue<int32_t> uiLog_{orvessa::AppDefine::UILog};
  testing_support::ScopedValue<int32_t> errorPanel_{orvessa::AppDefine::ErrorPanel};
  testing_support::ScopedValue<std::string> assetKey_{orvessa::KResourceModule::AssetKey};
  codec_test::ScopedCodecSettings codecs_{WithLauncherKey()};
};

// Frame-stamped notes of what the routines under test did, in order.
class Journal {
 public:
  void Note(const std::string& what);
  // The frame (Time::FrameCount during it) of the first note `what`; -1 when there is none.
  int FrameOf(const std::string& what) const;
  // The position of the first note `what`; -1 when there is none.
  int IndexOf(const std::string& what) const;

 private:
  std::vector<std::pair<std::string, int>> notes_;
};

}  // namespace entry_testing
