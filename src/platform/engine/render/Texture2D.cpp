/*
 * Creates textures that hold their pixels in memory and reads and writes those pixels. Writes mark
 * the texture as having pending changes until Apply clears the mark. Pixels lie row by row in one
 * list of width times height entries, which the index sums and the size check in SetPixels rely
 * on.
 */
#include "platform/engine/render/Texture2D.h"

#include <algorithm>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/Ref.h"

namespace engine {

Texture2D::Texture2D(std::string name, int width, int height, std::string format)
    : Texture(std::move(name), width, height), format_(std::move(format)) {}

Texture2D* Texture2D::Create(int width, int height, std::string format, bool mipChain) {
  ObjectStore* store = ObjectStore::Current();
  if (width <= 0 || height <= 0 || !store) {
    Debug::LogError("Texture2D.Create: cannot make a " + std::to_string(width) + "x" +
                    std::to_string(height) + " texture" +
                    (store ? "" : " without an object store"));
    return nullptr;
  }
  Texture2D* texture = store->Create<Texture2D>(std::string(), width, height, std::move(format));
  // Both sides are widened before multiplying, so a large texture does not overflow int.
  texture->pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
  if (mipChain) {
    // Adds a level for each halving of the longer side: 8x4 passes through 8, 4 and 2, so three
    // are added.
    for (int side = std::max(width, height); side > 1; side /= 2) ++texture->mipmapCount_;
  }
  return texture;
}

Texture2D* Texture2D::WhiteTexture() {
  // A weak handle outlives the store the texture was made in; once the texture is gone, the next
  // call makes a new one.
  static Ref<Texture2D> white;
  if (white) return white.Get();
  if (!ObjectStore::Current()) return nullptr;
  Texture2D* texture = Create(4, 4, "RGBA32", false);
  texture->SetName("White");
  texture->pixels_.assign(texture->pixels_.size(), Color32(255, 255, 255, 255));
  white = Ref<Texture2D>(texture);
  return texture;
}

bool Texture2D::RequireReadable(const char* operation) const {
  if (IsReadable()) return true;
  Debug::LogError(std::string("Texture2D.") + operation + ": texture '" + GetName() +
                  "' holds no pixels");
  return false;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
  if (!RequireReadable("SetPixel")) return;
  // A write outside the texture is ignored without a log, while GetPixel clamps: in a 4-wide
  // texture x = 9 writes nothing but reads column 3.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // In a 4-wide texture (1, 2) is entry 2 * 4 + 1 = 9.
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
  pendingChanges_ = true;
}

Color Texture2D::GetPixel(int x, int y) const {
  // Reading a texture without pixels gives clear and logs nothing, unlike the writers.
  if (!IsReadable()) return Color::Clear();
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool Texture2D::SetPixels(const std::vector<Color>& colors) {
  if (!RequireReadable("SetPixels")) return false;
  // The count must match exactly; on a mismatch no pixel is changed.
  if (colors.size() != pixels_.size()) {
    Debug::LogError("Texture2D.SetPixels: texture '" + GetName() + "' needs " +
                    std::to_string(pixels_.size()) + " colours, got " +
                    std::to_string(colors.size()));
    return false;
  }
  std::copy(colors.begin(), colors.end(), pixels_.begin());
  pendingChanges_ = true;
  return true;
}

std::vector<Color> Texture2D::GetPixels() const {
  // A texture without pixels gives an empty list, with no error logged.
  return std::vector<Color>(pixels_.begin(), pixels_.end());
}

void Texture2D::Apply() {
  pendingChanges_ = false;
  // Counts each call, even when no change was pending.
  ++applyCount_;
}

}  // namespace engine
