#include "sprites/web/WebTextureDecoder.h"

#include <climits>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Texture2D.h"
#include "sprites/web/WebSpriteSettings.h"

// The decoder's implementation lives in this file only. Its functions are kept internal so
// they never meet the same names from another copy of the library; only the two formats a
// downloaded picture may have are decoded. Oversized pictures are refused from the header
// (the deployment's cap, checked first; the library's own ceiling is the largest cap a
// deployment may set).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS orvessa::WebSpriteSettings::MostPictureSide
#include <stb/stb_image.h>

namespace orvessa {

namespace {

struct PixelsDeleter {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

}  // namespace

engine::Texture2D* DecodeWebTexture(const std::vector<uint8_t>& bytes, std::string& error) {
  if (bytes.empty()) {
    error = "the body is empty";
    return nullptr;
  }
  const WebSpriteSettings& settings = WebSpriteSettings::Current();
  if (bytes.size() > static_cast<size_t>(INT_MAX) ||
      static_cast<int64_t>(bytes.size()) > settings.maxPictureBytes) {
    error = "the body is too large";
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                            &channels) != 0 &&
      (width > settings.maxPictureSide || height > settings.maxPictureSide)) {
    error = "the picture is larger than " + std::to_string(settings.maxPictureSide) +
            " pixels on a side";
    return nullptr;
  }
  constexpr int kRgba = 4;
  const std::unique_ptr<stbi_uc, PixelsDeleter> pixels(stbi_load_from_memory(
      bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, kRgba));
  if (!pixels) {
    const char* reason = stbi_failure_reason();
    error =
        std::string("not a picture") + (reason && *reason ? std::string(" (") + reason + ")" : "");
    return nullptr;
  }
  engine::Texture2D* texture = engine::Texture2D::Create(width, height);
  if (!texture) {
    error = "no texture could be made";
    return nullptr;
  }
  // The texture counts its rows from the bottom, the file from the top.
  std::vector<engine::Color> colors;
  colors.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = height - 1; y >= 0; --y) {
    const stbi_uc* row = pixels.get() + static_cast<size_t>(y) * static_cast<size_t>(width) * kRgba;
    for (int x = 0; x < width; ++x) {
      const stbi_uc* p = row + static_cast<size_t>(x) * kRgba;
      colors.emplace_back(engine::Color32(p[0], p[1], p[2], p[3]));
    }
  }
  texture->SetPixels(colors);
  texture->Apply();
  return texture;
}

}  // namespace orvessa
