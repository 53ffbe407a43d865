#pragma once

#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of an item or rune model: a refresh loads `subPrefabPath` under its own
// object. Made with its default settings (no template) where a model needs a place for one.
class ItemContainer : public PrefabContainer {
  ENGINE_COMPONENT(ItemContainer)

 public:
  void RefreshChildren() override { LoadSubPrefab(); }
};

}  // namespace orvessa
