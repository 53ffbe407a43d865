#pragma once

#include <cstdint>
#include <string>

#include "core/Internal.h"
#include "platform/engine/math/Color.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaTable.h"

namespace engine {
class Object;
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace orvessa {

// The static toolkit's texts family: labels, text boxes, number and angle formatting, the language,
// tickers and rich-text tags. Its members are statics of the scripts' "KEGUITools" table, bound in
// KEGUIToolsTexts_lua.cpp. Main thread only.
class ORVESSA_SCRIPT_CLASS("KEGUITools") KEGUIToolsTexts {
 public:
  KEGUIToolsTexts() = delete;

  // --- texts and formatting ---
  // Complaints go to the scripts' log (LuaLog) unless a member says otherwise; a missing
  // target ends the call without effect.

  // Bounds and divisors of ShortNum.
  static constexpr int64_t Pow1 = 1000;
  static constexpr int64_t Pow2 = 1000000;
  static constexpr int64_t Pow3 = 1000000000;
  static constexpr int64_t Pow4 = 1000000000000;
  static constexpr int64_t Pow1_cent = Pow1 / 100;
  static constexpr int64_t Pow2_cent = Pow2 / 100;
  static constexpr int64_t Pow3_cent = Pow3 / 100;
  static constexpr int64_t Pow4_cent = Pow4 / 100;

  // Puts the text into the first target behind the object: a DynamicTextHelper, a text
  // label, an input field, a UITextWithImage (its content is "<sprite>\x01<text>").
  static void SetText(engine::Object* object, const std::string& text);
  static void SetText2(engine::Object* helper, const std::string& text);
  // Nothing for a missing label.
  static void SetTextColor(engine::Object* label, const engine::Color& color);
  static void SetTextColor2(engine::Object* helper, const engine::Color& color);
  // SetText on the first active text label on the component's object or below it.
  static void SetButtonText(engine::Object* component, const std::string& text);
  // The text label of the child at the path; null when the child or its label is missing.
  static engine::ui::Text* GetTextInChild(engine::SceneObject& object, const std::string& path);
  // Box sizing: the label's text set, then its box sized to the text (70 units a line when
  // the parent box wraps it).
  static void SetTextAndWidth(engine::Object* object, const std::string& text, float width);
  static void SetTextAndHeight(engine::Object* object, const std::string& text, float height);
  static void SetTextWidthAndHeight(engine::Object* object, float maxWidth,
                                    const std::string& text);
  static void SetTextWidthAndHeight2(engine::Object* object, float maxWidth,
                                     const std::string& text);
  // Cuts the text to what the label's box shows and appends the replacement ("…" when empty).
  static void SetTextToFitTextBox(engine::Object* object, const std::string& text, float width,
                                  const std::string& replacement);
  // Shows the text with the "<sprite=name/>" icon placed on the image after its last line.
  static void DealTextInfo(engine::ui::Text& label, engine::ui::Image& image,
                           const std::string& text);
  // The summed advances of the text in the operating-system font (size 0 is 35, no name is
  // "Arial"); one font is kept per name and size.
  static float AdvanceGetTextWidth(const std::string& text, const std::string& fontName,
                                   int fontSize);
  // AdvanceGetTextWidth of the object's world-space distance-field text, in its font asset's
  // name at its font size cut to an integer; 0 without such a text.
  static float GetMeshTextLen(engine::Object* object);
  // One text per child of the list root (entry i to child i - 1) or per row of a grid in one
  // (zero-based) column; entries that are not strings or have no cell are skipped.
  static void SetListText(engine::Object* object, const lua::LuaTable& texts);
  static void SetGridText(engine::Object* object, int column, const lua::LuaTable& texts);
  // Below 10000 the plain digits; else two truncated decimals and K, M, G or T.
  static std::string ShortNum(int64_t value);
  // The number floored (clamped to the 32-bit range) first.
  static std::string ShortNum(double value);
  // The function's result for the number, else the plain digits.
  static std::string FormatNumText(int64_t value, const lua::LuaFunction& format);
  // The angle in [0, 360]: whole turns added below 0, taken off above 360 (360 stays 360); a
  // non-finite angle is a complaint and comes back unchanged.
  static float FormatAngle(float angle);
  // "r,g,b" in 0..255 to an opaque colour; white for fewer than three parts.
  static engine::Color ParseColor(const std::string& text);
  // Switches to the language (resetting the tables first when asked) and saves the settings;
  // nothing when it is the current one.
  static void SetLanguage(const std::string& code, bool reset);
  static std::string GetLanguage();
  // The count-down animator on the object or its nearest parent gets the interval, the first
  // active label on or below the object the text.
  static void SetTimerText(engine::Object* object, float interval, const std::string& text);
  // The text of the ElementInfo of the object, added when missing.
  static void SetElementInfo(engine::Object* object, const std::string& text);
  // Queues an announcement on the object's ticker, shown at least once.
  static void AddMarqueeMsg(engine::Object* object, const std::string& text,
                            const engine::Color& color, const lua::LuaFunction& shown, int loop);
  static void ClearMarqueeMsg(engine::Object* object);

  // The text with its colour tags taken out. Scanning from the start, a match begins at
  // "<color=", runs over the tag's value up to its first ">" (which may span lines), then
  // over at least one character up to the last "</color>" on the same line, and becomes the
  // characters between the tag and that closing tag; scanning goes on after the match. So on
  // one line only the outermost pair goes: the closing and opening tags between two coloured
  // words stay. Tag names are matched in lower case only; an opening tag without a closing
  // one on its line is left as it is. A line ends at a line feed.
  static std::string RemoveRichTextColorTags(const std::string& text);
};

}  // namespace orvessa
