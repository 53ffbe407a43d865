#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "platform/video/VideoDisplay.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoTypes.h"
#include "ui/components/UiComponentsSubsystem.h"

namespace orvessa {

using engine::video::VideoDisplay;
using engine::video::VideoError;
using engine::video::VideoEventType;
using engine::video::VideoLocation;
using engine::video::VideoPlayer;

void RegisterVideoPlayerTypes(lua::LuaState& state) {
  lua::BindEnum<VideoEventType>(state, "VideoEventType",
                                {{"MetaDataReady", VideoEventType::MetaDataReady},
                                 {"ReadyToPlay", VideoEventType::ReadyToPlay},
                                 {"Started", VideoEventType::Started},
                                 {"FirstFrameReady", VideoEventType::FirstFrameReady},
                                 {"FinishedPlaying", VideoEventType::FinishedPlaying},
                                 {"Closing", VideoEventType::Closing},
                                 {"Error", VideoEventType::Error},
                                 {"SubtitleChange", VideoEventType::SubtitleChange},
                                 {"Stalled", VideoEventType::Stalled},
                                 {"Unstalled", VideoEventType::Unstalled},
                                 {"ResolutionChanged", VideoEventType::ResolutionChanged},
                                 {"StartedSeeking", VideoEventType::StartedSeeking},
                                 {"FinishedSeeking", VideoEventType::FinishedSeeking},
                                 {"StartedBuffering", VideoEventType::StartedBuffering},
                                 {"FinishedBuffering", VideoEventType::FinishedBuffering}});
  lua::BindEnum<VideoError>(state, "VideoError",
                            {{"None", VideoError::None},
                             {"LoadFailed", VideoError::LoadFailed},
                             {"DecodeFailed", VideoError::DecodeFailed}});
  lua::BindEnum<VideoLocation>(state, "VideoLocation",
                               {{"StreamingAssets", VideoLocation::StreamingAssets},
                                {"PersistentData", VideoLocation::PersistentData},
                                {"DataFolder", VideoLocation::DataFolder},
                                {"AbsolutePath", VideoLocation::AbsolutePath}});

  // The sound control, the media information and the texture producer are parts of the player,
  // so the scripts read them on the player itself.
  lua::ClassBinder<VideoPlayer>(state, "VideoPlayer")
      .Property("AutoStart", &VideoPlayer::GetAutoStart, &VideoPlayer::SetAutoStart)
      .Method("OpenVideoFromFile", &VideoPlayer::OpenVideoFromFile)
      .Property("FullPath", [](const VideoPlayer& p) { return p.GetFullPath(); })
      .Property("IsOpen", &VideoPlayer::IsOpen)
      .Property("IsPlaying", &VideoPlayer::IsPlaying)
      .Property("IsFinished", &VideoPlayer::IsFinished)
      .Property(
          "Volume", [](VideoPlayer& p) { return p.Control()->GetVolume(); },
          [](VideoPlayer& p, float volume) { p.Control()->SetVolume(volume); })
      .Property("CanPlay", [](VideoPlayer& p) { return p.Control()->CanPlay(); })
      .Property("VideoWidth", [](VideoPlayer& p) { return p.Info()->GetVideoWidth(); })
      .Property("VideoHeight", [](VideoPlayer& p) { return p.Info()->GetVideoHeight(); })
      .Property("DurationMs", [](VideoPlayer& p) { return p.Info()->GetDurationMs(); })
      .Property("HasAudio", [](VideoPlayer& p) { return p.Info()->HasAudio(); })
      .Property("HasVideo", [](VideoPlayer& p) { return p.Info()->HasVideo(); })
      .Property("TextureFrameCount",
                [](VideoPlayer& p) { return p.TextureProducer()->GetTextureFrameCount(); });

  lua::ClassBinder<VideoDisplay>(state, "VideoDisplay")
      .Property("Player", &VideoDisplay::GetPlayer, &VideoDisplay::SetPlayer);
}

}  // namespace orvessa
