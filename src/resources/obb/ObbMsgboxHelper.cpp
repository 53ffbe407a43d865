/*
 * Works the message box through parts that the constructor looks up once and keeps. Both Show
 * forms fill the labels, switch between the plain message and the titled layout, and turn the root
 * on last; Hide and the OK button turn the root off again. AddClick is separate from any one box
 * and decides which click event of a button receives an action.
 */
#include "resources/obb/ObbMsgboxHelper.h"

#include <utility>

#include "platform/engine/app/Debug.h"
#include "platform/engine/core/SceneObject.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/window/DelayClickButton.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {
namespace {

// A part that was not bound is skipped, so callers need no check of their own.
template <class T>
void SetShown(const engine::Ref<T>& part, bool shown) {
  if (part) part->GetSceneObject()->SetActive(shown);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

ObbMsgboxHelper::ObbMsgboxHelper(engine::Transform* boxRoot) : root(boxRoot) {
  if (!root) return;
  const UILuaOutlet* outlet = root->GetSceneObject()->GetComponent<UILuaOutlet>();
  if (!outlet) {
    engine::Debug::LogWarning("ObbMsgboxHelper: the message box " +
                              root->GetSceneObject()->GetName() + " has no UILuaOutlet");
    // The parts stay none but the root is kept, so Show still turns the box on, without setting
    // any text.
    return;
  }
  textContent = outlet->GetBindComponent<engine::ui::Text>("textContent");
  textTitle = outlet->GetBindComponent<engine::ui::Text>("textTitle");
  textMsg = outlet->GetBindComponent<engine::ui::Text>("textMsg");
  btnOk = outlet->GetBindComponent<engine::ui::Button>("btnOk");
  btnYes = outlet->GetBindComponent<engine::ui::Button>("btnYes");
  btnNo = outlet->GetBindComponent<engine::ui::Button>("btnNo");

  // The action holds the root, not this helper, which may be gone when the button is pressed.
  AddClick(btnOk.Get(), [box = root] {
    if (box) box->GetSceneObject()->SetActive(false);
  });
  // The root's own visibility is not touched here; the owner calls Hide after building the box.
  SetShown(textTitle, false);
  SetShown(btnYes, false);
  SetShown(btnNo, false);
  SetShown(btnOk, true);
}

// A further call for the same button differs by its kind: on a companion the new action replaces
// the earlier one, on a plain button both run. For btnOk this means that an action added later
// takes the place of hiding the box in the first case and joins it in the second.
void ObbMsgboxHelper::AddClick(engine::ui::Button* button, Action action) {
  if (!button || !action) return;
  // A companion that turns presses into clicks (delayed first, else no-double-click) fires the
  // click the box answers: its event is emptied and takes the action; else the button's own.
  engine::SceneObject* object = button->GetSceneObject();
  if (auto* delayed = object->GetComponent<DelayClickButton>()) {
    delayed->onClick.RemoveAllListeners();
    delayed->onClick.AddListener(std::move(action));
    return;
  }
  if (auto* single = object->GetComponent<NoContinueClickButton>()) {
    single->onClick.RemoveAllListeners();
    single->onClick.AddListener(std::move(action));
    return;
  }
  button->OnClick().AddListener(std::move(action));
}

void ObbMsgboxHelper::Show(const std::string& message) {
  if (!root) {
    engine::Debug::LogWarning("ObbMsgboxHelper: no message box to show: " + message);
    return;
  }
  // The text is set before the root is shown, so the box does not come up with the previous
  // message.
  SetText(textMsg, message);
  SetShown(textMsg, true);
  SetShown(textTitle, false);
  SetShown(root, true);
}

void ObbMsgboxHelper::Show(const std::string& title, const std::string& content) {
  if (!root) {
    engine::Debug::LogWarning("ObbMsgboxHelper: no message box to show: " + title + ": " + content);
    return;
  }
  SetText(textTitle, title);
  SetText(textContent, content);
  SetShown(textMsg, false);
  SetShown(textTitle, true);
  SetShown(root, true);
}

void ObbMsgboxHelper::Hide() {
  SetShown(root, false);
}

}  // namespace orvessa
