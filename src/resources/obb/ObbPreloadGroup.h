#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

// The assets that the start-up sequence prepares before the expansion files are searched, on
// the entry object. Scene fields: "_preloads" and "_searchDir", lists of asset references.
// It has no behaviour of its own: the start-up sequence reads `_preloads`.
class ObbPreloadGroup : public engine::Behaviour {
  ENGINE_COMPONENT(ObbPreloadGroup)

 public:
  std::vector<engine::Ref<engine::Object>> _preloads;
  std::vector<engine::Ref<engine::Object>> _searchDir;
};

}  // namespace orvessa
