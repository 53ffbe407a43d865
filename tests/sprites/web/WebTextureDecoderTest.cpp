/*
 * Checks the decoder that turns downloaded bytes into a texture, from both sides: a small PNG
 * built in memory must come back pixel by pixel, and unacceptable input must give null together
 * with an error text. Each test feeds bytes straight to DecodeWebTexture, so no server is started.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/render/Texture2D.h"
#include "sprites/web/WebPictureServer.h"
#include "sprites/web/WebSpriteSettings.h"
#include "sprites/web/WebTextureDecoder.h"
#include "support/PlayerFixture.h"

namespace {

using web_picture_testing::MakePng;
using web_picture_testing::PlainPng;

std::vector<uint8_t> BytesOf(const std::string& text) {
  // Copies by the string's length, so zero bytes inside a picture survive.
  return std::vector<uint8_t>(text.begin(), text.end());
}

class WebTextureDecoderTest : public testing_support::PlayerFixture {};

TEST_F(WebTextureDecoderTest, PixelsKeepTheirColoursWithTheFilesTopRowOnTop) {
  // Top row: red, green, blue; bottom row: white, black, half-transparent grey.
  const std::vector<web_picture_testing::Rgba> topDown = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF,
                                                          0xFFFFFFFF, 0x000000FF, 0x80808080};
  // All six pixels differ, so a flipped row order or a mirrored row would show. The grey one also
  // shows whether colour is multiplied by alpha: its 128 would become about 64.
  std::string error;
  engine::Texture2D* texture = orvessa::DecodeWebTexture(BytesOf(MakePng(3, 2, topDown)), error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->GetWidth(), 3);
  EXPECT_EQ(texture->GetHeight(), 2);

  // The texture counts rows from the bottom.
  const std::vector<engine::Color32>& pixels = texture->GetPixels32();
  // Fatal on a mismatch, because the loop below indexes the six expected entries by the pixel
  // count.
  ASSERT_EQ(pixels.size(), 6u);
  const engine::Color32 expected[] = {{255, 255, 255, 255}, {0, 0, 0, 255},   {128, 128, 128, 128},
                                      {255, 0, 0, 255},     {0, 255, 0, 255}, {0, 0, 255, 255}};
  for (size_t i = 0; i < pixels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pixels[i].r, expected[i].r);
    EXPECT_EQ(pixels[i].g, expected[i].g);
    EXPECT_EQ(pixels[i].b, expected[i].b);
    EXPECT_EQ(pixels[i].a, expected[i].a);
  }
}

TEST_F(WebTextureDecoderTest, WhatIsNoAcceptablePictureGivesNoTexture) {
  // Only the first half of this picture is used, as the truncated case. The GIF case gives its
  // length, 13, because its bytes contain zeros at which a plain literal would end.
  const std::string png = PlainPng(2, 2, 0x11223344);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"text", "hello, not a picture"},
      {"cut short", png.substr(0, png.size() / 2)},
      {"wider than the largest side",
       PlainPng(orvessa::WebSpriteSettings::DefaultMaxPictureSide + 1, 1, 0xFFFFFFFF)},
      // A GIF header: a picture, but not of a kind a download may have.
      {"another kind", std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_EQ(orvessa::DecodeWebTexture(BytesOf(c.bytes), error), nullptr);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
