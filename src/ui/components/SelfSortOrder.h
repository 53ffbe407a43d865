#pragma once

#include <cstdint>
#include <vector>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/render/Renderer.h"

namespace orvessa {

// Sets the sorting orders of renderers, at start and on Refresh: each entry's target gets its
// `order`, or, for an offset entry, the source renderer's order plus `order`.
class SelfSortOrder : public engine::Behaviour {
  ENGINE_COMPONENT(SelfSortOrder)

 public:
  struct ORVESSA_SCRIPT_TABLE ReorderDefine {
    engine::Ref<engine::Renderer> target;
    int32_t order = 0;
    // True: `order` is added to the source renderer's order.
    bool isOffset = false;
  };

  std::vector<ReorderDefine> targets;
  engine::Ref<engine::Renderer> source;

  // Applies the orders again. Entries without a target are passed over; an offset entry
  // without a source is skipped with the warning "Missing source render in
  // SelfSortOrder.Refresh!".
  void Refresh();

 protected:
  void OnStart() override;
};

}  // namespace orvessa
