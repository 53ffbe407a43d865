/*
 * Creates and copies sprites in the current store and derives pivot, size and texture coordinates
 * from the pixel rectangle. These are computed on each call, so binding a texture later changes
 * the coordinates at once.
 */
#include "platform/engine/render/Sprite.h"

#include "platform/engine/core/ObjectStore.h"

namespace engine {

Sprite::Sprite(std::string name, Texture2D* texture, const Rect& rect,
               const Vector2& normalizedPivot, float pixelsPerUnit, const Vector4& border)
    : Object(std::move(name)),
      texture_(texture),
      rect_(rect),
      normalizedPivot_(normalizedPivot),
      pixelsPerUnit_(pixelsPerUnit),
      border_(border),
      sourceId_(GetInstanceID()) {}

Sprite* Sprite::Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                       float pixelsPerUnit, const Vector4& border) {
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  return store->Create<Sprite>(std::string(), texture, rect, pivot, pixelsPerUnit, border);
}

Vector2 Sprite::GetPivot() const {
  // A 64x32 rectangle with normalized pivot (0.5, 0) gives (32, 0).
  return {normalizedPivot_.x * rect_.width, normalizedPivot_.y * rect_.height};
}

Vector2 Sprite::GetSize() const {
  // Guards the division: a scale of zero or less gives a zero size.
  if (pixelsPerUnit_ <= 0.0f) return Vector2::Zero();
  return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_};
}

Vector4 Sprite::GetOuterUV() const {
  const Texture2D* texture = GetTexture();
  if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) {
    return {0.0f, 0.0f, 1.0f, 1.0f};
  }
  const float w = static_cast<float>(texture->GetWidth());
  const float h = static_cast<float>(texture->GetHeight());
  // A 32x32 rectangle at (64, 0) in a 128x64 texture gives (0.5, 0, 0.75, 0.5).
  return {rect_.XMin() / w, rect_.YMin() / h, rect_.XMax() / w, rect_.YMax() / h};
}

Sprite* Sprite::CloneAs(std::string name) const {
  ObjectStore* store = ObjectStore::Current();
  if (!store) return nullptr;
  Sprite* copy = store->Create<Sprite>(std::move(name), texture_.Get(), rect_, normalizedPivot_,
                                       pixelsPerUnit_, border_);
  // The constructor made the copy unpacked and its own source, so both values are carried over. A
  // copy of a copy therefore still names the first sprite.
  copy->packed_ = packed_;
  copy->sourceId_ = sourceId_;
  return copy;
}

}  // namespace engine
