/*
 * Stores an element's six layout sizes and its ignore flag, and registers them as scene fields.
 * The sizes are registered through their setters, so values from a scene and values set by code
 * pass the same check in Accepts.
 */
#include "platform/ui/LayoutElement.h"

#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/app/Debug.h"
#include "platform/engine/serial/FieldBinding.h"

namespace engine::ui {

const TypeInfo& LayoutElement::StaticType() {
  static const TypeInfo type = [] {
    TypeInfo info("LayoutElement", &Behaviour::StaticType(),
                  [] { return std::make_unique<LayoutElement>(); });
    // Bound straight to its member, since a flag has no value to refuse.
    info.AddField(MakeField("ignoreLayout", &LayoutElement::ignoreLayout_))
        .AddField(
            MakeProperty("minWidth", &LayoutElement::GetMinWidth, &LayoutElement::SetMinWidth))
        .AddField(
            MakeProperty("minHeight", &LayoutElement::GetMinHeight, &LayoutElement::SetMinHeight))
        .AddField(MakeProperty("preferredWidth", &LayoutElement::GetPreferredWidth,
                               &LayoutElement::SetPreferredWidth))
        .AddField(MakeProperty("preferredHeight", &LayoutElement::GetPreferredHeight,
                               &LayoutElement::SetPreferredHeight))
        .AddField(MakeProperty("flexibleWidth", &LayoutElement::GetFlexibleWidth,
                               &LayoutElement::SetFlexibleWidth))
        .AddField(MakeProperty("flexibleHeight", &LayoutElement::GetFlexibleHeight,
                               &LayoutElement::SetFlexibleHeight));
    return info;
  }();
  return type;
}

// Refuses only NaN; negative numbers pass, as they mean "not set", and so does infinity. NaN must
// stay out because every ordered comparison with it is false: a test for a value below 0 would
// take it for a size that is set.
bool LayoutElement::Accepts(float value, const char* what) const {
  if (!std::isnan(value)) return true;
  Debug::LogWarning(std::string("LayoutElement: the ") + what + " must be a number (on '" +
                    GetName() + "')");
  return false;
}

// A refused value leaves the earlier one in place; the five setters below work the same way.
void LayoutElement::SetMinWidth(float value) {
  if (Accepts(value, "minimum width")) minWidth_ = value;
}

void LayoutElement::SetMinHeight(float value) {
  if (Accepts(value, "minimum height")) minHeight_ = value;
}

void LayoutElement::SetPreferredWidth(float value) {
  if (Accepts(value, "preferred width")) preferredWidth_ = value;
}

void LayoutElement::SetPreferredHeight(float value) {
  if (Accepts(value, "preferred height")) preferredHeight_ = value;
}

void LayoutElement::SetFlexibleWidth(float value) {
  if (Accepts(value, "flexible width")) flexibleWidth_ = value;
}

void LayoutElement::SetFlexibleHeight(float value) {
  if (Accepts(value, "flexible height")) flexibleHeight_ = value;
}

}  // namespace engine::ui
