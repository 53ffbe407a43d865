#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/event/Event.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Text;

// A drop-down choice: a list of option texts and the index of the chosen one, kept within the
// list (0 while the list is empty). Every change of the index fires the value-changed event
// with the new index; the caption text (when set) shows the chosen option's text (empty
// without options). Scene fields: "options" (an array of texts), "value", "captionText" (a
// reference), "onValueChanged" (template listeners), besides the selectable's.
class Dropdown : public Selectable {
  ENGINE_COMPONENT(Dropdown)

 public:
  const std::vector<std::string>& GetOptions() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions();

  int GetValue() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);

  Text* GetCaptionText() const { return captionText_.Get(); }
  void SetCaptionText(Text* text);
  // Puts the chosen option's text on the caption.
  void RefreshShownValue();

  Event<int>& OnValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(const Event<int>& event) { onValueChanged_ = event; }

  // The open list: Show makes one item per option from the template (an object kept inactive,
  // its copies go under the same parent) through CreateItem, in option order; Hide destroys
  // them through DestroyItem. Showing an open list or hiding a closed one does nothing.
  SceneObject* GetTemplate() const { return template_.Get(); }
  void SetTemplate(SceneObject* itemTemplate) { template_ = itemTemplate; }
  void Show();
  void Hide();
  bool IsExpanded() const { return expanded_; }
  // The items of the open list, in option order.
  const std::vector<Ref<SceneObject>>& GetItems() const { return items_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // An active copy of the template under the template's parent; an extension may act around it.
  virtual SceneObject* CreateItem(SceneObject* itemTemplate);
  // Destroys the item at once.
  virtual void DestroyItem(SceneObject* item);

 private:
  void Set(int value, bool notify);

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Text> captionText_;
  Event<int> onValueChanged_;
  Ref<SceneObject> template_;
  std::vector<Ref<SceneObject>> items_;
  bool expanded_ = false;
};

}  // namespace engine::ui
