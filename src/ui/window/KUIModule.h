#pragma once

#include "ui/window/UIModule.h"

namespace orvessa {

// The game's name for the window manager: it adds nothing, and scripts that name it reach the
// same manager (`KUIModule.Instance`) and the same shared events.
class KUIModule : public UIModule {
 public:
  using UIModule::UIModule;
};

}  // namespace orvessa
