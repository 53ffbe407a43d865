#pragma once

#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/render/Texture.h"

namespace engine {

// A 2D texture. Imported pictures carry only their size and format name; textures made at
// run time (Create) also hold RGBA8 pixels that can be written, read back and "uploaded".
// Headless nothing is sampled, so the filtering and the mip levels are only recorded, as the
// renderer would be told them.
class Texture2D : public Texture {
 public:
  // How the renderer would sample the texture between texel centres.
  enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

  // Size only, no pixels.
  Texture2D(std::string name, int width, int height, std::string format = "RGBA32");

  // A run-time texture in the current store, its pixels all clear, with a full chain of mip
  // levels unless `mipChain` is false. nullptr (logged) for a size that is not positive.
  static Texture2D* Create(int width, int height, std::string format = "RGBA32",
                           bool mipChain = true);

  // The texture of the current store that draws plain white: 4 x 4 white pixels named
  // "White", made on first use (and again once the store that held it is gone); none
  // without a store.
  static Texture2D* WhiteTexture();

  const std::string& GetFormat() const { return format_; }
  // Bilinear unless set otherwise.
  FilterMode GetFilterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
  // The number of levels the texture has: 1 without a mip chain, else one per halving of the
  // longer side down to 1 pixel (an 800-pixel side has 10).
  int GetMipmapCount() const { return mipmapCount_; }
  // True when the texture holds pixels (run-time textures).
  bool IsReadable() const { return !pixels_.empty(); }

  // Pixels are addressed from the bottom-left, row by row. Writes outside the texture are
  // ignored; reads clamp to the edge. A texture without pixels reads clear and refuses
  // writes with a log line.
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  // Exactly width × height colours; any other count is refused with a log line.
  bool SetPixels(const std::vector<Color>& colors);
  std::vector<Color> GetPixels() const;
  const std::vector<Color32>& GetPixels32() const { return pixels_; }

  // Hands the written pixels to the renderer: headless, it counts uploads and clears the
  // pending-changes flag.
  void Apply();
  bool HasPendingChanges() const { return pendingChanges_; }
  int ApplyCount() const { return applyCount_; }

  const char* TypeName() const override { return "Texture2D"; }

 private:
  bool RequireReadable(const char* operation) const;

  std::string format_;
  std::vector<Color32> pixels_;
  FilterMode filterMode_ = FilterMode::Bilinear;
  int mipmapCount_ = 1;
  bool pendingChanges_ = false;
  int applyCount_ = 0;
};

}  // namespace engine
