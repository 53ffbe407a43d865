#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routine/Routine.h"
#include "platform/video/VideoDisplay.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoTypes.h"

namespace orvessa {

// Plays a short video (by default the intro film) inside an interface window and tells the
// scripts what its player does. At start it registers itself as a listener of its player and
// runs its fade routine: the display fades out over a quarter of a second of game time (its
// colour's alpha and its player's volume), the file opens, the routine waits for the first
// picture, then the display and the sound fade back in. A file that does not open is reported,
// after the fade-in, as the error line "Failed to open video!  <path> \n" and the event
// "EVT.Video.FinishedPlaying" (eventTag, 1, 0); no player counts as a file that does not open.
// Every player event goes to the scripts as "EVT.Video.<type name>" (eventTag, the error's
// name, 0). The sound follows the music settings: the music volume with music on, silent off.
//
// The wait for the first picture ends after 5 s of real time with a warning, so that media
// with sound and no pictures (which would keep it waiting for ever) still fades back in.
//
// Scene fields: "eventTag", "_mediaPlayer" (a video player), "_display" (a video display),
// "_videoLocation" (0 streaming assets, 1 persistent data, 2 data folder, 3 absolute; 0 by
// default) and "_videoPath" ("video/mv_intro.mp4").
class UIVideoMonitor : public engine::Behaviour {
  ENGINE_COMPONENT(UIVideoMonitor)

 public:
  // The first parameter of every event it emits.
  std::string eventTag;

  // The listener registered on the player: records the media's size and length at
  // MetaDataReady, sets the display's player to the music volume at ReadyToPlay, then forwards
  // the event to the scripts.
  void OnMediaPlayerEvent(engine::video::VideoPlayer* player, engine::video::VideoEventType type,
                          engine::video::VideoError code);

  // False while the player's texture producer has made no picture yet; true for no player.
  static bool VideoIsReady(engine::video::VideoPlayer* player);
  // False while the player can play a media that has sound and no pictures; true for no
  // player.
  static bool AudioIsReady(engine::video::VideoPlayer* player);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  friend struct UIVideoMonitorAccess;

  // The longest wait for the first picture, in real seconds.
  static constexpr double kPictureWaitSeconds = 5.0;

  engine::Routine LoadVideoWithFading();
  // The display's colour (1, 1, 1, fade × 4) and its player's volume vol × fade × 4.
  void ApplyFade(float fade, float vol);
  // The name of an event type, filling the table on the first call.
  std::string EventTypeName(engine::video::VideoEventType type);

  engine::Ref<engine::video::VideoPlayer> _mediaPlayer;
  engine::Ref<engine::video::VideoDisplay> _display;
  engine::video::VideoLocation _videoLocation = engine::video::VideoLocation::StreamingAssets;
  std::string _videoPath = "video/mv_intro.mp4";
  int32_t _width = 0;
  int32_t _height = 0;
  float _durationSeconds = 0.0f;
  std::map<int32_t, std::string> _enumzctype;
  // The player the listener went on and its id, so that it goes when the monitor does.
  engine::Ref<engine::video::VideoPlayer> listenedPlayer_;
  int listenerId_ = 0;
};

}  // namespace orvessa
