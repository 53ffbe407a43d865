/*
 * Loads assets of the registered kinds from bytes in memory and checks the objects that come out.
 * AssetKindsLoad wraps the bytes in an AssetSource and passes it to AssetKinds::Load; references
 * to other assets are looked up in known_, which a test fills beforehand. Bad input has to give a
 * null result and one error line, and several tests compare the store's object count to show that
 * a failed load leaves nothing behind. The AssetTexture2D tests at the end work on Texture2D
 * directly, without a loader.
 */
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "AssetTestFiles.h"
#include "platform/engine/assets/AssetKinds.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/render/AudioClip.h"
#include "platform/engine/render/Font.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteAtlas.h"
#include "platform/engine/render/Texture2D.h"

using namespace engine;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Loads bytes as a kind, the way a bundle does, with other assets found in `known_`.
class AssetKindsLoad : public ::testing::Test {
 protected:
  // Returns null when the load fails. The lookup passed along answers null for an unknown
  // reference and also for a known object that the caller's accepts test rejects; with no test
  // given, a known object passes.
  Object* Load(const std::string& kind, const std::vector<uint8_t>& bytes,
               const std::string& path = "test/Asset") {
    AssetSource source(
        path, "Asset", bytes, nullptr, "the test",
        [this](const std::string& reference, asset_lookup::Accepts accepts) -> Object* {
          auto found = known_.find(reference);
          if (found == known_.end()) return nullptr;
          return !accepts || accepts(found->second) ? found->second : nullptr;
        });
    return AssetKinds::Load(kind, source);
  }
  // Null means either that the load failed or that it gave an object of another type.
  template <class T>
  T* LoadAs(const std::string& kind, const std::string& text) {
    return dynamic_cast<T*>(Load(kind, Bytes(text)));
  }

  // Its count is compared before and after a load to find objects left behind.
  ObjectStore store_;
  // Keyed by the reference text used in the asset data. The pointers are to objects created in
  // store_.
  std::map<std::string, Object*> known_;
};

TEST_F(AssetKindsLoad, TheBuiltInKindsAreRegistered) {
  for (const char* kind :
       {"text", "texture", "sprite", "atlas", "material", "shader", "audio", "font", "manifest"}) {
    EXPECT_TRUE(AssetKinds::IsRegistered(kind)) << kind;
  }
  asset_test::LogCapture log;
  // An unregistered kind gives one error that names both the kind and the asset.
  EXPECT_EQ(Load("hologram", Bytes("{}")), nullptr);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'hologram'"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("'test/Asset'"), std::string::npos);
}

TEST_F(AssetKindsLoad, AClipLengthComesFromItsWavHeader) {
  struct Case {
    int channels, frequency, bits, frames;
    float length;
  };
  // The length is frames divided by frequency: 11025 / 22050 = 0.5 and 96000 / 48000 = 2. Channels
  // and bits do not change it. A file with 0 frames is a valid clip of length 0.
  for (const Case& item : {Case{1, 44100, 16, 44100, 1.0f}, Case{2, 22050, 16, 11025, 0.5f},
                           Case{2, 48000, 24, 12000, 0.25f}, Case{1, 8000, 8, 2000, 0.25f},
                           Case{6, 48000, 32, 96000, 2.0f}, Case{1, 44100, 16, 0, 0.0f}}) {
    auto* clip = dynamic_cast<AudioClip*>(
        Load("audio", asset_test::MakeWav(item.channels, item.frequency, item.bits, item.frames)));
    ASSERT_NE(clip, nullptr) << item.channels << "ch " << item.bits << " bits";
    EXPECT_FLOAT_EQ(clip->GetLength(), item.length);
    // Counted per channel: the stereo clip with 11025 frames reports 11025, not 22050.
    EXPECT_EQ(clip->GetSamples(), item.frames);
    EXPECT_EQ(clip->GetChannels(), item.channels);
    EXPECT_EQ(clip->GetFrequency(), item.frequency);
    EXPECT_EQ(clip->GetLoadState(), AudioDataLoadState::Loaded);
  }
}

TEST_F(AssetKindsLoad, AWavFileWithOtherChunksBeforeItsDataStillLoads) {
  std::vector<uint8_t> wav = asset_test::MakeWav(1, 1000, 16, 500);
  // A "LIST" chunk of odd size (padded) between "fmt " and "data".
  const std::vector<uint8_t> list{'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
  // 36 is where "data" starts: 12 bytes of RIFF header, 8 of "fmt " chunk header and 16 of format
  // fields.
  wav.insert(wav.begin() + 36, list.begin(), list.end());
  auto* clip = dynamic_cast<AudioClip*>(Load("audio", wav));
  ASSERT_NE(clip, nullptr);
  // 500 frames at 1000 per second.
  EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
}

TEST_F(AssetKindsLoad, AMalformedWavHeaderGivesOneLineAndNoClip) {
  const std::vector<uint8_t> good = asset_test::MakeWav(2, 44100, 16, 100);
  // Returns a copy of the valid file with a single byte replaced, so each label names the one
  // thing that is wrong.
  auto changed = [&good](size_t offset, uint8_t value) {
    std::vector<uint8_t> bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  struct Case {
    const char* label;
    std::vector<uint8_t> bytes;
  };
  // Offsets in the header: 8 begins the "WAVE" tag, 20 the format code, 22 the channel count and
  // 34 the bits per sample. The cut at 36 ends right before the data chunk, the cut at 24 inside
  // the format fields, and leaving out the last 10 bytes makes the data shorter than its header
  // says.
  const std::vector<Case> cases{
      {"not RIFF", Bytes("just text, not a sound at all")},
      {"empty", {}},
      {"no WAVE tag", changed(8, 'X')},
      {"zero channels", changed(22, 0)},
      {"compressed format", changed(20, 2)},
      {"odd bits per sample", changed(34, 12)},
      {"data runs past the end", std::vector<uint8_t>(good.begin(), good.end() - 10)},
      {"no data chunk", std::vector<uint8_t>(good.begin(), good.begin() + 36)},
      {"fmt cut short", std::vector<uint8_t>(good.begin(), good.begin() + 24)},
  };
  for (const Case& item : cases) {
    asset_test::LogCapture log;
    // A rejected file must not leave a half-made clip in the store.
    const size_t before = store_.Count();
    EXPECT_EQ(Load("audio", item.bytes), nullptr) << item.label;
    EXPECT_EQ(log.Errors().size(), 1u) << item.label;
    EXPECT_EQ(store_.Count(), before) << item.label;
  }
}

TEST_F(AssetKindsLoad, ATextureSizeComesFromItsPngHeaderOrFromSizeOnlyData) {
  struct Case {
    int width, height, colorType;
    const char* format;
  };
  // The third number is the PNG colour type. Types 6 and 4 have an alpha channel and give RGBA32;
  // types 2 and 0, colour and grey without alpha, give RGB24.
  for (const Case& item : {Case{1, 1, 6, "RGBA32"}, Case{300, 17, 2, "RGB24"},
                           Case{2048, 1024, 4, "RGBA32"}, Case{5, 9, 0, "RGB24"}}) {
    auto* texture = dynamic_cast<Texture2D*>(
        Load("texture", asset_test::MakePng(item.width, item.height, item.colorType)));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), item.width);
    EXPECT_EQ(texture->GetHeight(), item.height);
    EXPECT_EQ(texture->GetFormat(), item.format);
    EXPECT_EQ(texture->GetName(), "Asset");
    EXPECT_FALSE(texture->IsReadable());
  }
  // Instead of picture bytes the data may be JSON that gives just the size; the format is then
  // RGBA32 unless stated.
  auto* sized =
      LoadAs<Texture2D>("texture", R"({"width": 512, "height": 256, "format": "ETC2_RGBA8"})");
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->GetWidth(), 512);
  EXPECT_EQ(sized->GetFormat(), "ETC2_RGBA8");
  EXPECT_EQ(LoadAs<Texture2D>("texture", R"({"width": 4, "height": 4})")->GetFormat(), "RGBA32");
}

TEST_F(AssetKindsLoad, ABadTextureIsRefusedWithOneLine) {
  std::vector<uint8_t> badCrc = asset_test::MakePng(8, 8);
  // The height starts at byte 20, after 8 bytes of signature, 4 of length, 4 of "IHDR" and 4 of
  // width. The flipped bit turns 8 into 16777224, still a positive height, so it is the checksum
  // that gives the damage away.
  badCrc[20] ^= 1;  // inside the IHDR height
  const std::vector<uint8_t> good = asset_test::MakePng(8, 8);
  // After the damaged header: a file cut before its height, then JSON with a zero width, no width,
  // a width that is text, and a syntax error.
  for (const std::vector<uint8_t>& bytes :
       {badCrc, std::vector<uint8_t>(good.begin(), good.begin() + 20),
        Bytes(R"({"width": 0, "height": 4})"), Bytes(R"({"height": 4})"),
        Bytes(R"({"width": "wide", "height": 4})"), Bytes("{oops")}) {
    asset_test::LogCapture log;
    EXPECT_EQ(Load("texture", bytes), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
  }
}

TEST_F(AssetKindsLoad, SpriteDataHasDefaultsAndResolvesItsTexture) {
  auto* texture = store_.Create<Texture2D>("Sheet", 200, 100);
  // The key must equal the "texture" text in the data below, or the sprite finds no texture.
  known_["t/sheet.png"] = texture;
  auto* whole = LoadAs<Sprite>("sprite", R"({"texture": "t/sheet.png"})");
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->GetName(), "Asset");
  EXPECT_EQ(whole->GetTexture(), texture);
  // Without a rect the sprite covers the whole 200 x 100 texture. At the default of 100 pixels per
  // unit its size is 2 x 1.
  EXPECT_EQ(whole->GetRect(), Rect(0, 0, 200, 100));
  EXPECT_EQ(whole->GetNormalizedPivot(), Vector2(0.5f, 0.5f));
  EXPECT_EQ(whole->GetPixelsPerUnit(), 100.0f);
  EXPECT_EQ(whole->GetBorder(), Vector4(0, 0, 0, 0));
  EXPECT_EQ(whole->GetSize(), Vector2(2, 1));
  EXPECT_FALSE(whole->IsPacked());

  auto* part = LoadAs<Sprite>(
      "sprite",
      R"({"name": "Knob", "texture": "t/sheet.png", "rect": [50, 0, 50, 20], "pivot": [0.2, 1], "pixelsPerUnit": 10})");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetName(), "Knob");
  // The data gives the pivot as a fraction of the rect, GetPivot returns pixels: 0.2 * 50 = 10 and
  // 1 * 20 = 20.
  EXPECT_EQ(part->GetPivot(), Vector2(10, 20));
  // Edges as fractions of the texture: left 50 / 200 = 0.25, bottom 0, right 100 / 200 = 0.5, top
  // 20 / 100 = 0.2.
  EXPECT_EQ(part->GetOuterUV(), Vector4(0.25f, 0, 0.5f, 0.2f));

  asset_test::LogCapture log;
  // A rect needs four numbers and a pivot a pair; neither is filled up with defaults.
  EXPECT_EQ(LoadAs<Sprite>("sprite", R"({"rect": [0, 0, 5]})"), nullptr);
  EXPECT_EQ(LoadAs<Sprite>("sprite", R"({"pivot": "middle"})"), nullptr);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(AssetKindsLoad, AnAtlasKeepsItsInlineSpritesAndDestroysThemWithIt) {
  auto* texture = store_.Create<Texture2D>("Sheet", 64, 64);
  auto* shared = store_.Create<Sprite>("Shared", texture, Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f));
  known_["t/sheet.png"] = texture;
  known_["s/shared.sprite.json"] = shared;
  // A text entry refers to an existing sprite through the lookup, while an object entry describes
  // one that the atlas creates and owns.
  auto* atlas = LoadAs<SpriteAtlas>("atlas", R"({"sprites": ["s/shared.sprite.json",
      {"name": "Inline", "texture": "t/sheet.png", "rect": [8, 8, 8, 8]}]})");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->GetTag(), "Asset");  // the file name when no tag is given
  EXPECT_EQ(atlas->SpriteCount(), 2);
  // GetSprite hands out a copy, recognisable by "(Clone)" in its name, and not the atlas's own
  // sprite.
  Sprite* copy = atlas->GetSprite("inline");  // case is forgiven when nothing matches exactly
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "Inline(Clone)");
  EXPECT_EQ(copy->GetRect(), Rect(8, 8, 8, 8));
  EXPECT_TRUE(copy->IsPacked());

  // Counted after the copy was made. The drop of exactly 2 therefore shows that the copy outlives
  // the atlas too.
  const size_t before = store_.Count();
  DestroyImmediate(atlas);
  EXPECT_EQ(store_.Count(), before - 2);  // the atlas and its inline sprite; shared stays
  // The Ref converts to true as long as the sprite has not been destroyed.
  EXPECT_TRUE(Ref<Sprite>(shared));

  asset_test::LogCapture log;
  EXPECT_EQ(LoadAs<SpriteAtlas>("atlas", R"({"sprites": [{"texture": "t/sheet.png"}]})"), nullptr);
  EXPECT_EQ(log.Errors().size(), 1u);  // an inline sprite needs a name
  // The failed atlas left neither itself nor a partly built sprite in the store.
  EXPECT_EQ(store_.Count(), before - 2);
}

TEST_F(AssetKindsLoad, FontsAndTextsKeepTheirData) {
  auto* font = LoadAs<Font>("font", R"({"size": 20})");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetName(), "Asset");
  EXPECT_EQ(font->GetFontSize(), 20);
  // With no lineHeight in the data, the font size is used.
  EXPECT_EQ(font->GetLineHeight(), 20.0f);
  // The 0 at the front would end a C string at once, and 255 never occurs in UTF-8; the text still
  // has all 4 bytes.
  const std::vector<uint8_t> binary{0, 1, 2, 255};
  auto* text = dynamic_cast<TextAsset*>(Load("text", binary));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetBytes(), binary);
  EXPECT_EQ(text->GetText().size(), 4u);
}

// JSON numbers have no size limit; one that an int or float member cannot hold is refused
// instead of being converted (which is undefined).
TEST_F(AssetKindsLoad, ANumberTooLargeForItsMemberIsRefusedWithOneLine) {
  struct Case {
    const char* kind;
    const char* data;
  };
  // An int member holds at most 2147483647 and a float about 3.4e38. 4294967297 is 2^32 + 1, which
  // would turn into a plausible 1 if its upper bits were dropped. The cases reach numbers at the
  // top level, in arrays and in the material's named values.
  const Case cases[] = {
      {"texture", R"({"width": 1e300, "height": 2})"},
      {"texture", R"({"width": 4, "height": 4294967297})"},
      {"font", R"({"size": 1e20})"},
      {"font", R"({"size": 20, "lineHeight": -1e39})"},
      {"sprite", R"({"pixelsPerUnit": 1e39})"},
      {"sprite", R"({"rect": [0, 0, 1e300, 1]})"},
      {"shader", R"({"name": "Huge", "renderQueue": 3e9})"},
      {"material", R"({"renderQueue": -1e12})"},
      {"material", R"({"floats": {"_Bright": 1e300}})"},
      {"material", R"({"colors": {"_Color": [1, 1, 1e39]}})"},
  };
  for (const Case& bad : cases) {
    SCOPED_TRACE(std::string(bad.kind) + " " + bad.data);
    const size_t before = store_.Count();
    asset_test::LogCapture log;
    EXPECT_EQ(Load(bad.kind, Bytes(bad.data)), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The message has to give the range as the reason, not a general parse error.
    EXPECT_NE(log.Errors()[0].find("fits a 32-bit"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(store_.Count(), before);
  }
  // Fractions are cut towards zero as before; the largest values still load.
  auto* font = LoadAs<Font>("font", R"({"size": 20.9, "lineHeight": 3.4028234663852886e38})");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->GetFontSize(), 20);
  EXPECT_EQ(font->GetLineHeight(), std::numeric_limits<float>::max());
  auto* texture = LoadAs<Texture2D>("texture", R"({"width": 2147483647, "height": 1})");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetWidth(), 2147483647);
}

TEST(AssetTexture2D, RunTimePixelsAreWrittenReadAndApplied) {
  ObjectStore store;
  Texture2D* texture = Texture2D::Create(4, 2);
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->IsReadable());
  // A new run-time texture starts out fully transparent.
  EXPECT_EQ(texture->GetPixel(3, 1), Color::Clear());
  texture->SetPixel(3, 1, Color(1, 0, 0, 1));
  texture->SetPixel(9, 9, Color::White());  // outside: ignored
  EXPECT_EQ(texture->GetPixel(3, 1), Color(1, 0, 0, 1));
  // On a 4 x 2 texture (7, 5) clamps to (3, 1), the pixel set above. Writes are not clamped, so
  // the white written at (9, 9) did not end up there.
  EXPECT_EQ(texture->GetPixel(7, 5), Color(1, 0, 0, 1));  // reads clamp to the edge
  EXPECT_TRUE(texture->HasPendingChanges());
  texture->Apply();
  // Pixel writes stay pending until Apply, which clears the flag and raises the count.
  EXPECT_FALSE(texture->HasPendingChanges());
  EXPECT_EQ(texture->ApplyCount(), 1);

  asset_test::LogCapture log;
  // The list must have one colour per pixel: 4 * 2 = 8. Three are refused, eight accepted.
  EXPECT_FALSE(texture->SetPixels(std::vector<Color>(3, Color::White())));
  EXPECT_TRUE(texture->SetPixels(std::vector<Color>(8, Color(0, 0, 1, 0.5f))));
  EXPECT_EQ(texture->GetPixels32()[0].b, 255);
  // 0.5 * 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(texture->GetPixels32()[0].a, 128);
  // A texture built from just a name and a size has no pixels: the write has no effect and the
  // read gives the clear colour.
  Texture2D sizeOnly("Picture", 16, 16);
  sizeOnly.SetPixel(0, 0, Color::White());
  EXPECT_EQ(sizeOnly.GetPixel(0, 0), Color::Clear());
  EXPECT_EQ(log.Errors().size(), 2u);
  // A size below one pixel gives null. It comes after the error count above, so a line logged here
  // is not part of the 2.
  EXPECT_EQ(Texture2D::Create(0, 5), nullptr);
}

// The sampling settings are recorded as given: a chain halves the longer side down to 1 pixel.
TEST(AssetTexture2D, FilteringAndMipLevelsAreRecorded) {
  ObjectStore store;
  struct Case {
    int width, height;
    bool mipChain;
    int levels;
  };
  // Halving rounds down and the full size counts as the first level: 800, 400, 200, 100, 50, 25,
  // 12, 6, 3, 1 makes 10. For 3 x 17 the longer side decides: 17, 8, 4, 2, 1 makes 5. Without a
  // chain there is 1 level whatever the size.
  for (const Case& c : {Case{800, 800, false, 1}, Case{800, 800, true, 10}, Case{4, 2, true, 3},
                        Case{1, 1, true, 1}, Case{3, 17, true, 5}}) {
    Texture2D* texture = Texture2D::Create(c.width, c.height, "RGBA32", c.mipChain);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetMipmapCount(), c.levels) << c.width << "x" << c.height;
  }
  Texture2D* mask = Texture2D::Create(8, 8, "RGBA32", false);
  // Bilinear is the mode until another is set.
  EXPECT_EQ(mask->GetFilterMode(), Texture2D::FilterMode::Bilinear);
  mask->SetFilterMode(Texture2D::FilterMode::Point);
  EXPECT_EQ(mask->GetFilterMode(), Texture2D::FilterMode::Point);
  EXPECT_EQ(Texture2D("Picture", 16, 16).GetMipmapCount(), 1) << "an imported picture: one level";
}

}  // namespace
