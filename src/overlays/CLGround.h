#pragma once

#include <functional>

#include "platform/engine/core/SceneObject.h"

namespace orvessa {

// The ground's touch hooks for the scripts: four events, each raised by its handler and
// skipped while unset. Held through std::shared_ptr (the scripts make it with New). Main thread
// only.
class CLGround {
 public:
  bool isOnClickGound = false;
  bool isDoubleClick = false;

  std::function<void()> lfInit;
  std::function<void()> lfOnClick;
  std::function<void()> lfOnPress;
  std::function<void()> lfOnDrag;

  // Raises lfInit the first time only.
  void init();
  // The touched object is not looked at.
  void onClick(engine::SceneObject* touched);
  // Both press and release raise lfOnPress.
  void onPresss(engine::SceneObject* touched);
  void onRelease(engine::SceneObject* touched);
  void onDrag(engine::SceneObject* touched);

 private:
  bool isFinishInit = false;
};

}  // namespace orvessa
