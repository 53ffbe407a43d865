#pragma once

#include <cstdint>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace orvessa {

class Anim_Widget;

// On a number pop-up and on its "Crit" part: the label showing the number and the group that
// fades it in.
class InfoObj : public engine::Behaviour {
  ENGINE_COMPONENT(InfoObj)

 public:
  engine::Ref<engine::ui::Text> txt;
  engine::Ref<Anim_Widget> anim;

  // The label shows `num` in decimal and the group fades in.
  void SetNum(int32_t num);
};

}  // namespace orvessa
