#pragma once

#include <map>
#include <memory>
#include <vector>

#include "formations/TexSheetAnimBehaviour.h"
#include "formations/TexSheetSpriteTable.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/render/Texture2D.h"
#include "support/PlayerFixture.h"

namespace sheet_testing {

// Where a sprite sits in the sheet it was made for.
struct Frame {
  int orientation = -1;
  int kind = -1;
  int index = -1;
  bool shadow = false;
  bool operator==(const Frame&) const = default;
};

// A sprite table made of sprites that know their place: every orientation of `orientations`
// holds every kind of `framesPerKind` (kind -> frame count), each frame its own sprite.
struct Sheet {
  std::shared_ptr<orvessa::TexSheetSpriteTable> table;
  std::map<const engine::Sprite*, Frame> where;
};

// A sprite-sheet unit as the templates make it: the animator and its body renderer on the
// root, the shadow renderer on child 0 and a hidden number label on child 1. Frames are
// 0.02 s; the generator is seeded and the march settings are the defaults, except that the
// random delay is off unless a test turns it on; every setting is restored afterwards.
class SheetUnitAnimFixture : public testing_support::PlayerFixture {
 protected:
  SheetUnitAnimFixture();
  ~SheetUnitAnimFixture() override;

  Sheet MakeSheet(const std::map<int, int>& framesPerKind,
                  const std::vector<int>& orientations = {0, 45, 90, 135, 180}, bool shadow = false,
                  engine::Texture2D* texture = nullptr);
  // Installs a body sheet and its shadow sheet of the same layout (kind Idle first).
  void Install(const std::map<int, int>& framesPerKind,
               const std::vector<int>& orientations = {0, 45, 90, 135, 180});
  // Clears the animator, installs new sheets and enables it again, as an owner reusing a unit
  // does.
  void Reinstall(const std::map<int, int>& framesPerKind,
                 const std::vector<int>& orientations = {0, 45, 90, 135, 180});
  // The place of the sprite a renderer shows; an empty Frame for none or an unknown sprite.
  Frame Shown(const engine::SpriteRenderer* renderer) const;
  Frame Body() const { return Shown(body_); }
  Frame ShadowShown() const { return Shown(shadow_); }
  // Steps frames until the body shows another sprite; how many it took (-1 past `limit`).
  int FramesUntilBodyChanges(int limit = 200);

  engine::SceneObject* unit_ = nullptr;
  engine::SpriteRenderer* body_ = nullptr;
  engine::SpriteRenderer* shadow_ = nullptr;
  engine::TextMesh* label_ = nullptr;
  orvessa::TexSheetAnimBehaviour* animator_ = nullptr;
  Sheet bodySheet_;
  Sheet shadowSheet_;

 private:
  engine::Texture2D* texture_ = nullptr;
  std::map<const engine::Sprite*, Frame> known_;
};

}  // namespace sheet_testing
