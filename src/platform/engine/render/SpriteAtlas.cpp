/*
 * Keeps its sprites by weak handle, skipping destroyed ones wherever the list is read, and hands
 * out copies. Those copies keep their source id, which is how CanBindTo recognises them. Teardown
 * destroys only the sprites added as owned.
 */
#include "platform/engine/render/SpriteAtlas.h"

#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/ObjectStore.h"

namespace engine {

SpriteAtlas::SpriteAtlas(std::string name, std::string tag)
    : Object(std::move(name)), tag_(std::move(tag)) {}

int SpriteAtlas::SpriteCount() const {
  int count = 0;
  for (const Ref<Sprite>& sprite : sprites_) count += sprite ? 1 : 0;
  return count;
}

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  const Sprite* match = nullptr;
  for (const Ref<Sprite>& sprite : sprites_) {
    if (sprite && sprite->GetName() == name) {
      match = sprite.Get();
      break;
    }
  }
  // The second pass runs only after no exact match was found. With "Icon" and "icon" in that
  // order, "icon" gives the second and "ICON" the first.
  if (!match) {
    const std::string lower = ascii::ToLower(name);
    for (const Ref<Sprite>& sprite : sprites_) {
      if (sprite && ascii::ToLower(sprite->GetName()) == lower) {
        match = sprite.Get();
        break;
      }
    }
  }
  return match ? match->CloneAs(match->GetName() + "(Clone)") : nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
  std::vector<Sprite*> copies;
  for (const Ref<Sprite>& sprite : sprites_) {
    // Each call makes new copies. Without a current store CloneAs gives null, so the list then
    // holds a null for each live sprite.
    if (sprite) copies.push_back(sprite->CloneAs(sprite->GetName() + "(Clone)"));
  }
  return copies;
}

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  if (!sprite) return false;
  for (const Ref<Sprite>& own : sprites_) {
    if (own && own->GetSourceId() == sprite->GetSourceId()) return true;
  }
  return false;
}

void SpriteAtlas::AddSprite(Sprite* sprite, bool owned) {
  if (!sprite) return;
  sprite->SetPacked(true);
  sprites_.emplace_back(sprite);
  if (owned) owned_.emplace_back(sprite);
}

void SpriteAtlas::OnTeardown() {
  for (const Ref<Sprite>& sprite : owned_) {
    // An owned sprite may already have been destroyed elsewhere, hence the check on its handle.
    if (sprite) DestroyImmediate(sprite.Get());
  }
  owned_.clear();
}

}  // namespace engine
