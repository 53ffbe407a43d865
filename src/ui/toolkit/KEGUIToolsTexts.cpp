/*
 * Writes texts, colours and sizes onto UI objects passed in as plain object pointers, and turns
 * numbers, angles and colour strings into display values. A call resolves its pointer to a
 * component first, and a target it cannot resolve ends the call, usually with a log message. The
 * button, list and grid fills pick a component themselves and hand it to SetText, which does the
 * writing. The two wrapping sizers share WrapBox, and the measuring of world-space text ends in
 * AdvanceGetTextWidth. The one piece of state kept here is the map of system fonts; the current
 * language lives in I18NModule.
 */
#include "ui/toolkit/KEGUIToolsTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/helper/ObjectText.h"
#include "core/lua/KEGUITools.h"
#include "core/settings/CorvaneExtensions.h"
#include "core/settings/SettingHelper.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/AsciiText.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Font.h"
#include "platform/lua/LuaFunction.h"
#include "platform/text/DistanceFieldWorldText.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetric.h"
#include "ui/components/DynamicTextHelper.h"
#include "ui/components/ElementInfo.h"
#include "ui/components/MarqueeHelper2.h"
#include "ui/components/TimeUpAnimPlayer.h"
#include "ui/components/UITextWithImage.h"
#include "ui/i18n/I18NModule.h"
#include "ui/toolkit/KEGUIToolsNumbers.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/toolkit/KEGUIToolsSprites.h"

namespace orvessa {

namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";

// Where the colour tag at `open` ends: the length of the match and the span of the tagged
// characters. No match when the tag has no ">" or its line holds no closing tag after at least
// one tagged character.
struct TagMatch {
  bool found = false;
  // All offsets count from the start of the whole text, not from the opening tag, and mean
  // something only when found is true. contentEnd is exclusive, and end lies just past the closing
  // tag.
  size_t contentBegin = 0;
  size_t contentEnd = 0;
  size_t end = 0;
};

// For "<color=red>Hi</color>" with open 0, the ">" is at 10, so contentBegin is 11, contentEnd 13
// and end 21.
TagMatch MatchAt(std::string_view text, size_t open) {
  TagMatch match;
  const size_t valueEnd = text.find('>', open + kOpenTag.size());
  if (valueEnd == std::string_view::npos) return match;
  const size_t contentBegin = valueEnd + 1;
  // The tagged characters never cross a line feed; the closing tag is the last one whose start
  // leaves at least one character before it.
  size_t lineEnd = text.find('\n', contentBegin);
  if (lineEnd == std::string_view::npos) lineEnd = text.size();
  // Covers a tag that ends the text as well as one directly followed by a line feed: both leave no
  // character to keep.
  if (lineEnd <= contentBegin) return match;
  // Cut at the line's end but not at its start, so that a position found in line is also a
  // position in text.
  const std::string_view line = text.substr(0, lineEnd);
  const size_t close = line.rfind(kCloseTag);
  if (close == std::string_view::npos || close < contentBegin + 1) return match;
  match.found = true;
  match.contentBegin = contentBegin;
  match.contentEnd = close;
  match.end = close + kCloseTag.size();
  return match;
}

}  // namespace

std::string KEGUIToolsTexts::RemoveRichTextColorTags(const std::string& text) {
  const std::string_view view(text);
  std::string result;
  // Each match appends the untouched text since the previous match and then the tagged characters,
  // so "a<color=red>b</color>c" grows from "ab" to "abc" with the final append.
  size_t copied = 0;  // text before this is in `result`
  size_t from = 0;
  while (true) {
    const size_t open = view.find(kOpenTag, from);
    if (open == std::string_view::npos) break;
    const TagMatch match = MatchAt(view, open);
    if (!match.found) {
      // One step past the failed tag is enough to look for the next one; the failed tag itself is
      // not lost, because copied stays where it was and a later append takes it along.
      from = open + 1;
      continue;
    }
    result.append(view.substr(copied, open - copied));
    result.append(view.substr(match.contentBegin, match.contentEnd - match.contentBegin));
    copied = match.end;
    // The search resumes behind the closing tag, so the characters just kept are not scanned
    // again: a colour pair nested inside the removed one remains in the result.
    from = match.end;
  }
  // A match ends past at least one whole tag, so 0 can only mean that nothing matched and the
  // input is returned as it is.
  if (copied == 0) return text;
  result.append(view.substr(copied));
  return result;
}

namespace {

using engine::ui::ContentSizeFitter;
using engine::ui::RectTransform;
using engine::ui::Text;

constexpr std::string_view kNotText = "[ERROR]Set SetText failed, param 1# not Text.";
constexpr std::string_view kEllipsis = "\u2026";
constexpr char kSpriteSeparator = '\x01';
// A fixed height per line, independent of the label's font size; SetTextWidthAndHeight multiplies
// it by its line count.
constexpr float kLineHeight = 70.0f;

// Fills a text-with-icon pair from "<sprite>\x01<text>"; without the separator the icon is
// hidden and the whole content is the text.
void SetTextWithImage(UITextWithImage& pair, const std::string& content) {
  // Only the first separator splits: "coin\x015" gives the icon "coin" and the text "5", and any
  // later separator stays in the text.
  const size_t separator = content.find(kSpriteSeparator);
  const std::string sprite =
      separator == std::string::npos ? std::string("__Disable") : content.substr(0, separator);
  const std::string text = separator == std::string::npos ? content : content.substr(separator + 1);
  // The label is written before the image is looked at, so a pair without a live image still shows
  // its text.
  if (Text* label = pair.text.Get(); label && label->IsAlive()) label->SetText(text);
  engine::ui::Image* image = pair.image.Get();
  if (!image || !image->IsAlive()) return;
  // An empty name, from content that starts with the separator, keeps the image component enabled
  // without a sprite. That differs from "__Disable", which switches the component off and leaves
  // its sprite alone.
  if (sprite.empty() || sprite == "__Underline") {
    image->SetSprite(nullptr);
    image->SetEnabled(true);
  } else if (sprite == "__Disable") {
    image->SetEnabled(false);
  } else {
    image->SetEnabled(true);
    KEGUIToolsSprites::SetSprite(image, sprite);
  }
}

// A live object's component of type T, else null.
template <class T>
T* Live(engine::Object* object) {
  // The liveness test comes before the component lookup, so an object that has already been
  // destroyed counts the same as null.
  if (!object || !object->IsAlive()) return nullptr;
  return KEGUIToolsObjects::GetComponentByObj<T>(object);
}

// The object's dynamic text helper, or null after the complaint naming the call.
DynamicTextHelper* DynamicTextOrComplain(engine::Object* helper, const char* call) {
  auto* dynamic = Live<DynamicTextHelper>(helper);
  if (!dynamic)
    KEGUITools::LuaLog(std::string("[ERROR]Set ") + call + " failed, param 1# not Text.");
  return dynamic;
}

// The rectangle and label behind the object for box sizing; both or the complaint.
bool SizingTargets(engine::Object* object, RectTransform*& rect, Text*& label) {
  // Both outputs are written even on failure, and one of them may then be set; callers must use
  // them only after a true result.
  rect = Live<RectTransform>(object);
  label = Live<Text>(object);
  if (rect && label) return true;
  KEGUITools::LuaLog(std::string(kNotText));
  return false;
}

bool FitterOn(const ContentSizeFitter& fitter) {
  return fitter.IsEnabled();
}

// Shared steps of the two wrapping sizers: `fitter` may be null (a box without one).
// `wideHeight` is the height when the text is as wide as the box or wider; otherwise the box
// takes the label's own height.
engine::Vector2 WrapBox(ContentSizeFitter* fitter, float maxWidth, float preferred,
                        float wideHeight, const RectTransform& label, bool* unchanged) {
  *unchanged = false;
  // The fitter's enabled flag doubles as memory between calls. Wide text switches it off and fixes
  // the size; the next narrow text finds it off, sets the size once more and switches it on;
  // further narrow texts find it on and leave the box alone. Without a fitter the size is set on
  // every call.
  if (preferred >= maxWidth) {
    if (fitter) fitter->SetEnabled(false);
    return {maxWidth, wideHeight};
  }
  if (fitter && FitterOn(*fitter)) {
    *unchanged = true;
    return {};
  }
  const float height = label.GetSizeDelta().y;
  if (fitter) fitter->SetEnabled(true);
  return {maxWidth, height};
}

// The string of a table entry, or nothing when the entry is no string.
std::optional<std::string> StringEntry(const lua::Value& value) {
  // Numbers are not converted to text here, so a numeric table entry is skipped by the list and
  // grid fills.
  if (value.GetKind() != lua::Value::Kind::String) return std::nullopt;
  return value.AsString();
}

// The list root behind the object, with the complaints of the list fills.
engine::Transform* ListRoot(engine::Object* object) {
  engine::Transform* root = KEGUIToolsObjects::GetObjTransform(object);
  if (!root) {
    KEGUITools::LuaLog("Not found Transform, in SetGridText.");
    return nullptr;
  }
  if (root->ChildCount() == 0) {
    KEGUITools::LuaLog("No child in root Transform, in SetGridText.");
    return nullptr;
  }
  return root;
}

// Calls `fill(index, text)` for every integer key from 1 to `count` holding a string.
template <class Fill>
void ForEachText(const lua::LuaTable& texts, int count, Fill&& fill) {
  if (texts.IsEmpty()) return;
  // The child count bounds the loop, not the table's length. A gap in the table therefore does not
  // stop the filling, and entries beyond the last child are ignored.
  for (int i = 1; i <= count; ++i) {
    if (std::optional<std::string> text = StringEntry(texts.Get(int64_t{i}))) fill(i - 1, *text);
  }
}

// "f2" of the float value: two decimals.
std::string TwoDecimals(float value) {
  // Large enough for any float: the greatest one has 39 digits before the point, and sign, point,
  // two decimals and terminator still fit.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  return buffer;
}

// The operating-system fonts measured so far, by name and size.
std::map<std::pair<std::string, int>, engine::Ref<engine::Font>>& SystemFonts() {
  // Created on first use and kept for the life of the program. References to entries stay valid
  // while others are added, which AdvanceGetTextWidth relies on when it fills an entry in place.
  static std::map<std::pair<std::string, int>, engine::Ref<engine::Font>> fonts;
  return fonts;
}

}  // namespace

void KEGUIToolsTexts::SetText(engine::Object* object, const std::string& text) {
  if (!toolkit_detail::IsAlive(object)) {
    KEGUITools::LuaLog("[ERROR]Set SetText failed, param 1# is null.");
    return;
  }
  // The cast tests the object itself, while the later branches search for a component through it.
  // A scene object that carries both a helper and a label thus gets its label written; pass the
  // helper itself, or use SetText2, to reach the helper.
  if (auto* helper = dynamic_cast<DynamicTextHelper*>(object)) {
    helper->SetText(text);
  } else if (auto* label = KEGUIToolsObjects::GetComponentByObj<Text>(object)) {
    label->SetText(text);
  } else if (auto* field = KEGUIToolsObjects::GetComponentByObj<engine::ui::InputField>(object)) {
    field->SetText(text);
  } else if (auto* pair = KEGUIToolsObjects::GetComponentByObj<UITextWithImage>(object)) {
    SetTextWithImage(*pair, text);
  } else {
    KEGUITools::LuaLog(std::string(kNotText) + ObjectText(*object));
  }
}

void KEGUIToolsTexts::SetText2(engine::Object* helper, const std::string& text) {
  if (auto* dynamic = DynamicTextOrComplain(helper, "SetText2")) dynamic->SetText(text);
}

void KEGUIToolsTexts::SetTextColor(engine::Object* label, const engine::Color& color) {
  // Unlike SetTextColor2, this stays silent when no label is found.
  if (Text* text = Live<Text>(label)) text->SetColor(color);
}

void KEGUIToolsTexts::SetTextColor2(engine::Object* helper, const engine::Color& color) {
  if (auto* dynamic = DynamicTextOrComplain(helper, "SetTextColor2")) dynamic->SetColor(color);
}

void KEGUIToolsTexts::SetButtonText(engine::Object* component, const std::string& text) {
  engine::Transform* transform = KEGUIToolsObjects::GetTransform(component);
  if (!transform) {
    KEGUITools::LuaLogError("SetButtonText faild, Not found param 1#");
    return;
  }
  // The argument false leaves inactive children out of the search, so a button whose only label is
  // inactive ends in the error below.
  Text* label = transform->GetSceneObject()->GetComponentInChildren<Text>(false);
  if (!label) {
    KEGUITools::LuaLogError("SetButtonText faild, Not found text component in children!");
    return;
  }
  SetText(label, text);
}

engine::ui::Text* KEGUIToolsTexts::GetTextInChild(engine::SceneObject& object,
                                                  const std::string& path) {
  engine::SceneObject* child = KEGUIToolsObjects::GetObjectInChild(object, path);
  if (!child) {
    // This message goes to the engine's log rather than the scripts' log. A child that exists but
    // has no label returns null without any message.
    engine::Debug::Log("Not found transform[" + path + "] in " + KEGUITools::GetHierarchy(&object));
    return nullptr;
  }
  return child->GetComponent<Text>();
}

void KEGUIToolsTexts::SetTextAndWidth(engine::Object* object, const std::string& text,
                                      float width) {
  RectTransform* rect = nullptr;
  Text* label = nullptr;
  if (!SizingTargets(object, rect, label)) return;
  label->SetText(text);
  // The width has to be applied before the preferred height is read, because the height of wrapped
  // text depends on the width it wraps at.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, label->GetPreferredHeight());
}

void KEGUIToolsTexts::SetTextAndHeight(engine::Object* object, const std::string& text,
                                       float height) {
  RectTransform* rect = nullptr;
  Text* label = nullptr;
  if (!SizingTargets(object, rect, label)) return;
  label->SetText(text);
  // The text must already be set here, since the preferred width is measured from it.
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, label->GetPreferredWidth());
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void KEGUIToolsTexts::SetTextWidthAndHeight(engine::Object* object, float maxWidth,
                                            const std::string& text) {
  RectTransform* rect = nullptr;
  Text* label = nullptr;
  if (!SizingTargets(object, rect, label)) return;
  label->SetText(text);
  const float preferred = label->GetPreferredWidth();
  engine::Transform* parentTransform = label->GetTransform()->GetParent();
  RectTransform* parent =
      parentTransform ? parentTransform->GetSceneObject()->GetComponent<RectTransform>() : nullptr;
  // The label keeps its new text even when there is no parent box to size.
  if (!parent) return;
  auto* fitter = parent->GetSceneObject()->GetComponent<ContentSizeFitter>();
  // Lines are counted only against a width above 0; a box of no width takes one line rather
  // than an infinite or undefined height.
  const float lines = maxWidth > 0.0f ? std::ceil(preferred / maxWidth) : 1.0f;
  bool unchanged = false;
  const engine::Vector2 size =
      WrapBox(fitter, maxWidth, preferred, lines * kLineHeight, *rect, &unchanged);
  if (!unchanged) parent->SetSizeDelta(size);
}

void KEGUIToolsTexts::SetTextWidthAndHeight2(engine::Object* object, float maxWidth,
                                             const std::string& text) {
  RectTransform* rect = nullptr;
  Text* label = nullptr;
  if (!SizingTargets(object, rect, label)) return;
  label->SetText(text);
  const float preferred = label->GetPreferredWidth();
  // Here the fitter and the box belong to the label itself, not to its parent. Both outcomes of
  // WrapBox that return a size carry the label's current height, so only the width changes.
  auto* fitter = label->GetSceneObject()->GetComponent<ContentSizeFitter>();
  bool unchanged = false;
  const engine::Vector2 size =
      WrapBox(fitter, maxWidth, preferred, rect->GetSizeDelta().y, *rect, &unchanged);
  if (!unchanged) rect->SetSizeDelta(size);
}

void KEGUIToolsTexts::SetTextToFitTextBox(engine::Object* object, const std::string& text,
                                          float width, const std::string& replacement) {
  RectTransform* rect = Live<RectTransform>(object);
  Text* label = Live<Text>(object);
  if (!rect || !label || text.empty()) {
    KEGUITools::LuaLog("[ERROR]not TextObj");
    return;
  }
  label->SetText(text);
  const engine::Rect box = rect->GetRect();
  // A width of 0 or less means the box's own width; the height always comes from the box.
  const engine::Vector2 extents(width > 0.0f ? width : box.width, box.height);
  const engine::ui::TextLayout layout =
      engine::ui::TextMetric::Generate(text, label->GetGenerationSettings(extents));
  const int visible = layout.characterCountVisible;
  std::string shown = text;
  // Lengths are compared in UTF-16 units, the unit of the layout's character count, and not in
  // bytes of the string.
  if (visible < engine::ui::TextMetric::Utf16Length(text)) {
    const std::string ending = replacement.empty() ? std::string(kEllipsis) : replacement;
    const int keep = visible - engine::ui::TextMetric::Utf16Length(ending);
    // The ending takes its place out of the visible characters: with 10 visible and "..." as
    // replacement, 7 units of text remain. If the ending alone is longer than what is visible,
    // keep is negative and the full text stays.
    if (keep >= 0) shown = engine::ui::TextMetric::CutToUtf16Units(text, keep) + ending;
  }
  label->SetText(shown);
}

void KEGUIToolsTexts::DealTextInfo(engine::ui::Text& label, engine::ui::Image& image,
                                   const std::string& text) {
  constexpr std::string_view kSpriteTag = "<sprite=";
  engine::SceneObject* imageObject = image.GetSceneObject();
  const size_t tag = text.find(kSpriteTag);
  if (tag == std::string::npos) {
    label.SetText(text);
    if (imageObject) imageObject->SetActive(false);
    return;
  }
  if (imageObject) imageObject->SetActive(true);
  label.SetText(text.substr(0, tag));
  // The layout read next must describe the text before the tag, so the canvases are updated
  // between setting that text and measuring it.
  engine::ui::Canvas::ForceUpdateCanvases();
  // The width of the last laid-out line, where the icon follows on.
  const engine::ui::TextLayout layout = label.GetLayout();
  const int lastLineStart = layout.lineStarts.empty() ? 0 : layout.lineStarts.back();
  const std::string& before = label.GetText();
  // The line start is counted in UTF-16 units but substr needs bytes, so the prefix is cut by
  // units and its byte size used. For "é\nab" the line starts at unit 2, which is byte 3 in UTF-8.
  const std::string lastLine =
      before.substr(engine::ui::TextMetric::CutToUtf16Units(before, lastLineStart).size());
  const float lineWidth = engine::ui::TextMetric::PreferredWidth(
      lastLine, label.GetGenerationSettings(engine::Vector2(0.0f, 0.0f)));
  auto* rect = label.GetSceneObject()->GetComponent<RectTransform>();
  const float x = rect ? rect->GetAnchoredPosition().x : 0.0f;
  // Read before the padding and the rest are added, so it covers only the lines up to the icon.
  // Moving it below would shift the icon down whenever the following text adds lines.
  const float height = label.GetPreferredHeight();
  // Two full-width spaces hold room for the icon between the text before it and the text after it.
  label.SetText(before + "\u3000\u3000");

  const std::string rest = text.substr(tag);
  engine::Debug::Log("value:" + rest);
  // An icon without its closing "/>" takes the rest as its name and leaves nothing after it.
  const size_t close = rest.find("/>");
  // For "<sprite=coin/> left" close is 12, the view is "<sprite=coin" and the name becomes "coin";
  // the text from offset 14, " left", is appended to the label. Further sprite tags in that
  // remainder are shown as plain text.
  std::string_view name = engine::ascii::Trim(std::string_view(rest).substr(0, close));
  if (name.substr(0, kSpriteTag.size()) == kSpriteTag) name.remove_prefix(kSpriteTag.size());
  name = engine::ascii::Trim(name);
  image.SetSprite(engine::Ref<engine::Sprite>(KEGUIToolsSprites::GetSprite(std::string(name))));
  if (close != std::string::npos) label.SetText(label.GetText() + rest.substr(close + 2));
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vector3 labelPosition = label.GetTransform()->LocalPosition();
  // With a line width of 200, an anchored x of 10, a height of 70 and a label at (10, -30, 0), the
  // icon goes to x = 200 - 10 + 116 - 10 = 296 and y = 20 - 70 + 30 = -20.
  image.GetTransform()->SetLocalPosition(engine::Vector3(lineWidth - x + 116.0f - labelPosition.x,
                                                         20.0f - height - labelPosition.y,
                                                         -labelPosition.z));
}

float KEGUIToolsTexts::AdvanceGetTextWidth(const std::string& text, const std::string& fontName,
                                           int fontSize) {
  if (text.empty()) return 0.0f;
  const int size = fontSize == 0 ? 35 : fontSize;
  const std::string name = fontName.empty() ? std::string("Arial") : fontName;
  // Indexing adds an empty entry for a new name and size. The reference lets the next line fill
  // it, or replace a font that has since been destroyed.
  engine::Ref<engine::Font>& font = SystemFonts()[{name, size}];
  if (!font || !font->IsAlive()) font = engine::ui::TextMetric::CreateSystemFont(name, size);
  // The font only decides whether there is a width at all; the width itself follows from the text
  // length and the size. A character outside the basic plane is a surrogate pair and counts as two
  // units.
  if (!font || !font->IsAlive()) return 0.0f;
  // Every character advances by its UTF-16 units: half the size each.
  return static_cast<float>(engine::ui::TextMetric::Utf16Length(text)) *
         engine::ui::TextMetric::UnitAdvance(size);
}

float KEGUIToolsTexts::GetMeshTextLen(engine::Object* object) {
  engine::SceneObject* owner = KEGUIToolsObjects::GetSceneObject(object);
  auto* text = owner ? owner->GetComponent<engine::text::DistanceFieldWorldText>() : nullptr;
  if (!text) return 0.0f;
  engine::text::FontAsset* font = text->GetFont();
  const float size = text->GetFontSize();
  // A size beyond the integers counts as none (the default size) rather than an undefined cut.
  const int whole = std::isfinite(size) && std::fabs(size) < 1e9f ? static_cast<int>(size) : 0;
  return AdvanceGetTextWidth(text->GetText(), font ? font->GetName() : std::string(), whole);
}

void KEGUIToolsTexts::SetListText(engine::Object* object, const lua::LuaTable& texts) {
  engine::Transform* root = ListRoot(object);
  if (!root) return;
  ForEachText(texts, root->ChildCount(), [root](int index, const std::string& text) {
    engine::SceneObject* child = root->GetChild(index)->GetSceneObject();
    // The helper is tried first here, while SetGridText tries it last, so a child with both a
    // helper and a label is written differently by the two calls. A child with none of the three
    // is skipped without a message.
    if (auto* helper = child->GetComponent<DynamicTextHelper>()) {
      SetText(helper, text);
    } else if (auto* label = child->GetComponent<Text>()) {
      SetText(label, text);
    } else if (auto* pair = child->GetComponent<UITextWithImage>()) {
      SetText(pair, text);
    }
  });
}

void KEGUIToolsTexts::SetGridText(engine::Object* object, int column, const lua::LuaTable& texts) {
  engine::Transform* root = ListRoot(object);
  if (!root) return;
  ForEachText(texts, root->ChildCount(), [root, column](int index, const std::string& text) {
    engine::Transform* row = root->GetChild(index);
    // Checked for each row, because rows may have different numbers of children; a row too short
    // for the column is left untouched.
    if (column < 0 || column >= row->ChildCount()) return;
    engine::SceneObject* cell = row->GetChild(column)->GetSceneObject();
    if (auto* label = cell->GetComponent<Text>()) {
      SetText(label, text);
    } else if (auto* pair = cell->GetComponent<UITextWithImage>()) {
      SetText(pair, text);
    } else if (auto* helper = cell->GetComponent<DynamicTextHelper>()) {
      SetText(helper, text);
    }
  });
}

std::string KEGUIToolsTexts::ShortNum(int64_t value) {
  // Negative values of any size also take this path and are printed in full.
  if (value < 10 * Pow1) return std::to_string(value);
  const char* suffix = "T";
  int64_t divisor = Pow4_cent;
  if (value < Pow2) {
    suffix = "K";
    divisor = Pow1_cent;
  } else if (value < Pow3) {
    suffix = "M";
    divisor = Pow2_cent;
  } else if (value < Pow4) {
    suffix = "G";
    divisor = Pow3_cent;
  }
  // Integer division truncates before the decimals are formed, so a value is never rounded up into
  // the next unit: 12345 / 10 is 1234 and gives "12.34K", and 999999 gives "999.99K" rather than
  // "1000.00K".
  const int64_t hundredths = value / divisor;
  return TwoDecimals(static_cast<float>(hundredths) / 100.0f) + suffix;
}

std::string KEGUIToolsTexts::ShortNum(double value) {
  // Floored in 64 bits and held to the 32-bit range, so no conversion is ever undefined.
  if (std::isnan(value)) {
    KEGUITools::LuaLog("ShortNum: the number is not a number, taken as 0.");
    return ShortNum(int64_t{0});
  }
  // The explicit int64_t selects the integer overload; a 32-bit argument would be ambiguous
  // between the two. Because of the clamp the greatest result is "2.14G".
  return ShortNum(int64_t{toolkit_detail::FloorToInt32(value)});
}

std::string KEGUIToolsTexts::FormatNumText(int64_t value, const lua::LuaFunction& format) {
  if (format.IsEmpty()) return std::to_string(value);
  const std::vector<lua::Value> results = format.Invoke(value);
  // Only the first result counts, and it must be a string. A function that returns nothing or a
  // number yields an empty text, not the digits.
  if (results.empty() || results.front().GetKind() != lua::Value::Kind::String) return "";
  return results.front().AsString();
}

float KEGUIToolsTexts::FormatAngle(float angle) {
  if (!std::isfinite(angle)) {
    KEGUITools::LuaLog("FormatAngle: the angle is not finite.");
    return angle;
  }
  // Whole turns taken off in one step: below 0 the angle comes up into [0, 360), above 360 it
  // comes down into (0, 360].
  const double value = angle;
  if (value < 0.0) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and becomes 330. For -360 the
    // sum is exactly 360, which the next line brings to 0.
    double turned = std::fmod(value, 360.0) + 360.0;
    if (turned >= 360.0) turned -= 360.0;
    return static_cast<float>(turned) + 0.0f;
  }
  if (value > 360.0) {
    const double turned = std::fmod(value, 360.0);
    // Whole multiples above 360 end at 360 and not at 0: 720 gives 360, while 725 gives 5.
    return turned == 0.0 ? 360.0f : static_cast<float>(turned);
  }
  return angle;
}

engine::Color KEGUIToolsTexts::ParseColor(const std::string& text) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    // After the last comma the count wraps to a huge number, which substr limits to the rest of
    // the text. An empty text therefore still yields one part, and the result is white.
    parts.emplace_back(std::string_view(text).substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (parts.size() < 3) return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
  // "255,128,0" becomes about (1, 0.502, 0). Parts after the third are ignored, so a fourth number
  // does not change the alpha.
  const float red = static_cast<float>(CorvaneExtensions::ToInt32(parts[0])) / 255.0f;
  const float green = static_cast<float>(CorvaneExtensions::ToInt32(parts[1])) / 255.0f;
  const float blue = static_cast<float>(CorvaneExtensions::ToInt32(parts[2])) / 255.0f;
  return engine::Color(red, green, blue, 1.0f);
}

void KEGUIToolsTexts::SetLanguage(const std::string& code, bool reset) {
  const int32_t index = I18NModule::GetIndexByLang(code);
  // Languages are compared by index, and the code set below is looked up from that index instead
  // of being taken from the caller. An unchanged language causes neither a reset nor a save.
  if (index == I18NModule::LangIndex()) return;
  if (reset) I18NModule::Reset();
  I18NModule::SetLang(I18NModule::GetLangByIndex(index));
  SettingHelper::Save();
}

std::string KEGUIToolsTexts::GetLanguage() {
  return I18NModule::GetLangByIndex(I18NModule::LangIndex());
}

void KEGUIToolsTexts::SetTimerText(engine::Object* object, float interval,
                                   const std::string& text) {
  engine::Transform* transform =
      toolkit_detail::IsAlive(object) ? KEGUIToolsObjects::GetObjTransform(object) : nullptr;
  if (!transform) {
    KEGUITools::LuaLogError("SetTimerText failed, param 1# is null");
    return;
  }
  engine::SceneObject* owner = transform->GetSceneObject();
  // The argument true includes inactive parents. A missing player is only a warning, and the label
  // below still receives its text.
  if (auto* player = owner->GetComponentInParent<TimeUpAnimPlayer>(true)) {
    player->inervalTime = interval;
  } else {
    KEGUITools::LuaLog("SetTimer warn,missing TimeupAnimPlayer.");
  }
  if (Text* label = owner->GetComponentInChildren<Text>(false)) label->SetText(text);
}

void KEGUIToolsTexts::SetElementInfo(engine::Object* object, const std::string& text) {
  engine::SceneObject* owner = KEGUIToolsObjects::GetSceneObject(object);
  if (!owner) {
    KEGUITools::LuaLogError("SetElementInfo failed, param 1# is null");
    return;
  }
  // A repeated call overwrites the text of the existing component instead of adding a second one.
  owner->GetOrAddComponent<ElementInfo>()->info = text;
}

namespace {

// The ticker behind the object, with the complaints of the ticker calls.
MarqueeHelper2* Ticker(engine::Object* object) {
  engine::SceneObject* owner = KEGUIToolsObjects::GetSceneObject(object);
  if (!owner) {
    KEGUITools::LuaLog("!Input param1[obj] is null.");
    return nullptr;
  }
  auto* ticker = owner->GetComponent<MarqueeHelper2>();
  if (!ticker) KEGUITools::LuaLog("No MarqueeHelper");
  return ticker;
}

}  // namespace

void KEGUIToolsTexts::AddMarqueeMsg(engine::Object* object, const std::string& text,
                                    const engine::Color& color, const lua::LuaFunction& shown,
                                    int loop) {
  // A loop count of 0 or less is raised to 1; greater counts pass unchanged.
  if (MarqueeHelper2* ticker = Ticker(object)) ticker->Add(text, color, shown, std::max(1, loop));
}

void KEGUIToolsTexts::ClearMarqueeMsg(engine::Object* object) {
  if (MarqueeHelper2* ticker = Ticker(object)) ticker->ClearAll();
}

}  // namespace orvessa
