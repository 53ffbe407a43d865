/*
 * Keeps a chosen index valid for a list of option texts and mirrors the choice on a caption. Index
 * changes go through Set, which clamps, stores, refreshes the caption and then optionally fires
 * the event. Show and Hide separately build and destroy the item objects, with the expanded flag
 * guarding against doing either twice.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/serial/FieldBinding.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/Text.h"

namespace engine::ui {

const TypeInfo& Dropdown::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("Dropdown", &Selectable::StaticType(),
                  [] { return std::make_unique<Dropdown>(); });
    info.AddField(MakeField("options", &Dropdown::options_))
        .AddField(MakeProperty("value", &Dropdown::GetValue, &Dropdown::SetValueWithoutNotify))
        .AddField(MakeField("captionText", &Dropdown::captionText_))
        .AddField(MakeField("onValueChanged", &Dropdown::onValueChanged_))
        .AddField(MakeField("template", &Dropdown::template_));
    return info;
  }();
  return type;
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Set(value_, true);
  // Set skips the caption when the index is unchanged, yet the text at that index may be new.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  // Growing the list cannot put the index out of range, so no clamping is needed.
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  Set(0, true);
  RefreshShownValue();
}

void Dropdown::SetValue(int value) {
  Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
  Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
  const int last = std::max(static_cast<int>(options_.size()) - 1, 0);
  // With three options, 7 becomes 2 and -1 becomes 0; an empty list gives 0.
  const int kept = std::clamp(value, 0, last);
  if (kept == value_) return;
  value_ = kept;
  RefreshShownValue();
  // Fired last, so listeners already see the new index and caption.
  if (notify) onValueChanged_.Invoke(value_);
}

void Dropdown::SetCaptionText(Text* text) {
  captionText_ = text;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText_.Get();
  if (!caption) return;
  const auto index = static_cast<size_t>(value_);
  // An empty list leaves index 0 past the end, which blanks the caption.
  caption->SetText(index < options_.size() ? options_[index] : std::string());
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  // Clamps the index again without telling listeners, since enabling is not a choice.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  SceneObject* itemTemplate = template_.Get();
  if (expanded_ || !itemTemplate) return;
  expanded_ = true;
  itemTemplate->SetActive(false);
  for (size_t i = 0; i < options_.size(); ++i) {
    if (SceneObject* item = CreateItem(itemTemplate)) items_.emplace_back(item);
  }
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  std::vector<Ref<SceneObject>> items;
  // The member list is emptied before anything is destroyed, so code run by DestroyItem finds the
  // dropdown already closed.
  items.swap(items_);
  for (const Ref<SceneObject>& item : items) {
    // An item destroyed elsewhere meanwhile reads as none and is skipped.
    if (item) DestroyItem(item.Get());
  }
}

SceneObject* Dropdown::CreateItem(SceneObject* itemTemplate) {
  SceneObject* item = Instantiate(itemTemplate, itemTemplate->GetTransform()->GetParent(), false);
  // The template was switched off in Show, so its copy needs switching on.
  if (item) item->SetActive(true);
  return item;
}

void Dropdown::DestroyItem(SceneObject* item) {
  DestroyImmediate(item);
}

}  // namespace engine::ui
