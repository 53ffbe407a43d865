/*
 * Runs a video inside an interface window: a coroutine fades the display out, opens the file,
 * waits for a picture and fades back in, while a listener forwards the player's events to the
 * scripts. The two run side by side and both set the volume of the display's player. OnStart
 * registers the listener before starting the routine, so events raised while the file opens are
 * heard too.
 */
#include "ui/components/UIVideoMonitor.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "device/sound/SoundManager.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routine/Yield.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/time/Time.h"
#include "ui/components/FieldBinding.h"

namespace orvessa {

using engine::video::VideoError;
using engine::video::VideoEventType;
using engine::video::VideoPlayer;

namespace {

// Each fade takes a quarter of a second of game time.
constexpr float kVideoFadeSeconds = 0.25f;

// The volume the video plays at: the music volume with music on, silent with it off.
float VideoMusicVolume() {
  return SoundManager::isOpenMusic ? SoundManager::volMusic : 0.0f;
}

}  // namespace

const engine::TypeInfo& UIVideoMonitor::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIVideoMonitor", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIVideoMonitor>(); });
    info.AddField(engine::MakeField("eventTag", &UIVideoMonitor::eventTag))
        .AddField(engine::MakeField("_mediaPlayer", &UIVideoMonitor::_mediaPlayer))
        .AddField(engine::MakeField("_display", &UIVideoMonitor::_display))
        .AddField(MakeEnumField("_videoLocation", &UIVideoMonitor::_videoLocation,
                                engine::video::VideoLocation::AbsolutePath, "video location"))
        .AddField(engine::MakeField("_videoPath", &UIVideoMonitor::_videoPath));
    return info;
  }();
  return type;
}

void UIVideoMonitor::OnStart() {
  if (VideoPlayer* player = _mediaPlayer.Get()) {
    // The callback holds a reference and tests it instead of capturing a bare this, so an event
    // arriving after the monitor is gone does nothing.
    const engine::Ref<UIVideoMonitor> self(this);
    listenedPlayer_ = _mediaPlayer;
    listenerId_ = player->AddListener([self](const engine::video::VideoPlayerEvent& event) {
      if (UIVideoMonitor* monitor = self.Get()) {
        monitor->OnMediaPlayerEvent(event.player, event.type, event.error);
      }
    });
  }
  StartRoutine(LoadVideoWithFading());
}

void UIVideoMonitor::OnDestroy() {
  // Uses the player remembered at registration, because listenerId_ belongs to that one and
  // _mediaPlayer may have been given another since.
  if (VideoPlayer* player = listenedPlayer_.Get()) player->RemoveListener(listenerId_);
  listenedPlayer_ = {};
}

bool UIVideoMonitor::VideoIsReady(VideoPlayer* player) {
  // A player without a texture producer also counts as ready, so the wait does not hang on it.
  if (!player || !player->TextureProducer()) return true;
  return player->TextureProducer()->GetTextureFrameCount() > 0;
}

bool UIVideoMonitor::AudioIsReady(VideoPlayer* player) {
  // Missing control or media information counts as ready.
  if (!player || !player->Control() || !player->Info()) return true;
  const engine::video::VideoMediaInfo& info = *player->Info();
  return !(player->Control()->CanPlay() && info.HasAudio() && !info.HasVideo());
}

void UIVideoMonitor::ApplyFade(float fade, float vol) {
  engine::video::VideoDisplay* display = _display.Get();
  if (!display) return;
  // fade runs from 0 to 0.25, so the factor 4 maps it to 0 to 1: a fade of 0.125 gives alpha 0.5
  // and half of vol.
  display->SetColor(engine::Color(1.0f, 1.0f, 1.0f, fade * 4.0f));
  // The volume goes to the player the display shows, which is reached separately from
  // _mediaPlayer.
  VideoPlayer* shown = display->GetPlayer();
  if (shown && shown->Control()) shown->Control()->SetVolume(vol * fade * 4.0f);
}

engine::Routine UIVideoMonitor::LoadVideoWithFading() {
  float fade = kVideoFadeSeconds;
  // Read once, so both fades scale to this volume even if the music settings change while the
  // routine runs.
  const float vol = VideoMusicVolume();
  while (fade > 0.0f) {
    // The clamp makes the last step land on exactly 0, which ends the loop: with frames of 0.1 s,
    // fade goes 0.15, 0.05, 0.
    fade = std::clamp(fade - engine::Time::DeltaTime(), 0.0f, kVideoFadeSeconds);
    ApplyFade(fade, vol);
    engine::Yield nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
  }
  for (int i = 0; i < 3; ++i) {
    engine::Yield endOfFrame = engine::Yield::EndOfFrame();
    co_yield std::move(endOfFrame);
  }
  VideoPlayer* player = _mediaPlayer.Get();
  // A missing player short-circuits to an error before anything is opened. The open call also
  // passes on the player's own auto-start setting.
  const bool foundError =
      !player || !player->OpenVideoFromFile(_videoLocation, _videoPath, player->GetAutoStart());
  if (!foundError) {
    // Real time keeps the limit at work even when game time stands still.
    const double waitStart = engine::Time::RealtimeSinceStartupAsDouble();
    // The player is fetched anew on each pass because it may disappear between frames; a null one
    // counts as ready and ends the wait.
    while (!VideoIsReady(_mediaPlayer.Get()) || !AudioIsReady(_mediaPlayer.Get())) {
      if (engine::Time::RealtimeSinceStartupAsDouble() - waitStart >= kPictureWaitSeconds) {
        engine::Debug::LogWarning(
            Format("UIVideoMonitor: no picture of {0} after {1} s, showing the display anyway",
                   _videoPath, kPictureWaitSeconds));
        break;
      }
      engine::Yield nextFrame = engine::Yield::NextFrame();
      co_yield std::move(nextFrame);
    }
    for (int i = 0; i < 2; ++i) {
      engine::Yield endOfFrame = engine::Yield::EndOfFrame();
      co_yield std::move(endOfFrame);
    }
  }
  // fade is 0 here whether or not the file opened, so a failed open brings the display back as
  // well.
  while (fade < kVideoFadeSeconds) {
    fade = std::clamp(fade + engine::Time::DeltaTime(), 0.0f, kVideoFadeSeconds);
    ApplyFade(fade, vol);
    engine::Yield nextFrame = engine::Yield::NextFrame();
    co_yield std::move(nextFrame);
  }
  // Reported last, once the display is fully visible again.
  if (foundError) {
    engine::Debug::LogError("Failed to open video!  " + _videoPath + " \n");
    KEGUITools::EmitEvent3("EVT.Video.FinishedPlaying", lua::Value(eventTag), lua::Value(1),
                           lua::Value(0));
  }
}

std::string UIVideoMonitor::EventTypeName(VideoEventType type) {
  // Filled on first use with one name for each value from 0 up to the count.
  if (_enumzctype.empty()) {
    for (int32_t value = 0; value < engine::video::kVideoEventTypeCount; ++value) {
      _enumzctype.emplace(value,
                          engine::video::VideoEventTypeName(static_cast<VideoEventType>(value)));
    }
  }
  const auto found = _enumzctype.find(static_cast<int32_t>(type));
  // A value outside the table is returned as its decimal digits, so the event still gets a
  // distinct name.
  return found == _enumzctype.end() ? std::to_string(static_cast<int32_t>(type)) : found->second;
}

void UIVideoMonitor::OnMediaPlayerEvent(VideoPlayer* player, VideoEventType type, VideoError code) {
  // Without a player or its information, the size and length keep their earlier values, and the
  // event is still forwarded below. A duration of 90500 ms is stored as 90.5 s.
  if (type == VideoEventType::MetaDataReady && player && player->Info()) {
    const engine::video::VideoMediaInfo& info = *player->Info();
    _width = info.GetVideoWidth();
    _height = info.GetVideoHeight();
    _durationSeconds = static_cast<float>(info.GetDurationMs()) / 1000.0f;
  } else if (type == VideoEventType::ReadyToPlay) {
    // Read afresh from the settings, unlike the routine's vol; a fade still in progress overwrites
    // it on its next step.
    const float volume = VideoMusicVolume();
    engine::video::VideoDisplay* display = _display.Get();
    VideoPlayer* shown = display ? display->GetPlayer() : nullptr;
    if (shown && shown->Control()) {
      shown->Control()->SetVolume(volume);
      engine::Debug::Log(Format("UIVideoMonitor: ready to play, volume {0}", volume));
    }
  }
  // A code without a name is sent as its number in text form, so scripts receive a string in
  // either case.
  const char* codeName = engine::video::VideoErrorName(code);
  const std::string codeText =
      codeName ? std::string(codeName) : std::to_string(static_cast<int32_t>(code));
  KEGUITools::EmitEvent3("EVT.Video." + EventTypeName(type), lua::Value(eventTag),
                         lua::Value(codeText), lua::Value(0));
}

}  // namespace orvessa
