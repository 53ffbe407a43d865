// Script bindings of the interface controls (selectables, button, toggle, slider, scroll view,
// drop-down, input field) and of the event system with its pointer module.
//
// A control's event crosses as an event handle, a userdata with the methods
//   AddListener(f) -> id, RemoveListener(id) -> bool, RemoveAllListeners(),
//   Invoke([value]), ListenerCount(), PersistentListenerCount(), Copy() -> handle
// A handle read from a control's property is a view of that control's event (calls on it after
// the control is destroyed raise "attempt to use an event of a destroyed object"); Copy()
// gives a handle that owns a copy of the event, listeners included, so an event can be saved,
// replaced and put back: assigning a handle to the property copies its event in, assigning nil
// puts an empty event (no listeners at all) in its place.

#include <lua.hpp>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/bindings/EventHandles.h"
#include "core/lua/bindings/MathTables.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/lua/Lua.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetric.h"
#include "platform/ui/Toggle.h"

namespace orvessa {

using engine::SceneObject;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

engine::Event<>& ClickOf(engine::Component& c) {
  return static_cast<ui::Button&>(c).OnClick();
}
engine::Event<bool>& ToggleChangeOf(engine::Component& c) {
  return static_cast<ui::Toggle&>(c).OnValueChanged();
}
engine::Event<float>& SliderChangeOf(engine::Component& c) {
  return static_cast<ui::Slider&>(c).OnValueChanged();
}
engine::Event<Vector2>& ScrollChangeOf(engine::Component& c) {
  return static_cast<ui::ScrollRect&>(c).OnValueChanged();
}
engine::Event<int>& DropdownChangeOf(engine::Component& c) {
  return static_cast<ui::Dropdown&>(c).OnValueChanged();
}
engine::Event<std::string>& FieldChangeOf(engine::Component& c) {
  return static_cast<ui::InputField&>(c).OnValueChanged();
}
engine::Event<std::string>& FieldEndOf(engine::Component& c) {
  return static_cast<ui::InputField&>(c).OnEndEdit();
}

// Option texts cross as an array of strings; other entries are refused.
std::vector<std::string> Texts(const lua::LuaTable& table) {
  std::vector<std::string> texts;
  const int64_t count = table.Length();
  for (int64_t i = 1; i <= count; ++i) {
    const lua::Value value = table.Get(i);
    if (value.GetKind() != lua::Value::Kind::String) {
      throw lua::LuaException("option " + std::to_string(i) + " is not a string");
    }
    texts.push_back(value.AsString());
  }
  return texts;
}

}  // namespace

void RegisterSelectable(lua::LuaState& state) {
  lua::ClassBinder<ui::Selectable>(state, "Selectable")
      .Property("Interactable", &ui::Selectable::GetInteractable, &ui::Selectable::SetInteractable)
      .Method("IsInteractable", &ui::Selectable::IsInteractable)
      .Property(
          "TargetGraphic", [](const ui::Selectable& s) { return s.GetTargetGraphic(); },
          [](ui::Selectable& s, ui::Graphic* g) { s.SetTargetGraphic(g); })
      .Property(
          "HighlightedSprite", [](const ui::Selectable& s) { return s.GetHighlightedSprite(); },
          [](ui::Selectable& s, engine::Sprite* sprite) { s.SetHighlightedSprite(sprite); })
      .Property(
          "PressedSprite", [](const ui::Selectable& s) { return s.GetPressedSprite(); },
          [](ui::Selectable& s, engine::Sprite* sprite) { s.SetPressedSprite(sprite); })
      .Property(
          "DisabledSprite", [](const ui::Selectable& s) { return s.GetDisabledSprite(); },
          [](ui::Selectable& s, engine::Sprite* sprite) { s.SetDisabledSprite(sprite); })
      // 0 normal, 1 highlighted, 2 pressed, 3 disabled.
      .Property(
          "CurrentSelectionState",
          [](const ui::Selectable& s) { return static_cast<int>(s.GetCurrentSelectionState()); })
      .Property("CurrentSprite", &ui::Selectable::GetCurrentSprite)
      .Method("IsPressed", &ui::Selectable::IsPressed);
}

void RegisterButton(lua::LuaState& state) {
  lua::ClassBinder<ui::Button>(state, "Button")
      .Property(
          "OnClick", [](ui::Button& b) { return ViewOf(b, ClickOf); },
          [](ui::Button& b, const std::optional<EventHandle<>>& e) { b.SetOnClick(EventFrom(e)); })
      .Method("Press", &ui::Button::Press);
}

void RegisterToggle(lua::LuaState& state) {
  lua::ClassBinder<ui::Toggle>(state, "Toggle")
      .Property("IsOn", &ui::Toggle::GetIsOn, &ui::Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &ui::Toggle::SetIsOnWithoutNotify)
      .Property(
          "OnValueChanged", [](ui::Toggle& t) { return ViewOf(t, ToggleChangeOf); },
          [](ui::Toggle& t, const std::optional<EventHandle<bool>>& e) {
            t.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterSlider(lua::LuaState& state) {
  lua::ClassBinder<ui::Slider>(state, "Slider")
      .Property("Value", &ui::Slider::GetValue, &ui::Slider::SetValue)
      .Method("SetValueWithoutNotify", &ui::Slider::SetValueWithoutNotify)
      .Property("MinValue", &ui::Slider::GetMinValue, &ui::Slider::SetMinValue)
      .Property("MaxValue", &ui::Slider::GetMaxValue, &ui::Slider::SetMaxValue)
      .Property("NormalizedValue", &ui::Slider::GetNormalizedValue, &ui::Slider::SetNormalizedValue)
      .Property(
          "OnValueChanged", [](ui::Slider& s) { return ViewOf(s, SliderChangeOf); },
          [](ui::Slider& s, const std::optional<EventHandle<float>>& e) {
            s.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterScrollRect(lua::LuaState& state) {
  lua::ClassBinder<ui::ScrollRect>(state, "ScrollRect")
      .Property(
          "Content", [](const ui::ScrollRect& s) { return s.GetContent(); },
          [](ui::ScrollRect& s, ui::RectTransform* r) { s.SetContent(r); })
      .Property(
          "Viewport", [](const ui::ScrollRect& s) { return s.GetViewport(); },
          [](ui::ScrollRect& s, ui::RectTransform* r) { s.SetViewport(r); })
      .Property("Horizontal", &ui::ScrollRect::GetHorizontal, &ui::ScrollRect::SetHorizontal)
      .Property("Vertical", &ui::ScrollRect::GetVertical, &ui::ScrollRect::SetVertical)
      .Property("Inertia", &ui::ScrollRect::GetInertia, &ui::ScrollRect::SetInertia)
      .Property("DecelerationRate", &ui::ScrollRect::GetDecelerationRate,
                &ui::ScrollRect::SetDecelerationRate)
      .Property(
          "Velocity", [](const ui::ScrollRect& s) { return s.GetVelocity(); },
          [](ui::ScrollRect& s, const Vector2& v) { s.SetVelocity(v); })
      .Method("StopMovement", &ui::ScrollRect::StopMovement)
      .Property(
          "NormalizedPosition", [](const ui::ScrollRect& s) { return s.GetNormalizedPosition(); },
          [](ui::ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); })
      .Property("HorizontalNormalizedPosition", &ui::ScrollRect::GetHorizontalNormalizedPosition,
                &ui::ScrollRect::SetHorizontalNormalizedPosition)
      .Property("VerticalNormalizedPosition", &ui::ScrollRect::GetVerticalNormalizedPosition,
                &ui::ScrollRect::SetVerticalNormalizedPosition)
      .Method("IsDragging", &ui::ScrollRect::IsDragging)
      .Property(
          "OnValueChanged", [](ui::ScrollRect& s) { return ViewOf(s, ScrollChangeOf); },
          [](ui::ScrollRect& s, const std::optional<EventHandle<Vector2>>& e) {
            s.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterDropdown(lua::LuaState& state) {
  lua::ClassBinder<ui::Dropdown>(state, "Dropdown")
      .Property(
          "Options",
          [](const ui::Dropdown& d) {
            std::vector<lua::Value> texts;
            for (const std::string& text : d.GetOptions()) texts.emplace_back(text);
            return texts;
          },
          [](ui::Dropdown& d, const lua::LuaTable& t) { d.SetOptions(Texts(t)); })
      .Method("AddOptions", [](ui::Dropdown& d, const lua::LuaTable& t) { d.AddOptions(Texts(t)); })
      .Method("ClearOptions", &ui::Dropdown::ClearOptions)
      .Property("Value", &ui::Dropdown::GetValue, &ui::Dropdown::SetValue)
      .Method("SetValueWithoutNotify", &ui::Dropdown::SetValueWithoutNotify)
      .Property(
          "CaptionText", [](const ui::Dropdown& d) { return d.GetCaptionText(); },
          [](ui::Dropdown& d, ui::Text* t) { d.SetCaptionText(t); })
      .Method("RefreshShownValue", &ui::Dropdown::RefreshShownValue)
      .Property(
          "Template", [](const ui::Dropdown& d) { return d.GetTemplate(); },
          [](ui::Dropdown& d, SceneObject* t) { d.SetTemplate(t); })
      .Method("Show", &ui::Dropdown::Show)
      .Method("Hide", &ui::Dropdown::Hide)
      .Method("IsExpanded", &ui::Dropdown::IsExpanded)
      .Method("GetItems",
              [](const ui::Dropdown& d) {
                std::vector<lua::Value> items;
                for (const engine::Ref<SceneObject>& item : d.GetItems()) items.emplace_back(item);
                return items;
              })
      .Property(
          "OnValueChanged", [](ui::Dropdown& d) { return ViewOf(d, DropdownChangeOf); },
          [](ui::Dropdown& d, const std::optional<EventHandle<int>>& e) {
            d.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterInputField(lua::LuaState& state) {
  lua::ClassBinder<ui::InputField>(state, "InputField")
      .Property(
          "Text", [](const ui::InputField& f) { return f.GetText(); },
          [](ui::InputField& f, const std::string& t) { f.SetText(t); })
      .Method("SetTextWithoutNotify", &ui::InputField::SetTextWithoutNotify)
      .Property("CharacterLimit", &ui::InputField::GetCharacterLimit,
                &ui::InputField::SetCharacterLimit)
      .Property(
          "TextComponent", [](const ui::InputField& f) { return f.GetTextComponent(); },
          [](ui::InputField& f, ui::Text* t) { f.SetTextComponent(t); })
      .Method("IsFocused", &ui::InputField::IsFocused)
      .Method("ActivateInputField", &ui::InputField::ActivateInputField)
      .Method("DeactivateInputField", &ui::InputField::DeactivateInputField)
      .Property(
          "OnValueChanged", [](ui::InputField& f) { return ViewOf(f, FieldChangeOf); },
          [](ui::InputField& f, const std::optional<EventHandle<std::string>>& e) {
            f.SetOnValueChanged(EventFrom(e));
          })
      .Property(
          "OnEndEdit", [](ui::InputField& f) { return ViewOf(f, FieldEndOf); },
          [](ui::InputField& f, const std::optional<EventHandle<std::string>>& e) {
            f.SetOnEndEdit(EventFrom(e));
          });
}

void RegisterEventSystem(lua::LuaState& state) {
  lua::ClassBinder<ui::EventSystem>(state, "EventSystem")
      .StaticField("Current", [] { return ui::EventSystem::Current(); })
      .StaticField("DragThreshold", [] { return ui::EventSystem::DragThreshold; })
      .Method("IsCurrent", &ui::EventSystem::IsCurrent)
      .Property(
          "CurrentSelectedGameObject",
          [](const ui::EventSystem& e) { return e.GetCurrentSelectedGameObject(); },
          [](ui::EventSystem& e, SceneObject* o) { e.SetSelectedGameObject(o); })
      .Method("SetSelectedGameObject",
              [](ui::EventSystem& e, SceneObject* o) { e.SetSelectedGameObject(o); })
      .Static("RaycastAll",
              [](const Vector2& point) {
                std::vector<lua::Value> hits;
                for (ui::Graphic* graphic : ui::EventSystem::RaycastAll(point))
                  hits.emplace_back(graphic);
                return hits;
              })
      .Method("IsPointerOverGameObject",
              [](const ui::EventSystem& e, std::optional<int> id) {
                return e.IsPointerOverGameObject(id.value_or(-1));
              })
      .Static("FindHandler", [](SceneObject* object, int flag) {
        return ui::EventSystem::FindHandler(object, static_cast<unsigned>(flag));
      });
  lua::ClassBinder<ui::PointerInputModule>(state, "PointerInputModule")
      .Property("ForceModuleActive", &ui::PointerInputModule::GetForceModuleActive,
                &ui::PointerInputModule::SetForceModuleActive)
      .Method("ShouldActivateModule", &ui::PointerInputModule::ShouldActivateModule);
  lua::ClassBinder<>(state, "TextMetric")
      .Static("Utf16Length",
              [](const std::string& text) { return ui::TextMetric::Utf16Length(text); })
      .Static("CutToUtf16Units", [](const std::string& text, int units) {
        return ui::TextMetric::CutToUtf16Units(text, units);
      });
}

}  // namespace orvessa
