#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "platform/video/VideoDisplay.h"
#include "platform/video/VideoPlayer.h"
#include "ui/components/UIVideoMonitor.h"

namespace orvessa {

struct UIVideoMonitorAccess {
  static int32_t Width(const UIVideoMonitor& m) { return m._width; }
  static int32_t Height(const UIVideoMonitor& m) { return m._height; }
  static float DurationSeconds(const UIVideoMonitor& m) { return m._durationSeconds; }
  static constexpr double kPictureWaitSeconds = UIVideoMonitor::kPictureWaitSeconds;
};

}  // namespace orvessa

namespace {

using engine::SceneObject;
using engine::video::VideoDisplay;
using engine::video::VideoError;
using engine::video::VideoEventType;
using engine::video::VideoPlayer;
using orvessa::SoundManager;
using orvessa::UIVideoMonitor;
using orvessa::UIVideoMonitorAccess;

// What one frame left: the display's alpha and the display's player's volume.
struct Look {
  float alpha;
  float volume;
};

class UIVideoMonitorTest : public orvessa_testing::ScriptFixture {
 protected:
  UIVideoMonitorTest() {
    Run(R"(
      videoEvents = {}
      Events = {}
      function Events:Emit(name, a, b, c)
        table.insert(videoEvents, name .. '|' .. tostring(a) .. '|' .. tostring(b) .. '|' ..
                                  tostring(c))
      end
    )");
  }
  ~UIVideoMonitorTest() override {
    SoundManager::isOpenMusic = musicWasOn_;
    SoundManager::volMusic = musicVolume_;
    for (SceneObject* object : objects_) engine::DestroyImmediate(object);
  }

  static void WriteVideo(const std::string& path, const std::string& text) {
    const std::filesystem::path file =
        std::filesystem::path(engine::Application::StreamingAssetsPath()) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // A window with the monitor, its player on a child and the display showing that player, as
  // the editor wires them; the path and tag go into the template when given.
  UIVideoMonitor* MakeWindow(const std::string& tag, const std::string& path) {
    std::string fields = R"("eventTag": ")" + tag + R"(",
        "_mediaPlayer": {"ref": "Player", "component": "VideoPlayer"},
        "_display": {"ref": "Display", "component": "VideoDisplay"})";
    if (!path.empty()) fields += R"(, "_videoPath": ")" + path + "\"";
    SceneObject* loaded = engine::TemplateFormat::Load("video",
                                                       R"({"format": 1, "root": {
        "name": "VideoWindow", "children": [
          {"name": "Player", "components": [{"type": "VideoPlayer"}]},
          {"name": "Display", "components": [{"type": "VideoDisplay", "fields": {
            "player": {"ref": "Player", "component": "VideoPlayer"}}}]}],
        "components": [{"type": "UIVideoMonitor", "fields": {)" +
                                                           fields + "}}]}}",
                                                       {});
    EXPECT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
    if (!loaded) return nullptr;
    objects_.push_back(loaded);
    SceneObject* window = engine::Instantiate(loaded);
    objects_.push_back(window);
    display_ = window->GetComponentInChildren<VideoDisplay>();
    player_ = display_->GetPlayer();
    return window->GetComponent<UIVideoMonitor>();
  }

  Look Now() const { return {display_->GetColor().a, player_->Control()->GetVolume()}; }
  // Steps until `done` holds or `frames` frames have passed, keeping each frame's look.
  std::vector<Look> StepWhile(int frames, const std::function<bool()>& going) {
    std::vector<Look> looks;
    for (int i = 0; i < frames && going(); ++i) {
      Step();
      looks.push_back(Now());
    }
    return looks;
  }
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const lua::Value& value : Run("return table.unpack(videoEvents)")) {
      events.push_back(value.AsString());
    }
    return events;
  }
  static float MaxVolume(const std::vector<Look>& looks) {
    float most = 0.0f;
    for (const Look& look : looks) most = std::max(most, look.volume);
    return most;
  }

  VideoDisplay* display_ = nullptr;
  VideoPlayer* player_ = nullptr;
  std::vector<SceneObject*> objects_;

 private:
  bool musicWasOn_ = SoundManager::isOpenMusic;
  float musicVolume_ = SoundManager::volMusic;
};

// A film played to its end: the display and the sound fade out, the file opens, and once the
// first picture is there both fade back in; every player event reaches the scripts with the tag
// first (also an empty one), "None" and 0, and the media's size and length are kept. The sound
// ends at the music volume with music on and stays silent with it off.
TEST_F(UIVideoMonitorTest, AFilmPlayedToItsEndFadesAroundTheOpenAndForwardsEveryEvent) {
  struct Case {
    const char* name;
    std::string tag;
    bool musicOn;
    float musicVolume;
    float finalVolume;
  };
  const Case cases[] = {
      {"music on", "intro", true, 0.6f, 0.6f},
      {"music off", "intro", false, 0.6f, 0.0f},
      {"empty tag", "", true, 1.0f, 1.0f},
  };
  WriteVideo("video/mv_intro.mp4", "orvessa-video 1\nsize 1280 720\nduration 1500\nrate 30\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run("videoEvents = {}");
    log_.Clear();
    SoundManager::isOpenMusic = c.musicOn;
    SoundManager::volMusic = c.musicVolume;
    UIVideoMonitor* monitor = MakeWindow(c.tag, "");
    ASSERT_NE(monitor, nullptr);

    // The fade-out: 0.25 s of 20 ms frames, the alpha going down to 0 with the volume.
    std::vector<Look> out = StepWhile(20, [&] { return display_->GetColor().a > 0.0f; });
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back().alpha, 0.0f);
    EXPECT_LT(out.size(), 16u);
    EXPECT_TRUE(std::is_sorted(out.rbegin(), out.rend(),
                               [](const Look& a, const Look& b) { return a.alpha < b.alpha; }));
    EXPECT_LE(MaxVolume(out), c.musicOn ? c.musicVolume : 0.0f);
    EXPECT_TRUE(Events().empty());

    // The open, the first picture, the fade-in.
    std::vector<Look> in = StepWhile(60, [&] { return display_->GetColor().a < 1.0f; });
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(display_->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(player_->Control()->GetVolume(), c.finalVolume);
    if (!c.musicOn) {
      EXPECT_EQ(MaxVolume(in), 0.0f);
    }
    EXPECT_TRUE(
        log_.Contains("UIVideoMonitor: ready to play, volume " +
                      std::string(c.musicOn ? (c.musicVolume == 1.0f ? "1" : "0.6") : "0")));
    const std::string tail = "|" + c.tag + "|None|0";
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "EVT.Video.MetaDataReady" + tail, "EVT.Video.ReadyToPlay" + tail,
                            "EVT.Video.Started" + tail, "EVT.Video.FirstFrameReady" + tail}));
    EXPECT_EQ(UIVideoMonitorAccess::Width(*monitor), 1280);
    EXPECT_EQ(UIVideoMonitorAccess::Height(*monitor), 720);
    EXPECT_FLOAT_EQ(UIVideoMonitorAccess::DurationSeconds(*monitor), 1.5f);

    StepFrames(80);
    EXPECT_EQ(Events().back(), "EVT.Video.FinishedPlaying" + tail);
    EXPECT_EQ(Events().size(), 5u);
    EXPECT_TRUE(log_.Errors().empty());
  }
}

// A path with no file: the display still fades out and back in, and only then the error line
// names the path and the scripts hear of the end with 1 and 0; a window whose monitor has no
// player ends the same way.
TEST_F(UIVideoMonitorTest, AFileThatDoesNotOpenIsReportedAfterTheFadeIn) {
  struct Case {
    const char* name;
    std::string path;
    bool withoutPlayer;
  };
  const Case cases[] = {{"wrong path", "video/missing.mp4", false},
                        {"no player", "video/mv_intro.mp4", true}};
  WriteVideo("video/mv_intro.mp4", "orvessa-video 1\nsize 4 4\nduration 1000\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Run("videoEvents = {}");
    log_.Clear();
    UIVideoMonitor* monitor = MakeWindow("splash", c.path);
    ASSERT_NE(monitor, nullptr);
    if (c.withoutPlayer) engine::DestroyImmediate(player_->GetSceneObject());

    float lowest = 1.0f;
    int frames = 0;
    while (Events().empty() && frames++ < 60) {
      Step();
      lowest = std::min(lowest, display_->GetColor().a);
      if (Events().empty()) {
        EXPECT_TRUE(log_.Errors().empty());
      }
    }
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(display_->GetColor().a, 1.0f);
    EXPECT_EQ(Events(), (std::vector<std::string>{"EVT.Video.FinishedPlaying|splash|1|0"}));
    EXPECT_EQ(log_.Errors(),
              (std::vector<std::string>{"Failed to open video!  " + std::string(c.path) + " \n"}));
  }
}

// Media with sound and no pictures would keep the wait going for ever: after 5 s of real time
// it ends with a warning and the display fades back in while the sound plays on.
TEST_F(UIVideoMonitorTest, SoundOnlyMediaEndsTheWaitForAPictureAfterFiveSeconds) {
  WriteVideo("video/mv_intro.mp4", "orvessa-video 1\nduration 20000\naudio yes\nvideo no\n");
  SoundManager::isOpenMusic = true;
  SoundManager::volMusic = 0.8f;
  ASSERT_NE(MakeWindow("jingle", ""), nullptr);
  StepWhile(20, [&] { return display_->GetColor().a > 0.0f; });
  const double hidden = engine::Time::RealtimeSinceStartupAsDouble();
  StepWhile(400, [&] { return display_->GetColor().a == 0.0f; });
  const double waited = engine::Time::RealtimeSinceStartupAsDouble() - hidden;
  EXPECT_GE(waited, UIVideoMonitorAccess::kPictureWaitSeconds);
  EXPECT_LT(waited, UIVideoMonitorAccess::kPictureWaitSeconds + 0.2);
  EXPECT_TRUE(log_.Contains("UIVideoMonitor: no picture of video/mv_intro.mp4 after 5 s"));
  StepWhile(30, [&] { return display_->GetColor().a < 1.0f; });
  EXPECT_EQ(display_->GetColor().a, 1.0f);
  EXPECT_FLOAT_EQ(player_->Control()->GetVolume(), 0.8f);
  EXPECT_TRUE(player_->IsPlaying());
  EXPECT_EQ(Events().size(), 3u);
}

// Events the player raises later go through by name; an error code or type outside the tables
// is named by its number.
TEST_F(UIVideoMonitorTest, RaisedEventsReachTheScriptsByName) {
  struct Case {
    VideoEventType type;
    VideoError code;
    std::string expected;
  };
  const Case cases[] = {
      {VideoEventType::Error, VideoError::DecodeFailed, "EVT.Video.Error|tv|DecodeFailed|0"},
      {VideoEventType::Error, VideoError::LoadFailed, "EVT.Video.Error|tv|LoadFailed|0"},
      {VideoEventType::Stalled, VideoError::None, "EVT.Video.Stalled|tv|None|0"},
      {VideoEventType::FinishedBuffering, VideoError::None,
       "EVT.Video.FinishedBuffering|tv|None|0"},
      {static_cast<VideoEventType>(15), VideoError::None, "EVT.Video.15|tv|None|0"},
      {VideoEventType::Error, static_cast<VideoError>(300), "EVT.Video.Error|tv|300|0"},
  };
  WriteVideo("video/mv_intro.mp4", "orvessa-video 1\nsize 4 4\nduration 100000\n");
  ASSERT_NE(MakeWindow("tv", ""), nullptr);
  StepFrames(40);
  for (const Case& c : cases) {
    Run("videoEvents = {}");
    player_->RaiseEvent(c.type, c.code);
    EXPECT_EQ(Events(), std::vector<std::string>{c.expected});
  }
  // The scripts call the listener and the two tests themselves.
  Run("videoEvents = {}");
  EXPECT_TRUE(Run("return UIVideoMonitor.VideoIsReady(nil) and UIVideoMonitor.AudioIsReady(nil)")[0]
                  .AsBool());
}

// Destroying the monitor takes its listener off the player, which plays on.
TEST_F(UIVideoMonitorTest, ADestroyedMonitorHearsNoMore) {
  WriteVideo("video/mv_intro.mp4", "orvessa-video 1\nsize 4 4\nduration 100000\n");
  UIVideoMonitor* monitor = MakeWindow("gone", "");
  ASSERT_NE(monitor, nullptr);
  StepFrames(40);
  ASSERT_EQ(Events().size(), 4u);
  engine::DestroyImmediate(monitor);
  player_->RaiseEvent(VideoEventType::Stalled);
  EXPECT_EQ(Events().size(), 4u);
  EXPECT_TRUE(player_->IsPlaying());
}

}  // namespace
