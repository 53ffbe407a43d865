/*
 * Builds the overlay's scene objects in one pass: a screen-space canvas, the rate label under it,
 * and a warning panel that holds a message and a countdown. Build stores the results in CacheText,
 * panel_, WarningText and TimeupText, the handles through which other code reaches the labels.
 * Sizes and offsets are in units of the 2560 by 1440 reference resolution. An object that can't be
 * created costs its own branch of the tree, and what was made before it stays.
 */
#include "device/diagnostics/FpsOverlay.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/DefaultFont.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"

namespace orvessa {

namespace {

using engine::Vector2;
using engine::ui::RectTransform;

constexpr Vector2 kReferenceResolution{2560.0f, 1440.0f};
constexpr Vector2 kPanelSize{1624.0f, 400.0f};
// About 0.745. It replaces whatever alpha the look's panel colour carries, so a look decides the
// panel's tint but not its opacity.
constexpr float kPanelAlpha = 190.0f / 255.0f;

// Where an element sits in its parent: anchor and pivot at the same point, its size, and its
// anchored position.
struct Placement {
  Vector2 anchor;
  Vector2 size;
  Vector2 position;
};

// With both anchors on one point the rectangle doesn't stretch with its parent, so the size delta
// is the element's size. The component is fetched or added because the countdown, a copy of an
// element already placed, comes through here a second time.
void Place(engine::SceneObject& object, const Placement& placement) {
  auto* rect = object.GetOrAddComponent<RectTransform>();
  rect->SetAnchorMin(placement.anchor);
  rect->SetAnchorMax(placement.anchor);
  rect->SetPivot(placement.anchor);
  rect->SetSizeDelta(placement.size);
  rect->SetAnchoredPosition(placement.position);
}

engine::SceneObject* Child(const std::string& name, engine::SceneObject& parent,
                           const Placement& placement) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  if (!object) return nullptr;
  object->GetTransform()->SetParent(parent.GetTransform(), false);
  Place(*object, placement);
  return object;
}

engine::ui::Text* AddText(engine::SceneObject& object, int fontSize) {
  auto* text = object.AddComponent<engine::ui::Text>();
  text->SetFont(engine::Ref<engine::Font>(engine::ui::DefaultFont()));
  text->SetFontSize(fontSize);
  return text;
}

}  // namespace

void FpsOverlay::Build() {
  engine::SceneObject* canvasObject = engine::SceneObject::Create("__FPSCanvas__");
  if (!canvasObject) return;
  canvasObject->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvasObject->AddComponent<engine::ui::CanvasScaler>();
  scaler->SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(kReferenceResolution);

  // With FpsWatcher's 2560-wide text size on a 2560-wide canvas, the box runs from -100 to 2460,
  // so the centred text sits around 1180, 100 units left of the middle.
  if (engine::SceneObject* rate =
          Child("FPSText", *canvasObject, {{0.0f, 1.0f}, look_.rateTextSize, {-100.0f, 0.0f}})) {
    engine::ui::Text* text = AddText(*rate, look_.rateFontSize);
    text->SetFontStyle(look_.rateTextStyle);
    text->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text->SetAlignment(engine::ui::TextAnchor::UpperCenter);
    auto* shadow = rate->AddComponent<engine::ui::Shadow>();
    shadow->SetEffectColor(engine::Color::Black());
    shadow->SetEffectDistance({2.0f, -2.0f});
    CacheText = engine::Ref<engine::ui::Text>(text);
  }

  engine::SceneObject* panel =
      Child("WarningBG", *canvasObject, {{0.5f, 1.0f}, kPanelSize, {0.0f, -4.0f}});
  if (!panel) return;
  engine::Color panelColor = look_.panelColor;
  panelColor.a = kPanelAlpha;
  panel->AddComponent<engine::ui::Image>()->SetColor(panelColor);
  panel_ = engine::Ref<engine::SceneObject>(panel);

  engine::SceneObject* message =
      Child("WarningText", *panel, {{0.5f, 1.0f}, kPanelSize, {0.0f, -10.0f}});
  if (message) {
    engine::ui::Text* text = AddText(*message, look_.warningFontSize);
    text->SetColor(WarningColor);
    text->SetText("Lua Exception Message");
    WarningText = engine::Ref<engine::ui::Text>(text);
    // The countdown is a copy of the message, moved to the panel's lower right corner.
    if (engine::SceneObject* countdown = engine::Instantiate(message, panel->GetTransform())) {
      // The copy brings the message's placement, colour and text along, so each is set anew here.
      // Its box is as large as the panel and raised by 10; the lower right alignment is what puts
      // the text in the corner.
      Place(*countdown, {{1.0f, 0.0f}, kPanelSize, {0.0f, 10.0f}});
      auto* timeup = countdown->GetComponent<engine::ui::Text>();
      timeup->SetColor(engine::Color::Yellow());
      timeup->SetAlignment(engine::ui::TextAnchor::LowerRight);
      timeup->SetText("-1");
      TimeupText = engine::Ref<engine::ui::Text>(timeup);
    }
  }
  // Hidden last, with or without a message label; the texts set above are placeholders.
  panel->SetActive(false);
}

}  // namespace orvessa
