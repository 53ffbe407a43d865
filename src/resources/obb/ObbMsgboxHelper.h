#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace orvessa {

// The message box of the expansion-file step over its root object. The parts are found by
// name through the root's UILuaOutlet: "textContent", "textTitle", "textMsg" (text labels),
// "btnOk", "btnYes", "btnNo" (buttons); a part that is not listed stays none and is left
// alone. A label or button is shown or hidden through its scene object. Main thread only.
class ObbMsgboxHelper {
 public:
  using Action = std::function<void()>;

  // Binds the parts; the OK button then hides the root; the title and the Yes and No buttons
  // are hidden, the OK button shown. A root without a UILuaOutlet is a warning and binds none.
  explicit ObbMsgboxHelper(engine::Transform* root);

  // Adds `action` to the button's click event; when the button carries a DelayClickButton or,
  // failing that, a NoContinueClickButton, that component's click event is emptied first and
  // takes the action instead. Nothing for a none button or action.
  static void AddClick(engine::ui::Button* button, Action action);

  // The message label shows `message`; the title is hidden and the root shown. Without a root
  // the message goes to a warning line instead.
  void Show(const std::string& message);
  // The title and the content show their texts; the message label is hidden, the title and
  // the root shown.
  void Show(const std::string& title, const std::string& content);
  void Hide();

  engine::Ref<engine::Transform> root;
  engine::Ref<engine::ui::Text> textContent;
  engine::Ref<engine::ui::Text> textTitle;
  engine::Ref<engine::ui::Text> textMsg;
  engine::Ref<engine::ui::Button> btnNo;
  engine::Ref<engine::ui::Button> btnOk;
  engine::Ref<engine::ui::Button> btnYes;
};

}  // namespace orvessa
