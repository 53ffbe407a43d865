/*
 * Sets up and undoes the process-wide state that an entry test needs, describes the entry scene as
 * JSON and keeps the frame-stamped journal. The constructor writes the files first, then points
 * the resources at them and reloads the configuration, so that a start-up triggered later finds
 * its scripts. LoadEntry builds the described scene into the active one, and OwnErrors leaves out
 * the errors that the sparse test data is bound to cause.
 */
#include "EntryFixture.h"

#include <filesystem>
#include <fstream>

#include "app/Subsystems.h"
#include "core/settings/AppDefine.h"
#include "device/diagnostics/FpsWatcher.h"
#include "platform/engine/app/PackageReader.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneManager.h"
#include "platform/engine/serial/SceneFile.h"
#include "platform/engine/time/Time.h"
#include "resources/codecs/CodecTestSupport.h"
#include "sprites/SpriteResourceMgr.h"
#include "support/LoaderStateReset.h"

namespace entry_testing {

// The base class and the scoped members are ready before this body runs, so Folder() works and the
// launcher key is already in force.
EntryFixture::EntryFixture() {
  // The start-up reads its scripts through the shared byte loaders, over this test's folders.
  testing_support::ForgetLoaderState();
  // Has to precede LoadEntry, whose document names component types by string.
  orvessa::app::RegisterSubsystems();
  orvessa::AppEngine::RenderWatcher.reset();
  // The Lua host's module init runs the entry script "Init" and the game start the launcher:
  // give them a script folder, an empty entry script and the enciphered launcher of the codec
  // fixtures, with its key, as a game folder and its deployment would.
  WriteText(Folder() / "resources" / "AppConfigs.txt", "[Larkspan.Lua]\nLuaPath=Lua\n");
  WriteText(Folder() / "streaming" / "Lua" / "Init.lua.bytes", "");
  WriteText(Folder() / "streaming" / "Lua" / "Launcher.lua.bytes",
            codec_test::ReadFixtureText("plain.r1"));
  engine::Resources::SetFolder((Folder() / "resources").string());
  // Comes last, because the rebuild reads the AppConfigs text through the folder set just above.
  orvessa::AppEngine::PreloadConfigs(true);
}

// The scoped members are destroyed after this body, so the codec settings and saved values are put
// back only once these resets are done.
EntryFixture::~EntryFixture() {
  testing_support::ForgetLoaderState();
  // The start-up made the sprite manager, and the expansion-file step switched the package
  // reader on; later suites start without either.
  orvessa::SpriteResourceMgr::ResetStatics();
  engine::PackageReader::UninstallForTesting();
  orvessa::AppEngine::RenderWatcher.reset();
  // Reset before the reload, or this test's LuaPath would stay in the shared configuration.
  engine::Resources::SetFolder("");
  orvessa::AppEngine::PreloadConfigs(true);
}

// Static because it runs in a member's initializer, before the constructor body.
orvessa::CodecSettings EntryFixture::WithLauncherKey() {
  orvessa::CodecSettings settings;
  settings.r1PrivateKeyXml = codec_test::ReadFixtureText("test-r1-key.xml");
  return settings;
}

void EntryFixture::WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

nlohmann::json EntryFixture::EntrySceneDocument(const EntrySceneOptions& options) {
  using nlohmann::json;
  json fields = {{"_playMode", 5}};
  // An explicit array, so a scene without cover and music gets an empty list instead of null.
  json children = json::array();
  if (options.cover) {
    // The references are scene paths and must match the names given to the children below. The
    // extra braces there matter: nlohmann::json turns a list of string-led pairs into an object,
    // so a single component needs one more pair to become an array.
    fields["_splashObject"] = {{"ref", "Game/Splash"}};
    fields["_splashImage"] = {{"ref", "Game/Splash"}, {"component", "Image"}};
    fields["_splashIcon"] = {{"ref", "Game/Splash/Logo"}};
    children.push_back(
        {{"name", "Splash"},
         {"components",
          {{{"type", "Image"}, {"enabled", false}, {"fields", {{"color", {0, 0, 0, 1}}}}}}},
         {"children",
          {{{"name", "Logo"}, {"components", {{{"type", "Anim_Widget"}}}}}, {{"name", "Tip"}}}}});
  }
  if (!options.bgmClip.empty()) {
    children.push_back(
        {{"name", "BGM"},
         {"components",
          {{{"type", "AudioSource"}, {"fields", {{"playOnAwake", false}}}},
           {{"type", "SelfAudioPlayer"}, {"fields", {{"audioPath", options.bgmClip}}}}}}});
  }
  json roots = json::array();
  roots.push_back(
      {{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", {{{"type", "Camera"}}}}});
  // Copies fields and children into the document, so both must be complete by now.
  roots.push_back({{"name", "Game"},
                   {"components", {{{"type", "Game"}, {"fields", fields}}}},
                   {"children", children}});
  // The publisher SDK's object, which the start-up flow waits for.
  roots.push_back({{"name", "SDK"}, {"components", {{{"type", "SDK"}}}}});
  if (options.obbStep) {
    roots.push_back(
        {{"name", "Root"},
         {"children",
          {{{"name", "ObbDownloadHelper"}, {"components", {{{"type", "ObbDownloadHelper"}}}}}}}});
  }
  return {{"format", 1}, {"roots", roots}};
}

// Returns null if there is no Game object or component. A failed build is recorded with the first
// logged error, but does not stop the test.
orvessa::Game* EntryFixture::LoadEntry(const EntrySceneOptions& options) {
  const bool built = engine::SceneFile::Build(engine::SceneManager::GetActiveScene(), "Entry",
                                              EntrySceneDocument(options).dump(), {});
  EXPECT_TRUE(built) << (log_.Errors().empty() ? "" : log_.Errors().front());
  engine::SceneObject* game = Object("Game");
  return game ? game->GetComponent<orvessa::Game>() : nullptr;
}

std::vector<std::string> EntryFixture::OwnErrors() const {
  static const char* const kMissingData[] = {"[Not Found]", "manifest bundle not loaded",
                                             "aqualityd.txt", "I18NLanguages",
                                             "Lua/AppInit.lua.bytes"};
  std::vector<std::string> own;
  for (const std::string& line : log_.Errors()) {
    bool missingData = false;
    // One matching fragment anywhere in the line is enough to drop it.
    for (const char* text : kMissingData)
      missingData = missingData || line.find(text) != std::string::npos;
    if (!missingData) own.push_back(line);
  }
  return own;
}

void Journal::Note(const std::string& what) {
  notes_.emplace_back(what, engine::Time::FrameCount());
}

// Frame 0 is a valid answer, so a missing note needs -1. For a step noted in frames 1 and 4 the
// result is 1.
int Journal::FrameOf(const std::string& what) const {
  const int index = IndexOf(what);
  return index < 0 ? -1 : notes_[static_cast<size_t>(index)].second;
}

// Positions also order notes made within the same frame, which FrameOf cannot tell apart.
int Journal::IndexOf(const std::string& what) const {
  for (size_t i = 0; i < notes_.size(); ++i) {
    if (notes_[i].first == what) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace entry_testing
