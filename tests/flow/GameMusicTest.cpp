/*
 * Tests the start-up music: playing, fading out, and the cases with no player or no clip. The
 * fixture writes a silent WAV file into its own resources folder, so a real clip is loaded without
 * shipping one. Tests load an entry scene, call PlayBGM or StopBGM and watch the audio source of
 * "Game/BGM" frame by frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/entry/EntryFixture.h"
#include "flow/Game.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/SceneObject.h"

namespace {

// A mono 8-bit PCM WAV file of `seconds` of silence at 8000 Hz.
void WriteWav(const std::filesystem::path& path, int seconds) {
  const uint32_t rate = 8000;
  // One byte per sample: 5 seconds make 40000 bytes.
  const uint32_t dataBytes = rate * static_cast<uint32_t>(seconds);
  std::vector<uint8_t> bytes;
  // Copies exactly four characters, hence the trailing space in "fmt ".
  auto text = [&](const char* s) { bytes.insert(bytes.end(), s, s + 4); };
  // WAV numbers are little-endian, so the low byte goes first: 40036 is written as 64 9C 00 00 in
  // hex.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v));
    bytes.push_back(static_cast<uint8_t>(v >> 8));
  };
  text("RIFF");
  // The size of all that follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the data
  // chunk's header, then the samples.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate);  // bytes per second
  u16(1);     // block align
  u16(8);     // bits per sample
  text("data");
  u32(dataBytes);
  // 8-bit PCM is unsigned, so silence is the midpoint 128 and not 0.
  bytes.resize(bytes.size() + dataBytes, 128);
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of the statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

class GameMusicTest : public entry_testing::EntryFixture {
 protected:
  GameMusicTest() {
    // Scenes name this clip "Audio/Start", relative to the resources folder and without the
    // extension.
    WriteWav(Folder() / "resources" / "Audio" / "Start.wav", 5);
    engine::Resources::SetFolder((Folder() / "resources").string());
  }
  ~GameMusicTest() override { engine::Resources::SetFolder(""); }

  // Looks the object up anew on each call and gives null when the scene has no BGM child or it has
  // been removed.
  static engine::AudioSource* Bgm() {
    engine::SceneObject* bgm = Object("Game/BGM");
    return bgm ? bgm->GetComponent<engine::AudioSource>() : nullptr;
  }
};

TEST_F(GameMusicTest, PlayBgmPlaysTheClipWhereTheMainCameraHearsIt) {
  orvessa::Game* game = LoadEntry(entry_testing::EntrySceneOptions::WithBgm("Audio/Start"));
  Step();
  game->PlayBGM();
  EXPECT_NE(Object("Main Camera")->GetComponent<engine::AudioListener>(), nullptr);
  ASSERT_NE(Bgm(), nullptr);
  EXPECT_TRUE(Bgm()->IsPlaying());
  EXPECT_TRUE(log_.Warnings().empty());
}

TEST_F(GameMusicTest, StopBgmFadesFromFullVolumeThenStopsAndRemovesThePlayer) {
  orvessa::Game* game = LoadEntry(entry_testing::EntrySceneOptions::WithBgm("Audio/Start"));
  Step();
  game->PlayBGM();
  engine::Ref<engine::AudioSource> source(Bgm());
  // A volume other than 1 shows that StopBGM starts its fade from full volume, not from the
  // current one.
  source->SetVolume(0.4f);
  game->StopBGM();
  EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
  StepFrames(5);
  // The volume falls by 0.04 a frame, so 5 frames leave 0.8 and the fade takes 25 frames. After 24
  // the source still plays; the next step removes it.
  EXPECT_NEAR(source->Volume(), 0.8f, 1e-4f);
  StepFrames(19);
  ASSERT_TRUE(source);
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source);
  EXPECT_EQ(Object("Game/BGM"), nullptr);
}

TEST_F(GameMusicTest, WithoutTheBgmChildNothingPlays) {
  orvessa::Game* game = LoadEntry();
  Step();
  game->PlayBGM();
  game->StopBGM();
  // Longer than the 25 frames of a fade.
  StepFrames(30);
  EXPECT_NE(Object("Main Camera")->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_TRUE(log_.Warnings().empty());
  EXPECT_TRUE(OwnErrors().empty());
}

TEST_F(GameMusicTest, AMissingClipIsOneWarning) {
  orvessa::Game* game = LoadEntry(entry_testing::EntrySceneOptions::WithBgm("Audio/Missing"));
  Step();
  game->PlayBGM();
  EXPECT_EQ(log_.CountContaining("Not found audio asset, Audio/Missing\n"), 1);
  // The player object remains, only silent.
  EXPECT_FALSE(Bgm()->IsPlaying());
}

}  // namespace
