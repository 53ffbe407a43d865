#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/Canvas.h"
#include "ui/layers/UISortOrderHelper.h"
#include "ui/window/UIController.h"
#include "ui/window/UIWindowAsset.h"

namespace orvessa {

// One entry of the window stack, made from the window's controller when it is pushed.
struct ORVESSA_INTERNAL WindowEntity {
  std::string winName;
  engine::Ref<UIWindowAsset> win;
  engine::Ref<UIController> ctrl;
  engine::Ref<engine::ui::Canvas> canvas;
  // The first sort-order helper under the window, found when it is pushed.
  engine::Ref<UISortOrderHelper> sortOrderHelper;
  // Index into the stack's interface camera group.
  int cameraIdx = 0;
  // The model layer the window's models lie on; -1 for none.
  int modelLayer = -1;
  // Hidden under a full-screen window above it.
  bool freezon = false;

  // Stores the layer only for a window that shows models.
  void UpdateModelLayer(int newLayer) {
    if (win && win->HasModel()) modelLayer = newLayer;
  }
};

}  // namespace orvessa
