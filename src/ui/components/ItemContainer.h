#pragma once

#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of an item or rune model: loads `subPrefabPath` when it wakes (with
// initInAwake) or on a refresh (with autoInit, when nothing was placed since the last clear),
// and puts the model at the container's origin. Map monsters make one, with its default
// settings, on their child "RuneNode" to scale the rune shown there.
class ItemContainer : public PrefabContainer {
  ENGINE_COMPONENT(ItemContainer)

 public:
  // Scene fields.
  bool initInAwake = false;
  bool autoInit = true;
  bool useAsync = false;
  bool resetPosition = true;

  ORVESSA_PROPERTY bool UseAsync() const override { return useAsync; }
  void RefreshChildren() override;
  // The grandchild below the container (the model's first child) takes the uniform scale;
  // then the creature root among the container and its ancestors faces the world axes.
  void SetRuneScale(float scale);

 protected:
  void OnWake() override;
  // With resetPosition an interface model gets scale one, no rotation and anchored position
  // zero, any other model local position zero.
  void InitInstance(engine::SceneObject* instance) override;
};

}  // namespace orvessa
