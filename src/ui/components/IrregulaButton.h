#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine::ui {
class Image;
}

namespace orvessa {

// Makes the transparent pixels of its object's image let touches through: at start the image's
// alpha hit-test threshold becomes 0.5.
class IrregulaButton : public engine::Behaviour {
  ENGINE_COMPONENT(IrregulaButton)

 public:
  // The image of the object, taken at start (none without one).
  engine::Ref<engine::ui::Image> image;

 protected:
  void OnStart() override;
};

}  // namespace orvessa
