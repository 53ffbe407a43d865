#pragma once

#include <cstdint>

#include "platform/engine/math/Vector3.h"
#include "ui/components/PrefabContainer.h"

namespace orvessa {

// The container of an effect: loads `subPrefabPath` when it wakes (with initInAwake; its
// renderers are then drawn `sortingOrder` later) or on a refresh (with autoInit, when nothing
// was placed since the last clear), clearing first, and places the effect at initLocalPos,
// optionally at initLocalScale and in the container's layer.
class EffectContainer : public PrefabContainer {
  ENGINE_COMPONENT(EffectContainer)

 public:
  // Scene fields.
  bool initInAwake = false;
  bool autoInit = true;
  bool useAsync = false;
  bool resetPosition = true;
  bool syncLayer = false;
  int32_t sortingOrder = 0;
  engine::Vector3 initLocalPos;
  bool resetScale = false;
  engine::Vector3 initLocalScale = engine::Vector3::One();

  ORVESSA_PROPERTY bool UseAsync() const override { return useAsync; }
  ORVESSA_PROPERTY bool NeedResetInitPos() const override { return resetPosition; }
  void RefreshChildren() override;

 protected:
  void OnWake() override;
  void InitInstance(engine::SceneObject* instance) override;

 private:
  // The finished callback set on wake: with sortingOrder above 0 every active renderer of the
  // new effect is drawn that much later.
  void RaiseSortingOrder(engine::SceneObject* instance) const;
};

}  // namespace orvessa
