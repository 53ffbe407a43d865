#pragma once

#include <string>

#include "core/Internal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace orvessa {

class WindowInteractHelper;

// On the root of a window whose object carries the window's name: the window's own buttons
// close or destroy it through whichever road the running environment offers.
class KEWinHandler : public engine::Behaviour {
  ENGINE_COMPONENT(KEWinHandler)

 public:
  enum class RunEnv : int32_t {
    // No game entry object: the window runs in a bare interface scene.
    InUIScene = 1,
    // No script window manager.
    NoLua = 2,
    // The scripts' window manager ("UIManager") and the window stack are present.
    InGame = 3,
  };

  // The window stack of the game entry object, looked up again once the cached one is gone.
  ORVESSA_PROPERTY static WindowInteractHelper* WindowHelper();

  // InUIScene: hides this object; NoLua: the window stack closes or destroys the window by
  // name; InGame: the scripts' UIManager.Close(name, false).
  void CloseInMgr();
  // As CloseInMgr, but InUIScene destroys this object and InGame passes true.
  void DestroyInMgr();
  // The scripts' close of any window: UIManager.Close(UIManager, name, destroy); nothing
  // without a "UIManager" table, an error line when it has no "Close".
  static void CloseUI(const std::string& windowName, bool destroy);
  // CloseUI for this window, named after this object.
  void CloseByLua(bool destroy);
  static RunEnv GetRunEnv();

 private:
  void CloseOrDestroyInStack();

  static inline engine::Ref<WindowInteractHelper> windowHelper_;
};

}  // namespace orvessa
