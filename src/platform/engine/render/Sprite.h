#pragma once

#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

// A rectangle of a texture drawn as a picture. The pivot is kept normalized (0..1 across the
// rectangle) and read in pixels as well; the border (left, bottom, right, top, in pixels)
// marks the nine-slice edges.
class Sprite : public Object {
 public:
  Sprite(std::string name, Texture2D* texture, const Rect& rect, const Vector2& normalizedPivot,
         float pixelsPerUnit = 100.0f, const Vector4& border = Vector4());

  // A sprite in the current store; `pivot` is normalized. nullptr without a store.
  static Sprite* Create(Texture2D* texture, const Rect& rect, const Vector2& pivot,
                        float pixelsPerUnit = 100.0f, const Vector4& border = Vector4());

  // None when the sprite has no texture or its texture was destroyed.
  Texture2D* GetTexture() const { return texture_.Get(); }
  // Binds the texture of a sprite made before its texture had loaded (none unbinds it).
  void SetTexture(Texture2D* texture) { texture_ = Ref<Texture2D>(texture); }
  const Rect& GetRect() const { return rect_; }
  // The pivot in pixels from the rectangle's bottom-left corner.
  Vector2 GetPivot() const;
  const Vector2& GetNormalizedPivot() const { return normalizedPivot_; }
  float GetPixelsPerUnit() const { return pixelsPerUnit_; }
  const Vector4& GetBorder() const { return border_; }
  // Size in world units: the rectangle divided by pixels per unit.
  Vector2 GetSize() const;
  // The rectangle in texture coordinates (xMin, yMin, xMax, yMax); (0, 0, 1, 1) without a
  // texture.
  Vector4 GetOuterUV() const;

  // True for sprites that live in an atlas.
  bool IsPacked() const { return packed_; }
  void SetPacked(bool packed) { packed_ = packed; }

  // A copy in the current store under a new name; it counts as the same sprite for atlases.
  Sprite* CloneAs(std::string name) const;
  // The instance id of the sprite this one was copied from (its own id when not a copy).
  int32_t GetSourceId() const { return sourceId_; }

  const char* TypeName() const override { return "Sprite"; }

 private:
  Ref<Texture2D> texture_;
  Rect rect_;
  Vector2 normalizedPivot_;
  float pixelsPerUnit_;
  Vector4 border_;
  bool packed_ = false;
  int32_t sourceId_;
};

}  // namespace engine
