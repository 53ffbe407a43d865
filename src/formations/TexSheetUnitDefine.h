#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "formations/TexSheetAnimItem.h"
#include "formations/TexSheetSpriteTable.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/render/Sprite.h"

namespace orvessa {

// The frames of one sprite-sheet unit, as the designers set them on the unit's template (on
// child 0 of the animated object, the child that draws the shadow): one flat array of body
// frames, block after block (one block per orientation, each block holding every kind's
// frames), an optional shadow array in the same layout, and the frame range of each kind
// inside a block. Once the engine has read the component's fields it builds the body and
// shadow sprite tables from them; every loaded copy builds its own.
//
// Template fields: "numOrientation", "spritesNomal", "spritesShdow", "animationDefine" (a
// list of [first, last] per kind), "simpleShadow", "simpleShadowSprite".
class TexSheetUnitDefine : public engine::Behaviour {
  ENGINE_COMPONENT(TexSheetUnitDefine)

 public:
  TexSheetUnitDefine();

  // Orientation blocks in the sprite arrays; 1 to 5.
  int32_t numOrientation = 5;
  // The orientation of block j, and the mirrored orientation that shares its kind map
  // (EnumTexOrientation::NUM, 8, for none).
  static constexpr std::array<int32_t, 5> arrayOrientation{0, 45, 90, 135, 180};
  static constexpr std::array<int32_t, 5> arrayMapping{8, 315, 270, 225, 8};
  std::vector<engine::Ref<engine::Sprite>> spritesNomal;
  std::vector<engine::Ref<engine::Sprite>> spritesShdow;
  // For kind k (the index), its first (x) and last (y) frame inside a block, both included;
  // absent until the template sets it.
  std::optional<std::vector<engine::Vector2Int>> animationDefine;
  // The built body and shadow tables.
  std::shared_ptr<TexSheetAnimItem> sheetAnimNoraml;
  std::shared_ptr<TexSheetAnimItem> sheetAnimShadow;
  // Stored with the definition for the designers; the code does not read it.
  bool simpleShadow = false;
  engine::Ref<engine::Sprite> simpleShadowSprite;

  engine::Sprite* GetSimpleShadowSprite() const { return simpleShadowSprite.Get(); }

 protected:
  void OnBeforeStore() override;
  void OnAfterLoad() override;

 private:
  // Designer tools, reached as messages by name: build the tables and say so, and log what
  // the tables hold.
  void Convert2Dict();
  void PrintTexSheetInfo() const;

  // Builds both tables from the fields; false, after one log line, when the fields do not
  // describe a sheet (the tables are then left as they were).
  bool BuildTables();
};

}  // namespace orvessa
