#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// A set of packed sprites under a tag. Sprites are handed out as copies named
// "<name>(Clone)", as the engine does, so callers own what they get.
class SpriteAtlas : public Object {
 public:
  SpriteAtlas(std::string name, std::string tag);

  const std::string& GetTag() const { return tag_; }
  // Live sprites only: a destroyed sprite no longer counts.
  int SpriteCount() const;

  // A copy of the sprite of that name (exact name first, then ignoring case); nullptr when
  // the atlas has none.
  Sprite* GetSprite(const std::string& name) const;
  // Copies of every sprite, in atlas order.
  std::vector<Sprite*> GetSprites() const;
  // True when the sprite, or the sprite it was copied from, is one of this atlas's sprites.
  bool CanBindTo(const Sprite* sprite) const;

  // Adds a sprite and marks it packed. An owned sprite (defined inside the atlas asset) is
  // destroyed with the atlas.
  void AddSprite(Sprite* sprite, bool owned);

  const char* TypeName() const override { return "SpriteAtlas"; }

 protected:
  void OnTeardown() override;

 private:
  std::string tag_;
  std::vector<Ref<Sprite>> sprites_;
  std::vector<Ref<Sprite>> owned_;
};

}  // namespace engine
