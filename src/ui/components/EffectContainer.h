#pragma once

#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of an effect template: a refresh loads `subPrefabPath` under its own object.
class EffectContainer : public PrefabContainer {
  ENGINE_COMPONENT(EffectContainer)

 public:
  void RefreshChildren() override { LoadSubPrefab(); }
};

}  // namespace orvessa
