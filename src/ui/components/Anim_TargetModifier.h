#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "ui/components/Anim_Widget.h"

namespace orvessa {

// Retargets a tween group in one call: every fade member of `widget` gets `target`.
class Anim_TargetModifier : public engine::Behaviour {
  ENGINE_COMPONENT(Anim_TargetModifier)

 public:
  engine::Ref<engine::Transform> target;
  // At start, when none is set, the group on the same object.
  engine::Ref<Anim_Widget> widget;

  // ChanageTarget of `widget` with `target`; without a group, a warning line and nothing else.
  void Change();

 protected:
  void OnStart() override;
};

}  // namespace orvessa
