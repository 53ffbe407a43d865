#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsBindings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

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
  if (value.GetKind() == lua::Value::Kind::Integer) return KEGUITools::ShortNum(value.AsInteger());
  if (!value.IsNumber()) {
    throw std::invalid_argument(
        std::string("bad argument #1 to 'ShortNum' (number expected, got ") + value.TypeName() +
        ")");
  }
  return KEGUITools::ShortNum(value.AsNumber());
}

// A script number as a single-precision angle: one beyond the float range reads as an
// infinite angle (which FormatAngle refuses) instead of an undefined narrowing.
float AngleOf(double angle) {
  if (std::isfinite(angle) && std::fabs(angle) > std::numeric_limits<float>::max()) {
    return KEGUITools::FormatAngle(angle > 0 ? std::numeric_limits<float>::infinity()
                                             : -std::numeric_limits<float>::infinity());
  }
  return KEGUITools::FormatAngle(static_cast<float>(angle));
}

}  // namespace

// Objects are any engine object (nil reads as missing, with the member's own complaint);
// the label and image of DealTextInfo and the object of GetTextInChild are typed: nil or
// another kind is Lua's argument error.
void BindKEGUIToolsTexts(lua::ClassBinder<>& binder) {
  binder.Static("RemoveRichTextColorTags", &KEGUITools::RemoveRichTextColorTags)
      .StaticField("Pow1", [] { return KEGUITools::Pow1; })
      .StaticField("Pow2", [] { return KEGUITools::Pow2; })
      .StaticField("Pow3", [] { return KEGUITools::Pow3; })
      .StaticField("Pow4", [] { return KEGUITools::Pow4; })
      .StaticField("Pow1_cent", [] { return KEGUITools::Pow1_cent; })
      .StaticField("Pow2_cent", [] { return KEGUITools::Pow2_cent; })
      .StaticField("Pow3_cent", [] { return KEGUITools::Pow3_cent; })
      .StaticField("Pow4_cent", [] { return KEGUITools::Pow4_cent; })
      .Static("SetText", &KEGUITools::SetText)
      .Static("SetText2", &KEGUITools::SetText2)
      .Static("SetTextColor", &KEGUITools::SetTextColor)
      .Static("SetTextColor2", &KEGUITools::SetTextColor2)
      .Static("SetButtonText", &KEGUITools::SetButtonText)
      .Static("GetTextInChild",
              [](Object* object, const std::string& path) {
                return KEGUITools::GetTextInChild(
                    TypedArgument<engine::SceneObject>(object, 1, "GetTextInChild", "SceneObject"),
                    path);
              })
      .Static("SetTextAndWidth", &KEGUITools::SetTextAndWidth)
      .Static("SetTextAndHeight", &KEGUITools::SetTextAndHeight)
      .Static("SetTextWidthAndHeight", &KEGUITools::SetTextWidthAndHeight)
      .Static("SetTextWidthAndHeight2", &KEGUITools::SetTextWidthAndHeight2)
      .Static("SetTextToFitTextBox", &KEGUITools::SetTextToFitTextBox)
      .Static("DealTextInfo",
              [](Object* label, Object* image, const std::string& text) {
                KEGUITools::DealTextInfo(
                    TypedArgument<engine::ui::Text>(label, 1, "DealTextInfo", "Text"),
                    TypedArgument<engine::ui::Image>(image, 2, "DealTextInfo", "Image"), text);
              })
      .Static("AdvanceGetTextWidth", &KEGUITools::AdvanceGetTextWidth)
      .Static("GetMeshTextLen", &KEGUITools::GetMeshTextLen)
      .Static("SetListText", &KEGUITools::SetListText)
      .Static("SetGridText", &KEGUITools::SetGridText)
      .Static("ShortNum", &ShortNumOf)
      .Static("FormatNumText", &KEGUITools::FormatNumText)
      .Static("FormatAngle", &AngleOf)
      .Static("ParseColor", &KEGUITools::ParseColor)
      .Static("SetLanguage", &KEGUITools::SetLanguage)
      .Static("GetLanguage", &KEGUITools::GetLanguage)
      .Static("SetTimerText", &KEGUITools::SetTimerText)
      .Static("SetElementInfo", &KEGUITools::SetElementInfo)
      .Static("AddMarqueeMsg", &KEGUITools::AddMarqueeMsg)
      .Static("ClearMarqueeMsg", &KEGUITools::ClearMarqueeMsg);
}

}  // namespace orvessa
