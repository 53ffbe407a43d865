#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"

namespace orvessa {

// Colours the renderer of its object through a shader colour property (`colorFieldName`, set
// on the template). Renderers that share a material and want the same colour share one
// property block, so equal units keep batching and no block is made for a colour already seen.
// An empty property name colours nothing: there is no property to write.
class ColorReplaceHelper : public engine::Behaviour {
  ENGINE_COMPONENT(ColorReplaceHelper)

 public:
  // The colour under `colorFieldName` in the renderer's property block; black when the object
  // has no renderer.
  engine::Color GetColor() const;
  // Gives the renderer the shared block for (its shared material's name, this property, the
  // exact colour), made the first time from the renderer's current block with the colour set.
  // Nothing without a renderer or with an empty property name.
  void SetColor(engine::Color newColor);

  std::string colorFieldName;
};

}  // namespace orvessa
