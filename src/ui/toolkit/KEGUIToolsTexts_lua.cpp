#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/toolkit/KEGUIToolsTexts.h"
#include "ui/toolkit/UiToolkit.h"

namespace orvessa {

namespace {

using engine::Object;

// A live object of kind T for a typed argument; nil or another kind is Lua's argument error.
template <class T>
T& TypedArgument(Object* value, int position, const char* function, const char* kind) {
  if (auto* typed = dynamic_cast<T*>(value); typed && typed->IsAlive()) return *typed;
  throw std::invalid_argument("bad argument #" + std::to_string(position) + " to '" + function +
                              "' (" + kind + " expected, got " +
                              (value && value->IsAlive() ? value->TypeName() : "nil") + ")");
}

// ShortNum of an integer as it is, of a float floored first.
std::string ShortNumOf(const lua::Value& value) {
  if (value.GetKind() == lua::Value::Kind::Integer)
    return KEGUIToolsTexts::ShortNum(value.AsInteger());
  if (!value.IsNumber()) {
    throw std::invalid_argument(
        std::string("bad argument #1 to 'ShortNum' (number expected, got ") + value.TypeName() +
        ")");
  }
  return KEGUIToolsTexts::ShortNum(value.AsNumber());
}

// A script number as a single-precision angle: one beyond the float range reads as an
// infinite angle (which FormatAngle refuses) instead of an undefined narrowing.
float AngleOf(double angle) {
  if (std::isfinite(angle) && std::fabs(angle) > std::numeric_limits<float>::max()) {
    return KEGUIToolsTexts::FormatAngle(angle > 0 ? std::numeric_limits<float>::infinity()
                                                  : -std::numeric_limits<float>::infinity());
  }
  return KEGUIToolsTexts::FormatAngle(static_cast<float>(angle));
}

}  // namespace

// Objects are any engine object (nil reads as missing, with the member's own complaint);
// the label and image of DealTextInfo and the object of GetTextInChild are typed: nil or
// another kind is Lua's argument error.
void BindKEGUIToolsTexts(lua::ClassBinder<>& binder) {
  binder.Static("RemoveRichTextColorTags", &KEGUIToolsTexts::RemoveRichTextColorTags)
      .StaticField("Pow1", [] { return KEGUIToolsTexts::Pow1; })
      .StaticField("Pow2", [] { return KEGUIToolsTexts::Pow2; })
      .StaticField("Pow3", [] { return KEGUIToolsTexts::Pow3; })
      .StaticField("Pow4", [] { return KEGUIToolsTexts::Pow4; })
      .StaticField("Pow1_cent", [] { return KEGUIToolsTexts::Pow1_cent; })
      .StaticField("Pow2_cent", [] { return KEGUIToolsTexts::Pow2_cent; })
      .StaticField("Pow3_cent", [] { return KEGUIToolsTexts::Pow3_cent; })
      .StaticField("Pow4_cent", [] { return KEGUIToolsTexts::Pow4_cent; })
      .Static("SetText", &KEGUIToolsTexts::SetText)
      .Static("SetText2", &KEGUIToolsTexts::SetText2)
      .Static("SetTextColor", &KEGUIToolsTexts::SetTextColor)
      .Static("SetTextColor2", &KEGUIToolsTexts::SetTextColor2)
      .Static("SetButtonText", &KEGUIToolsTexts::SetButtonText)
      .Static("GetTextInChild",
              [](Object* object, const std::string& path) {
                return KEGUIToolsTexts::GetTextInChild(
                    TypedArgument<engine::SceneObject>(object, 1, "GetTextInChild", "SceneObject"),
                    path);
              })
      .Static("SetTextAndWidth", &KEGUIToolsTexts::SetTextAndWidth)
      .Static("SetTextAndHeight", &KEGUIToolsTexts::SetTextAndHeight)
      .Static("SetTextWidthAndHeight", &KEGUIToolsTexts::SetTextWidthAndHeight)
      .Static("SetTextWidthAndHeight2", &KEGUIToolsTexts::SetTextWidthAndHeight2)
      .Static("SetTextToFitTextBox", &KEGUIToolsTexts::SetTextToFitTextBox)
      .Static("DealTextInfo",
              [](Object* label, Object* image, const std::string& text) {
                KEGUIToolsTexts::DealTextInfo(
                    TypedArgument<engine::ui::Text>(label, 1, "DealTextInfo", "Text"),
                    TypedArgument<engine::ui::Image>(image, 2, "DealTextInfo", "Image"), text);
              })
      .Static("AdvanceGetTextWidth", &KEGUIToolsTexts::AdvanceGetTextWidth)
      .Static("GetMeshTextLen", &KEGUIToolsTexts::GetMeshTextLen)
      .Static("SetListText", &KEGUIToolsTexts::SetListText)
      .Static("SetGridText", &KEGUIToolsTexts::SetGridText)
      .Static("ShortNum", &ShortNumOf)
      .Static("FormatNumText", &KEGUIToolsTexts::FormatNumText)
      .Static("FormatAngle", &AngleOf)
      .Static("ParseColor", &KEGUIToolsTexts::ParseColor)
      .Static("SetLanguage", &KEGUIToolsTexts::SetLanguage)
      .Static("GetLanguage", &KEGUIToolsTexts::GetLanguage)
      .Static("SetTimerText", &KEGUIToolsTexts::SetTimerText)
      .Static("SetElementInfo", &KEGUIToolsTexts::SetElementInfo)
      .Static("AddMarqueeMsg", &KEGUIToolsTexts::AddMarqueeMsg)
      .Static("ClearMarqueeMsg", &KEGUIToolsTexts::ClearMarqueeMsg);
}

}  // namespace orvessa
