#pragma once

#include "platform/ui/Shadow.h"

namespace engine::ui {

// An outline around the graphic on the same object: a shadow drawn at its offset in every
// diagonal direction, with the shadow's colour, reach (x, y in canvas units) and alpha rule.
// Headless nothing is drawn. Scene fields: those of Shadow.
class Outline : public Shadow {
  ENGINE_COMPONENT(Outline)
};

}  // namespace engine::ui
