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

// An event as scripts hold it: a view of a control's event, or an event of its own.
template <class... Args>
struct EventHandle {
  using EventType = engine::Event<Args...>;
  using Resolve = EventType& (*)(engine::Component&);

  engine::Ref<engine::Component> owner;
  Resolve resolve = nullptr;
  std::shared_ptr<EventType> own;

  EventType* Get() const {
    if (own) return own.get();
    engine::Component* component = owner.Get();
    return component && resolve ? &resolve(*component) : nullptr;
  }
};

namespace {

template <class... Args>
struct EventName;
template <>
struct EventName<> {
  static constexpr const char* kValue = "Event";
};
template <>
struct EventName<bool> {
  static constexpr const char* kValue = "Event(bool)";
};
template <>
struct EventName<int> {
  static constexpr const char* kValue = "Event(int)";
};
template <>
struct EventName<float> {
  static constexpr const char* kValue = "Event(float)";
};
template <>
struct EventName<std::string> {
  static constexpr const char* kValue = "Event(string)";
};
template <>
struct EventName<engine::Vector2> {
  static constexpr const char* kValue = "Event(Vector2)";
};

}  // namespace

}  // namespace orvessa

namespace lua {

template <class... Args>
struct Stack<orvessa::EventHandle<Args...>>
    : detail::ReadThroughTry<orvessa::EventHandle<Args...>> {
  using Handle = orvessa::EventHandle<Args...>;
  static constexpr const char* kExpected = orvessa::EventName<Args...>::kValue;

  static bool Accepts(lua_State* L, int i) { return luaL_testudata(L, i, kExpected) != nullptr; }
  static bool TryRead(lua_State* L, int i, Handle& out) {
    auto* handle = static_cast<Handle*>(luaL_testudata(L, i, kExpected));
    if (!handle) return false;
    out = *handle;
    return true;
  }
  static void Push(lua_State* L, const Handle& handle) {
    void* memory = lua_newuserdata(L, sizeof(Handle));
    new (memory) Handle(handle);
    if (luaL_newmetatable(L, kExpected) != 0) Fill(L);
    lua_setmetatable(L, -2);
  }

 private:
  static typename Handle::EventType& Live(lua_State* L) {
    auto* handle = static_cast<Handle*>(luaL_checkudata(L, 1, kExpected));
    typename Handle::EventType* event = handle->Get();
    if (!event) luaL_error(L, "attempt to use an event of a destroyed object");
    return *event;
  }

  // Calls the function in its upvalue with (x, y) made into a Vector2.
  static int CallWithVector2(lua_State* L) {
    const engine::Vector2 value(static_cast<float>(luaL_checknumber(L, 1)),
                                static_cast<float>(luaL_checknumber(L, 2)));
    lua_pushvalue(L, lua_upvalueindex(1));
    Stack<engine::Vector2>::Push(L, value);
    lua_call(L, 1, 0);
    return 0;
  }

  static int AddListener(lua_State* L) {
    auto& event = Live(L);
    if constexpr ((std::is_same_v<Args, engine::Vector2> || ...)) {
      // Delegates pass plain values only: the vector crosses as two numbers to a closure that
      // makes it a Vector2 for the script's function.
      luaL_checktype(L, 2, LUA_TFUNCTION);
      lua_pushvalue(L, 2);
      lua_pushcclosure(L, CallWithVector2, 1);
      const auto call = Stack<std::function<void(float, float)>>::Read(L, -1, "AddListener");
      lua_pop(L, 1);
      lua_pushinteger(L, event.AddListener([call](const engine::Vector2& v) { call(v.x, v.y); }));
    } else {
      const auto listener = Stack<std::function<void(Args...)>>::Read(L, 2, "AddListener");
      lua_pushinteger(L, event.AddListener(listener));
    }
    return 1;
  }
  static int RemoveListener(lua_State* L) {
    auto& event = Live(L);
    const int id = Stack<int>::Read(L, 2, "RemoveListener");
    lua_pushboolean(L, event.RemoveListener(id) ? 1 : 0);
    return 1;
  }
  static int RemoveAllListeners(lua_State* L) {
    Live(L).RemoveAllListeners();
    return 0;
  }
  static int Invoke(lua_State* L) {
    auto& event = Live(L);
    if constexpr (sizeof...(Args) == 0) {
      event.Invoke();
    } else {
      event.Invoke(Stack<Args...>::Read(L, 2, "Invoke"));
    }
    return 0;
  }
  static int ListenerCount(lua_State* L) {
    lua_pushinteger(L, Live(L).ListenerCount());
    return 1;
  }
  static int PersistentListenerCount(lua_State* L) {
    lua_pushinteger(L, Live(L).PersistentListenerCount());
    return 1;
  }
  static int Copy(lua_State* L) {
    Handle copy;
    copy.own = std::make_shared<typename Handle::EventType>(Live(L));
    Push(L, copy);
    return 1;
  }
  static int Collect(lua_State* L) {
    static_cast<Handle*>(lua_touserdata(L, 1))->~Handle();
    return 0;
  }

  static void Fill(lua_State* L) {
    static const luaL_Reg methods[] = {{"AddListener", AddListener},
                                       {"RemoveListener", RemoveListener},
                                       {"RemoveAllListeners", RemoveAllListeners},
                                       {"Invoke", Invoke},
                                       {"ListenerCount", ListenerCount},
                                       {"PersistentListenerCount", PersistentListenerCount},
                                       {"Copy", Copy},
                                       {nullptr, nullptr}};
    lua_pushcfunction(L, Collect);
    lua_setfield(L, -2, "__gc");
    luaL_newlib(L, methods);
    lua_setfield(L, -2, "__index");
  }
};

}  // namespace lua

namespace orvessa {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Dropdown;
using engine::ui::EventSystem;
using engine::ui::Graphic;
using engine::ui::InputField;
using engine::ui::PointerInputModule;
using engine::ui::RectTransform;
using engine::ui::ScrollRect;
using engine::ui::Selectable;
using engine::ui::Slider;
using engine::ui::Text;
using engine::ui::TextMetric;
using engine::ui::Toggle;

namespace {

// The handle of the event `Getter` gives on a C; the setter copies a handle's event in (nil:
// an empty event).
template <class C, class... Args>
EventHandle<Args...> ViewOf(C& control, engine::Event<Args...>& (*resolve)(engine::Component&)) {
  EventHandle<Args...> handle;
  handle.owner = &control;
  handle.resolve = resolve;
  return handle;
}

template <class... Args>
engine::Event<Args...> EventFrom(const std::optional<EventHandle<Args...>>& handle) {
  if (handle) {
    if (const engine::Event<Args...>* event = handle->Get()) return *event;
  }
  return {};
}

engine::Event<>& ClickOf(engine::Component& c) {
  return static_cast<Button&>(c).OnClick();
}
engine::Event<bool>& ToggleChangeOf(engine::Component& c) {
  return static_cast<Toggle&>(c).OnValueChanged();
}
engine::Event<float>& SliderChangeOf(engine::Component& c) {
  return static_cast<Slider&>(c).OnValueChanged();
}
engine::Event<Vector2>& ScrollChangeOf(engine::Component& c) {
  return static_cast<ScrollRect&>(c).OnValueChanged();
}
engine::Event<int>& DropdownChangeOf(engine::Component& c) {
  return static_cast<Dropdown&>(c).OnValueChanged();
}
engine::Event<std::string>& FieldChangeOf(engine::Component& c) {
  return static_cast<InputField&>(c).OnValueChanged();
}
engine::Event<std::string>& FieldEndOf(engine::Component& c) {
  return static_cast<InputField&>(c).OnEndEdit();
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
  lua::ClassBinder<Selectable>(state, "Selectable")
      .Property("Interactable", &Selectable::GetInteractable, &Selectable::SetInteractable)
      .Method("IsInteractable", &Selectable::IsInteractable)
      .Property(
          "TargetGraphic", [](const Selectable& s) { return s.GetTargetGraphic(); },
          [](Selectable& s, Graphic* g) { s.SetTargetGraphic(g); })
      .Property(
          "HighlightedSprite", [](const Selectable& s) { return s.GetHighlightedSprite(); },
          [](Selectable& s, engine::Sprite* sprite) { s.SetHighlightedSprite(sprite); })
      .Property(
          "PressedSprite", [](const Selectable& s) { return s.GetPressedSprite(); },
          [](Selectable& s, engine::Sprite* sprite) { s.SetPressedSprite(sprite); })
      .Property(
          "DisabledSprite", [](const Selectable& s) { return s.GetDisabledSprite(); },
          [](Selectable& s, engine::Sprite* sprite) { s.SetDisabledSprite(sprite); })
      // 0 normal, 1 highlighted, 2 pressed, 3 disabled.
      .Property("CurrentSelectionState",
                [](const Selectable& s) { return static_cast<int>(s.GetCurrentSelectionState()); })
      .Property("CurrentSprite", &Selectable::GetCurrentSprite)
      .Method("IsPressed", &Selectable::IsPressed);
}

void RegisterButton(lua::LuaState& state) {
  lua::ClassBinder<Button>(state, "Button")
      .Property(
          "OnClick", [](Button& b) { return ViewOf(b, ClickOf); },
          [](Button& b, const std::optional<EventHandle<>>& e) { b.SetOnClick(EventFrom(e)); })
      .Method("Press", &Button::Press);
}

void RegisterToggle(lua::LuaState& state) {
  lua::ClassBinder<Toggle>(state, "Toggle")
      .Property("IsOn", &Toggle::GetIsOn, &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
      .Property(
          "OnValueChanged", [](Toggle& t) { return ViewOf(t, ToggleChangeOf); },
          [](Toggle& t, const std::optional<EventHandle<bool>>& e) {
            t.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterSlider(lua::LuaState& state) {
  lua::ClassBinder<Slider>(state, "Slider")
      .Property("Value", &Slider::GetValue, &Slider::SetValue)
      .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
      .Property("MinValue", &Slider::GetMinValue, &Slider::SetMinValue)
      .Property("MaxValue", &Slider::GetMaxValue, &Slider::SetMaxValue)
      .Property("NormalizedValue", &Slider::GetNormalizedValue, &Slider::SetNormalizedValue)
      .Property(
          "OnValueChanged", [](Slider& s) { return ViewOf(s, SliderChangeOf); },
          [](Slider& s, const std::optional<EventHandle<float>>& e) {
            s.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterScrollRect(lua::LuaState& state) {
  lua::ClassBinder<ScrollRect>(state, "ScrollRect")
      .Property(
          "Content", [](const ScrollRect& s) { return s.GetContent(); },
          [](ScrollRect& s, RectTransform* r) { s.SetContent(r); })
      .Property(
          "Viewport", [](const ScrollRect& s) { return s.GetViewport(); },
          [](ScrollRect& s, RectTransform* r) { s.SetViewport(r); })
      .Property("Horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal)
      .Property("Vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical)
      .Property("Inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
      .Property("DecelerationRate", &ScrollRect::GetDecelerationRate,
                &ScrollRect::SetDecelerationRate)
      .Property(
          "Velocity", [](const ScrollRect& s) { return s.GetVelocity(); },
          [](ScrollRect& s, const Vector2& v) { s.SetVelocity(v); })
      .Method("StopMovement", &ScrollRect::StopMovement)
      .Property(
          "NormalizedPosition", [](const ScrollRect& s) { return s.GetNormalizedPosition(); },
          [](ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); })
      .Property("HorizontalNormalizedPosition", &ScrollRect::GetHorizontalNormalizedPosition,
                &ScrollRect::SetHorizontalNormalizedPosition)
      .Property("VerticalNormalizedPosition", &ScrollRect::GetVerticalNormalizedPosition,
                &ScrollRect::SetVerticalNormalizedPosition)
      .Method("IsDragging", &ScrollRect::IsDragging)
      .Property(
          "OnValueChanged", [](ScrollRect& s) { return ViewOf(s, ScrollChangeOf); },
          [](ScrollRect& s, const std::optional<EventHandle<Vector2>>& e) {
            s.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterDropdown(lua::LuaState& state) {
  lua::ClassBinder<Dropdown>(state, "Dropdown")
      .Property(
          "Options",
          [](const Dropdown& d) {
            std::vector<lua::Value> texts;
            for (const std::string& text : d.GetOptions()) texts.emplace_back(text);
            return texts;
          },
          [](Dropdown& d, const lua::LuaTable& t) { d.SetOptions(Texts(t)); })
      .Method("AddOptions", [](Dropdown& d, const lua::LuaTable& t) { d.AddOptions(Texts(t)); })
      .Method("ClearOptions", &Dropdown::ClearOptions)
      .Property("Value", &Dropdown::GetValue, &Dropdown::SetValue)
      .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
      .Property(
          "CaptionText", [](const Dropdown& d) { return d.GetCaptionText(); },
          [](Dropdown& d, Text* t) { d.SetCaptionText(t); })
      .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
      .Property(
          "OnValueChanged", [](Dropdown& d) { return ViewOf(d, DropdownChangeOf); },
          [](Dropdown& d, const std::optional<EventHandle<int>>& e) {
            d.SetOnValueChanged(EventFrom(e));
          });
}

void RegisterInputField(lua::LuaState& state) {
  lua::ClassBinder<InputField>(state, "InputField")
      .Property(
          "Text", [](const InputField& f) { return f.GetText(); },
          [](InputField& f, const std::string& t) { f.SetText(t); })
      .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
      .Property("CharacterLimit", &InputField::GetCharacterLimit, &InputField::SetCharacterLimit)
      .Property(
          "TextComponent", [](const InputField& f) { return f.GetTextComponent(); },
          [](InputField& f, Text* t) { f.SetTextComponent(t); })
      .Method("IsFocused", &InputField::IsFocused)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField)
      .Property(
          "OnValueChanged", [](InputField& f) { return ViewOf(f, FieldChangeOf); },
          [](InputField& f, const std::optional<EventHandle<std::string>>& e) {
            f.SetOnValueChanged(EventFrom(e));
          })
      .Property(
          "OnEndEdit", [](InputField& f) { return ViewOf(f, FieldEndOf); },
          [](InputField& f, const std::optional<EventHandle<std::string>>& e) {
            f.SetOnEndEdit(EventFrom(e));
          });
}

void RegisterEventSystem(lua::LuaState& state) {
  lua::ClassBinder<EventSystem>(state, "EventSystem")
      .StaticField("Current", [] { return EventSystem::Current(); })
      .StaticField("DragThreshold", [] { return EventSystem::DragThreshold; })
      .Method("IsCurrent", &EventSystem::IsCurrent)
      .Property(
          "CurrentSelectedGameObject",
          [](const EventSystem& e) { return e.GetCurrentSelectedGameObject(); },
          [](EventSystem& e, SceneObject* o) { e.SetSelectedGameObject(o); })
      .Method("SetSelectedGameObject",
              [](EventSystem& e, SceneObject* o) { e.SetSelectedGameObject(o); })
      .Static("RaycastAll",
              [](const Vector2& point) {
                std::vector<lua::Value> hits;
                for (Graphic* graphic : EventSystem::RaycastAll(point)) hits.emplace_back(graphic);
                return hits;
              })
      .Method("IsPointerOverGameObject",
              [](const EventSystem& e, std::optional<int> id) {
                return e.IsPointerOverGameObject(id.value_or(-1));
              })
      .Static("FindHandler", [](SceneObject* object, int flag) {
        return EventSystem::FindHandler(object, static_cast<unsigned>(flag));
      });
  lua::ClassBinder<PointerInputModule>(state, "PointerInputModule")
      .Property("ForceModuleActive", &PointerInputModule::GetForceModuleActive,
                &PointerInputModule::SetForceModuleActive)
      .Method("ShouldActivateModule", &PointerInputModule::ShouldActivateModule);
  lua::ClassBinder<>(state, "TextMetric")
      .Static("Utf16Length", [](const std::string& text) { return TextMetric::Utf16Length(text); })
      .Static("CutToUtf16Units", [](const std::string& text, int units) {
        return TextMetric::CutToUtf16Units(text, units);
      });
}

}  // namespace orvessa
