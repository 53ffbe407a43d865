#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resources/loaders/LoaderResult.h"

namespace orvessa {

// The record of one skill sprite sheet: its frames, who holds it and when it was last loaded
// or brought back from the deserted list. The frame list is shared with every holder, never
// copied.
class SkillFrameAnimItem {
 public:
  using Sprites = LoaderResult::SharedSprites;

  explicit SkillFrameAnimItem(int64_t id)
      : skillID(id), sprites(std::make_shared<std::vector<engine::Ref<engine::Sprite>>>()) {}

  // Always empty: sheets are known by their skill id.
  std::string name;
  // Real time since start-up, in seconds, of the last load or revival.
  float recordTime = 0.0f;
  int32_t referenceCount = 0;
  int64_t skillID = 0;
  // The frames in the order the bundle lists them; an empty list until a sheet is loaded.
  Sprites sprites;
};

}  // namespace orvessa
