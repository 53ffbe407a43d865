/*
 * Checks headless video playback: first the parser of a small text header, then a player and a
 * display that work with it. The player tests write text files in place of real media, open them
 * and step frames, since the open only accepts a file and the following tick reports what it
 * holds. A listener turns each event into a short line of text. The tests compare and empty that
 * list stage by stage, so a check sees just the events since the one before.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "platform/engine/time/Time.h"
#include "platform/video/VideoDisplay.h"
#include "platform/video/VideoHeader.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoTypes.h"
#include "support/PlayerFixture.h"

namespace {

using engine::SceneObject;
using engine::video::VideoError;
using engine::video::VideoEventType;
using engine::video::VideoHeader;
using engine::video::VideoLocation;
using engine::video::VideoPlayer;
using engine::video::VideoPlayerEvent;

// A parse gives either a header or a message. The rows fix the format: the first line must name
// it, duration is the one key that may not be left out, and the others fall back to a size of 0 by
// 0, a rate of 30, no sound and pictures on.
TEST(VideoHeader, ReadsTheKeysAndRefusesWhatIsNotAHeader) {
  struct Case {
    const char* name;
    const char* text;
    bool valid;
    VideoHeader expected;
    // Looked for inside the message and not compared whole, so a row may give just the part that
    // matters.
    const char* error;
  };
  const Case cases[] = {
      {"every key",
       "orvessa-video 1\nsize 640 360\nduration 2500\nrate 25\naudio yes\nvideo yes\n",
       true,
       {640, 360, 2500, 25.0, true, true},
       ""},
      {"defaults, CR LF and blank lines",
       "orvessa-video 1\r\n\r\nduration 40\r\n",
       true,
       {0, 0, 40, 30.0, false, true},
       ""},
      {"sound only",
       "orvessa-video 1\nduration 900\naudio yes\nvideo no",
       true,
       {0, 0, 900, 30.0, true, false},
       ""},
      {"another first line", "video 1\nduration 40\n", false, {}, "line 1: not a headless video"},
      {"empty file", "", false, {}, "not a headless video"},
      {"unknown key",
       "orvessa-video 1\nduration 40\nloop yes\n",
       false,
       {},
       "line 3: unknown key \"loop\""},
      {"key twice",
       "orvessa-video 1\nduration 40\nduration 50\n",
       false,
       {},
       "line 3: \"duration\" given twice"},
      {"negative size",
       "orvessa-video 1\nsize -1 20\nduration 40\n",
       false,
       {},
       "line 2: bad value for \"size\""},
      {"rate of zero",
       "orvessa-video 1\nduration 40\nrate 0\n",
       false,
       {},
       "bad value for \"rate\""},
      {"flag not yes or no",
       "orvessa-video 1\nduration 40\naudio 1\n",
       false,
       {},
       "bad value for \"audio\""},
      {"no duration", "orvessa-video 1\nsize 2 2\n", false, {}, "no \"duration\" line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const std::optional<VideoHeader> header = VideoHeader::Parse(c.text, error);
    // Ending the test here on a mismatch keeps the reads through header below from touching an
    // empty optional.
    ASSERT_EQ(header.has_value(), c.valid) << error;
    if (c.valid) {
      EXPECT_EQ(header->width, c.expected.width);
      EXPECT_EQ(header->height, c.expected.height);
      EXPECT_EQ(header->durationMs, c.expected.durationMs);
      EXPECT_DOUBLE_EQ(header->frameRate, c.expected.frameRate);
      EXPECT_EQ(header->hasAudio, c.expected.hasAudio);
      EXPECT_EQ(header->hasVideo, c.expected.hasVideo);
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

// Holds one object with one player and the record of its events. Tests replace the player or
// destroy the object, so object_ and player_ have to be kept in step with what is still alive.
class VideoPlayerTest : public testing_support::PlayerFixture {
 protected:
  VideoPlayerTest() {
    // Registration comes before the first AddComponent, and before the display test loads a
    // template that names VideoPlayer and VideoDisplay by type.
    engine::video::RegisterVideoTypes();
    object_ = SceneObject::Create("Video");
    player_ = object_->AddComponent<VideoPlayer>();
    player_->AddListener([this](const VideoPlayerEvent& event) {
      EXPECT_EQ(event.player, player_);
      std::string line = engine::video::VideoEventTypeName(event.type);
      // The error name is joined on only when there is an error, so a start reads Started and a
      // failed load reads Error:LoadFailed.
      if (event.error != VideoError::None) {
        line += std::string(":") + engine::video::VideoErrorName(event.error);
      }
      events_.push_back(line);
    });
  }
  ~VideoPlayerTest() override {
    // The listener writes to events_ through this, so the player is destroyed while that list
    // still exists. A test that destroys the object itself sets object_ to null, which keeps it
    // from being destroyed twice.
    if (object_) engine::DestroyImmediate(object_);
  }

  static std::string Write(const std::filesystem::path& folder, const std::string& name,
                           const std::string& text) {
    // The name may hold folders, as in video/intro.mp4, so its parent is made first. When the name
    // is itself an absolute path, joining it to folder gives just that path, which is how the
    // absolute path row can pass its full path here.
    std::filesystem::create_directories((folder / name).parent_path());
    // Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
    // statement, so the text is written out before a player opens the file.
    std::ofstream(folder / name, std::ios::binary) << text;
    return (folder / name).string();
  }
  static std::filesystem::path Streaming() { return engine::Application::StreamingAssetsPath(); }
  // Hands over the record and leaves an empty one; a call that ignores the result just drops
  // events the test does not care about.
  std::vector<std::string> TakeEvents() { return std::exchange(events_, {}); }

  SceneObject* object_ = nullptr;
  VideoPlayer* player_ = nullptr;
  std::vector<std::string> events_;
};

// A 190 ms media at 8 pictures a second plays through by the real clock: the tick after the
// open reports it and starts it, pictures count from the next tick, the end comes with the
// first tick past 190 ms of real time, also while game time stands still.
TEST_F(VideoPlayerTest, APlayedMediaReportsItselfCountsPicturesByRealTimeAndEnds) {
  Write(Streaming(), "video/intro.mp4",
        "orvessa-video 1\nsize 320 180\nduration 190\nrate 8\naudio yes\n");
  // With game time stopped, a player that counted scaled time would stay at its first picture and
  // never end.
  engine::Time::SetTimeScale(0.0f);
  ASSERT_TRUE(player_->OpenVideoFromFile(VideoLocation::StreamingAssets, "video/intro.mp4", true));
  EXPECT_TRUE(player_->IsOpen());
  EXPECT_TRUE(TakeEvents().empty());
  // The header's values are not given out before the next tick, so the width is still 0 although
  // the file says 320.
  EXPECT_EQ(player_->Info()->GetVideoWidth(), 0);

  Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started"}));
  EXPECT_EQ(player_->Info()->GetVideoWidth(), 320);
  EXPECT_EQ(player_->Info()->GetVideoHeight(), 180);
  EXPECT_EQ(player_->Info()->GetDurationMs(), 190);
  EXPECT_TRUE(player_->Info()->HasAudio());
  EXPECT_TRUE(player_->Control()->CanPlay());
  // The tick that starts the media makes no picture; playing time counts from here.
  EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), 0);

  // Frames of 20 ms: one picture at once, the second after 125 ms.
  const std::vector<int64_t> pictures = {1, 1, 1, 1, 1, 1, 2, 2, 2};
  for (size_t frame = 0; frame < pictures.size(); ++frame) {
    Step();
    EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), pictures[frame]) << frame;
    // The first picture is announced once; the second one only raises the count.
    EXPECT_EQ(TakeEvents(),
              frame == 0 ? std::vector<std::string>{"FirstFrameReady"} : std::vector<std::string>{})
        << frame;
  }
  // The tenth step reaches 200 ms, past the end. It adds no picture, as a third would be due only
  // at 250 ms.
  Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"FinishedPlaying"}));
  EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), 2);
  EXPECT_TRUE(player_->IsFinished());
  // More frames after the end must not report it again.
  StepFrames(5);
  EXPECT_TRUE(TakeEvents().empty());
  // The scale is set through a static call and not on this player, so it is put back to normal
  // speed.
  engine::Time::SetTimeScale(1.0f);
}

// Each location kind looks in its own folder; a file that is not there fails the open with a
// warning and reports nothing; a file that is not a headless video opens and then reports a
// load failure; an open that does not ask to start leaves the media ready and unstarted.
TEST_F(VideoPlayerTest, OpensByLocationAndFailsOnlyForAMissingFile) {
  const std::string good = "orvessa-video 1\nsize 8 8\nduration 100\n";
  struct Case {
    const char* name;
    VideoLocation location;
    std::filesystem::path folder;
    std::string path;
    std::string text;  // nothing written when empty
    bool autoStart;
    bool opens;
    // What the open and the one tick after it must report, in order; the checks on the player's
    // state below are worked out from its length.
    std::vector<std::string> events;
  };
  const std::filesystem::path absolute = Folder() / "elsewhere";
  const Case cases[] = {
      {"streaming assets",
       VideoLocation::StreamingAssets,
       Streaming(),
       "a.mp4",
       good,
       true,
       true,
       {"MetaDataReady", "ReadyToPlay", "Started"}},
      {"persistent data",
       VideoLocation::PersistentData,
       engine::Application::PersistentDataPath(),
       "b.mp4",
       good,
       true,
       true,
       {"MetaDataReady", "ReadyToPlay", "Started"}},
      {"data folder",
       VideoLocation::DataFolder,
       engine::Application::DataPath(),
       "c.mp4",
       good,
       true,
       true,
       {"MetaDataReady", "ReadyToPlay", "Started"}},
      {"absolute path",
       VideoLocation::AbsolutePath,
       absolute,
       (absolute / "d.mp4").string(),
       good,
       true,
       true,
       {"MetaDataReady", "ReadyToPlay", "Started"}},
      {"not started",
       VideoLocation::StreamingAssets,
       Streaming(),
       "e.mp4",
       good,
       false,
       true,
       {"MetaDataReady", "ReadyToPlay"}},
      {"missing file",
       VideoLocation::StreamingAssets,
       Streaming(),
       "none.mp4",
       "",
       true,
       false,
       {}},
      {"a folder", VideoLocation::StreamingAssets, Streaming(), "", "", true, false, {}},
      {"wrong location",
       VideoLocation::PersistentData,
       Streaming(),
       "f.mp4",
       good,
       true,
       false,
       {}},
      {"not a headless video",
       VideoLocation::StreamingAssets,
       Streaming(),
       "g.mp4",
       "....ftypmp42 isom",
       true,
       true,
       {"Error:LoadFailed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) Write(c.folder, c.path, c.text);
    // The warning looked for below has to come from this row's open and not from an earlier one.
    log_.Clear();
    // A new player each time, so that a failed open is not mistaken for the last media.
    engine::DestroyImmediate(player_);
    player_ = object_->AddComponent<VideoPlayer>();
    // Listeners are added to a player, so the one from the constructor went with the old player
    // and has to be added anew.
    player_->AddListener([this](const VideoPlayerEvent& event) {
      std::string line = engine::video::VideoEventTypeName(event.type);
      if (event.error != VideoError::None) {
        line += std::string(":") + engine::video::VideoErrorName(event.error);
      }
      events_.push_back(line);
    });
    // The wrong location row writes its file under streaming assets and asks for it under
    // persistent data, so an open that succeeded there would mean the folders are searched in
    // turn.
    EXPECT_EQ(player_->OpenVideoFromFile(c.location, c.path, c.autoStart), c.opens);
    EXPECT_EQ(player_->IsOpen(), c.opens);
    EXPECT_EQ(log_.Contains("VideoPlayer: no video file to open at"), !c.opens);
    // One tick is enough for the opening reports and too early for a picture, which is why no row
    // lists FirstFrameReady.
    Step();
    EXPECT_EQ(TakeEvents(), c.events);
    // Three events end with Started, so the player is playing. Two end with ReadyToPlay: it can
    // play but was not started. One is the load error, and none means the open failed.
    EXPECT_EQ(player_->IsPlaying(), c.events.size() == 3);
    EXPECT_EQ(player_->Control()->CanPlay(), c.events.size() >= 2);
  }
}

// Media with sound and no pictures makes no picture while it plays, and still ends.
TEST_F(VideoPlayerTest, SoundOnlyMediaMakesNoPicturesAndEnds) {
  Write(Streaming(), "jingle.mp4", "orvessa-video 1\nduration 100\naudio yes\nvideo no\n");
  ASSERT_TRUE(player_->OpenVideoFromFile(VideoLocation::StreamingAssets, "jingle.mp4", true));
  // The first of the 8 frames starts the media; the other 7 cover 7 x 20 = 140 ms, past its 100
  // ms.
  StepFrames(8);
  // The list has no FirstFrameReady between the start and the end, as there is no picture to
  // announce.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started",
                                                    "FinishedPlaying"}));
  EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), 0);
  EXPECT_TRUE(player_->Info()->HasAudio());
  EXPECT_FALSE(player_->Info()->HasVideo());
}

// Opening again closes the open media first and starts over; raised events reach the
// listeners as they are; a listener that destroys the player ends that tick's reports.
TEST_F(VideoPlayerTest, ReopeningClosesFirstRaisedEventsArriveAndAListenerMayDestroyThePlayer) {
  Write(Streaming(), "a.mp4", "orvessa-video 1\nsize 4 4\nduration 1000\n");
  Write(Streaming(), "b.mp4", "orvessa-video 1\nsize 8 6\nduration 1000\n");
  ASSERT_TRUE(player_->OpenVideoFromFile(VideoLocation::StreamingAssets, "a.mp4", true));
  // One frame starts the media and the next makes its first picture, so that the reopening below
  // has a count to set back.
  StepFrames(2);
  EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), 1);
  TakeEvents();

  ASSERT_TRUE(player_->OpenVideoFromFile(VideoLocation::StreamingAssets, "b.mp4", true));
  // Closing is raised inside the open call, before another frame runs, while the reports on the
  // new file wait for the next tick.
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Closing"}));
  EXPECT_EQ(player_->TextureProducer()->GetTextureFrameCount(), 0);
  EXPECT_FALSE(player_->Control()->CanPlay());
  Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MetaDataReady", "ReadyToPlay", "Started"}));
  EXPECT_EQ(player_->Info()->GetVideoWidth(), 8);

  // Raised events are delivered within the call, so they are in the record without a step; the
  // second form carries an error code along.
  player_->RaiseEvent(VideoEventType::Stalled);
  player_->RaiseEvent(VideoEventType::Error, VideoError::DecodeFailed);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"Stalled", "Error:DecodeFailed"}));

  ASSERT_TRUE(player_->OpenVideoFromFile(VideoLocation::StreamingAssets, "a.mp4", true));
  // Drops the Closing event of this third open, so the last check sees only what the next tick
  // reports.
  TakeEvents();
  // Added after the fixture's listener, which has therefore recorded MetaDataReady by the time
  // this one destroys the object. A player that went on reporting would add ReadyToPlay and
  // Started to the list.
  player_->AddListener([this](const VideoPlayerEvent& event) {
    if (event.type == VideoEventType::MetaDataReady) {
      engine::DestroyImmediate(object_);
      object_ = nullptr;
    }
  });
  Step();
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MetaDataReady"}));
}

// A display read from a template shows the player it names in its colour; a destroyed player
// leaves it showing none.
TEST_F(VideoPlayerTest, ADisplayFromATemplateShowsItsPlayerUntilThePlayerGoes) {
  // The display refers to its player by an object name and a component type, so the display on the
  // root has to end up with the player on the child named Player.
  SceneObject* loaded = engine::TemplateFormat::Load("screen", R"({"format": 1, "root": {
      "name": "Screen", "children": [{"name": "Player", "components": [
        {"type": "VideoPlayer", "fields": {"autoStart": false}}]}],
      "components": [{"type": "VideoDisplay", "fields": {
        "color": [1, 1, 1, 0.5], "player": {"ref": "Player", "component": "VideoPlayer"}}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* screen = engine::Instantiate(loaded);
  auto* display = screen->GetComponent<engine::video::VideoDisplay>();
  ASSERT_NE(display, nullptr);
  VideoPlayer* shown = display->GetPlayer();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetSceneObject()->GetName(), "Player");
  EXPECT_FALSE(shown->GetAutoStart());
  EXPECT_FLOAT_EQ(display->GetColor().a, 0.5f);
  // The display outlives its player here and must then give null, not a pointer to a destroyed
  // component.
  engine::DestroyImmediate(shown->GetSceneObject());
  EXPECT_EQ(display->GetPlayer(), nullptr);
  // The instance and the loaded template are separate objects, so each is destroyed by itself.
  engine::DestroyImmediate(screen);
  engine::DestroyImmediate(loaded);
}

}  // namespace
