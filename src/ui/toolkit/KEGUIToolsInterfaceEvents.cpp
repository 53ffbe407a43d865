/*
 * Attaches Lua functions to UI controls, so that a click, a toggle, a slider move, a page change
 * or a tap calls the script. An attaching method typically resolves the control from a loose
 * object, stops if a check fails, wraps the Lua function in a handler and adds it to the event
 * chosen for that control. Click and toggle handlers record the last clicked object in shared
 * toolkit state before they call Lua. One-shot handlers carry their own listener id, and click
 * replacement keeps a shared record of the event it set aside until its handler has run.
 */
#include "ui/toolkit/KEGUIToolsInterfaceEvents.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/helper/TextFormat.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/KEGUIToolsState.h"
#include "platform/engine/app/Debug.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/LuaFunction.h"
#include "platform/lua/LuaState.h"
#include "platform/lua/LuaTable.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "ui/components/GuideButtonDisable.h"
#include "ui/components/HeroMasteryLoopPage.h"
#include "ui/components/HyperlinkText.h"
#include "ui/components/NoContinueClickButton.h"
#include "ui/components/PageScrollView.h"
#include "ui/components/SripteInteractHelper.h"
#include "ui/components/UIHoldDownObject.h"
#include "ui/components/UIScrollPageSwitch.h"
#include "ui/toolkit/KEGUIToolsObjects.h"
#include "ui/window/DelayClickButton.h"

namespace orvessa {

namespace {

using engine::Event;
using engine::Ref;
using engine::ui::Button;

constexpr const char* kNullButton = "!Input param1[button] is null.";
constexpr const char* kNullFunc = "!Input param2[func] is null.";

// Writes the state that lastClick() reads. Because the handlers call it before the Lua function, a
// script can already use IsLastClick inside its own callback.
void RecordClick(engine::SceneObject* object) {
  toolkit_detail::State().events.lastClick = object;
}

// An event that a listener finds again when it fires: the control's event may have been
// replaced meanwhile (a tutorial lock, a replace), and its owner may be gone.
template <class... Args>
struct EventSlot {
  // Meant for adding a listener right after the slot is built. Code that runs later goes through
  // `find` instead.
  Event<Args...>* event = nullptr;
  // Gives the event as it is at the time of the call, or null when the owning component is gone,
  // so callers test the result first.
  std::function<Event<Args...>*()> find;
};

// The event of a component found again through a weak reference.
template <class C, class... Args>
EventSlot<Args...> SlotOf(C& component, Event<Args...>& (*resolve)(C&)) {
  // The lambda captures the weak reference and the resolver rather than the event's address, so
  // each call looks the event up anew.
  Ref<C> ref(&component);
  return {&resolve(component), [ref, resolve]() -> Event<Args...>* {
            C* live = ref.Get();
            return live ? &resolve(*live) : nullptr;
          }};
}

// This and the next three functions give every event the same shape, a plain function from
// component to event. SlotOf can then store a pointer to it, whether the event is a public field
// or comes from a getter.
Event<>& DelayedClickOf(DelayClickButton& b) {
  return b.onClick;
}
Event<>& NoContinueClickOf(NoContinueClickButton& b) {
  return b.onClick;
}
Event<>& ButtonClickOf(Button& b) {
  return b.OnClick();
}
Event<bool>& ToggleChangeOf(engine::ui::Toggle& t) {
  return t.OnValueChanged();
}

// The click event a handler goes to: the delayed button's, else (when allowed) the
// non-repeating button's, else the button's own.
EventSlot<> ClickSlot(Button& button, bool allowNoContinue) {
  engine::SceneObject* object = button.GetSceneObject();
  // The order of the tests decides: an object that carries both a DelayClickButton and a
  // NoContinueClickButton uses the delayed one.
  if (auto* delayed = object->GetComponent<DelayClickButton>()) {
    return SlotOf(*delayed, &DelayedClickOf);
  }
  // AddClickInternal passes false, so its handler goes to the button's own event even when the
  // object has a NoContinueClickButton.
  if (allowNoContinue) {
    if (auto* single = object->GetComponent<NoContinueClickButton>()) {
      return SlotOf(*single, &NoContinueClickOf);
    }
  }
  return SlotOf(button, &ButtonClickOf);
}

// Adds a listener that runs once: after its call it removes exactly itself from the event it
// was added to (as that event is then), and copies of it left in set-aside events stay quiet.
template <class... Args>
void AddOnce(const EventSlot<Args...>& slot, std::function<void(Args...)> body) {
  // Shared because the listener must know its own id, which exists only once AddListener has
  // returned. If AddListener returns 5, the lambda built beforehand reads 5 from here when it
  // fires. Copies of the lambda share the same `done`.
  struct Once {
    int id = 0;
    bool done = false;
  };
  auto once = std::make_shared<Once>();
  once->id = slot.event->AddListener([once, find = slot.find, body](Args... args) {
    if (once->done) return;
    // Set before the body runs, so an event raised again from inside the Lua function stops at the
    // check above instead of calling it twice.
    once->done = true;
    body(args...);
    // Looked up only after the body, since the script may have replaced the event or destroyed the
    // control; null leaves nothing to remove from.
    if (Event<Args...>* event = find()) event->RemoveListener(once->id);
  });
}

// func(luaself, button, args) after recording the button's object as the last click.
std::function<void()> ClickHandler(Button& button, const lua::LuaFunction& func,
                                   const lua::Value& luaself, const lua::Value& args) {
  // Held weakly because the handler can outlive the button, for instance in an event that was set
  // aside. If the button is gone, neither lastClick nor Lua is touched.
  Ref<Button> ref(&button);
  return [ref, func, luaself, args] {
    Button* live = ref.Get();
    if (!live) return;
    RecordClick(live->GetSceneObject());
    func.Call({luaself, lua::Value(live), args});
  };
}

std::function<void(bool)> ToggleHandler(engine::ui::Toggle& toggle, const lua::LuaFunction& func,
                                        const lua::Value& luaself, const lua::Value& arg) {
  // Works like ClickHandler, with the new state placed before the extra argument: switching the
  // toggle on calls func(luaself, toggle, true, arg).
  Ref<engine::ui::Toggle> ref(&toggle);
  return [ref, func, luaself, arg](bool isOn) {
    engine::ui::Toggle* live = ref.Get();
    if (!live) return;
    RecordClick(live->GetSceneObject());
    func.Call({luaself, lua::Value(live), isOn, arg});
  };
}

// The control of kind T behind the value, or the complaint `missing` (or the one for a
// missing function) and none.
template <class T>
T* ControlTarget(engine::Object* obj, const lua::LuaFunction& func, const char* missing) {
  // The control is checked before the function, so when both are missing only `missing` is logged.
  // A null result means the complaint is already written and the caller simply returns.
  T* control = KEGUIToolsObjects::GetComponentByObj<T>(obj);
  if (!control) {
    KEGUITools::LuaLog(missing);
    return nullptr;
  }
  if (func.IsEmpty()) {
    KEGUITools::LuaLog(kNullFunc);
    return nullptr;
  }
  return control;
}

// The button behind the value, or the complaint for it (or for a missing function) and none.
Button* ClickTarget(engine::Object* obj, const lua::LuaFunction& func) {
  return ControlTarget<Button>(obj, func, kNullButton);
}

// The listener type is taken from the event, so one helper serves events with no value, a bool, a
// number, a text or a position.
template <class E>
void AddKept(E& event, bool removeListener, typename E::Listener listener) {
  // Clearing must come before adding, or the new listener would be removed along with the old
  // ones.
  if (removeListener) event.RemoveAllListeners();
  event.AddListener(std::move(listener));
}

// The pending replace of the button, none when it has none.
std::shared_ptr<toolkit_detail::ClickReplace> PendingReplace(const Button& button) {
  auto& replaced = toolkit_detail::State().events.replaced;
  // The list holds weak references, so it does not keep finished records alive. Sweeping the
  // expired ones at each lookup stops it from growing.
  std::erase_if(replaced, [](const auto& weak) { return weak.expired(); });
  for (const auto& weak : replaced) {
    std::shared_ptr<toolkit_detail::ClickReplace> record = weak.lock();
    // A record whose handler has begun to run is `done` and no longer counts as pending, even
    // while its listener still keeps it alive.
    if (record && !record->done && record->button.Get() == &button) return record;
  }
  return nullptr;
}

lua::Value Vector2Value(const engine::Vector2& value) {
  lua::LuaState* state = toolkit_detail::OpenScriptState();
  // A table can only be made in an open script state; without one the caller gets an empty value
  // in place of the position.
  if (!state) return {};
  lua::LuaTable table = state->NewTable();
  table.Set("x", value.x);
  table.Set("y", value.y);
  return table;
}

using PageHook = std::function<void(int, engine::Transform*)>;

PageHook PageHandler(const lua::LuaFunction& func, const lua::Value& luaself,
                     const lua::Value& args) {
  // The view counts pages from 0 and Lua from 1, so page 0 reaches the script as 1.
  return [func, luaself, args](int page, engine::Transform* child) {
    func.Call({luaself, page + 1, lua::Value(child), args});
  };
}

// The scene sprite behind the value, or the complaint for it and none.
SripteInteractHelper* SpriteTarget(engine::Object* trans) {
  // Both failures are logged here, each with its own text, so callers need only test for null.
  engine::Transform* transform = KEGUIToolsObjects::GetObjTransform(trans);
  if (!transform) {
    KEGUITools::LuaLog("!Input param1[Transform] is null.");
    return nullptr;
  }
  auto* helper = transform->GetSceneObject()->GetComponent<SripteInteractHelper>();
  if (!helper) KEGUITools::LuaLog("!Input param3[SripteInteractHelper] is null.");
  return helper;
}

void TweenSlider(engine::Object* object, float value, float duration, bool snapping,
                 const lua::LuaFunction& callback) {
  auto* slider = KEGUIToolsObjects::GetComponentByObj<engine::ui::Slider>(object);
  if (!slider) {
    KEGUITools::LuaLog("!Input param1[slider] is null.");
    return;
  }
  // The tween goes on after this function returns, so both lambdas hold the slider weakly. If it
  // is destroyed midway, the getter yields 0 and the setter does nothing.
  Ref<engine::ui::Slider> ref(slider);
  auto tween = engine::tween::Tweens::To([ref] { return ref ? ref.Get()->GetValue() : 0.0f; },
                                         [ref, snapping](float v) {
                                           // Snapping rounds every step on the way, not just the
                                           // last: 1.4 is set as 1, 1.6 as 2, and 2.5 as 3, since
                                           // std::round takes halves away from zero.
                                           if (engine::ui::Slider* live = ref.Get())
                                             live->SetValue(snapping ? std::round(v) : v);
                                         },
                                         value, duration);
  tween->SetTarget(slider);
  // An empty function, as SetSliderValueChange passes, registers no completion handler at all.
  if (!callback.IsEmpty()) tween->OnComplete([callback] { callback.Call(); });
}

}  // namespace

engine::SceneObject* KEGUIToolsInterfaceEvents::lastClick() {
  return toolkit_detail::State().events.lastClick.Get();
}

void KEGUIToolsInterfaceEvents::SetlastClick(engine::SceneObject* object) {
  RecordClick(object);
}

bool KEGUIToolsInterfaceEvents::IsLastClick(engine::Object* object) {
  // Compares identity, so the clicked object's Button component gives false. While there is no
  // last click, a null argument compares equal and gives true.
  return object == lastClick();
}

void KEGUIToolsInterfaceEvents::AddClick(engine::Object* obj, const lua::LuaFunction& func,
                                         const lua::Value& luaself, bool removeListener,
                                         const lua::Value& args) {
  Button* button = ClickTarget(obj, func);
  if (!button) return;
  // Built before the lock is looked for, because the same handler goes to either destination.
  std::function<void()> handler = ClickHandler(*button, func, luaself, args);
  // With a GuideButtonDisable present, the handler and the removeListener choice are both handed
  // to it, and no event of the button is changed here.
  if (auto* lock = button->GetSceneObject()->GetComponent<GuideButtonDisable>()) {
    lock->AddButonCallback(std::move(handler), removeListener);
    return;
  }
  // Clearing applies to whichever event ClickSlot picks. With a DelayClickButton on the object,
  // removeListener empties that component's event and leaves the button's own listeners in place.
  AddKept(*ClickSlot(*button, true).event, removeListener, std::move(handler));
}

void KEGUIToolsInterfaceEvents::AddClickOnce(engine::Object* button, const lua::LuaFunction& func,
                                             const lua::Value& luaself, const lua::Value& args) {
  Button* target = ClickTarget(button, func);
  if (!target) return;
  AddOnce(ClickSlot(*target, true), ClickHandler(*target, func, luaself, args));
}

void KEGUIToolsInterfaceEvents::AddClickReplace(engine::Object* button,
                                                const lua::LuaFunction& func,
                                                const lua::Value& luaself, const lua::Value& args) {
  Button* target = ClickTarget(button, func);
  if (!target) return;
  // Take two replaces before a click, first with A and then with B. The first stores the original
  // event and adds A; the second finds the record, removes A and adds B; the click runs B and puts
  // the original event back.
  std::shared_ptr<toolkit_detail::ClickReplace> record = PendingReplace(*target);
  if (record) {
    // The original event is already set aside: only the pending handler changes.
    if (Event<>* event = record->target()) event->RemoveListener(record->handlerId);
  } else {
    record = std::make_shared<toolkit_detail::ClickReplace>();
    record->button = target;
    // The copy has to be taken before the next line swaps in the empty event, or the button's
    // listeners would be lost.
    record->kept = target->OnClick();
    target->SetOnClick(Event<>());
    // This entry is only a weak one. The listener added below captures the record and so owns it;
    // once that listener is gone, the record expires and PendingReplace drops the entry.
    toolkit_detail::State().events.replaced.push_back(record);
  }
  // Chosen after the swap, so on a plain button the handler lands in the new, empty event. If the
  // object has a DelayClickButton or NoContinueClickButton, the handler goes there, and it is
  // still the button's own event that is set aside.
  const EventSlot<> slot = ClickSlot(*target, true);
  // Stored anew on every replace, because the slot may differ from last time. It must follow the
  // removal above, which still needs the old target.
  record->target = slot.find;
  std::function<void()> body = ClickHandler(*target, func, luaself, args);
  record->handlerId = slot.event->AddListener([record, body] {
    if (record->done) return;
    // Marked before the Lua call, so another click during it is ignored and PendingReplace stops
    // offering this record.
    record->done = true;
    body();
    // Needed when the handler sits on a DelayClickButton or NoContinueClickButton, whose event
    // SetOnClick below does not exchange.
    if (Event<>* event = record->target()) event->RemoveListener(record->handlerId);
    // The set-aside event returns as a whole, so listeners added to the temporary event in the
    // meantime do not carry over.
    if (Button* live = record->button.Get()) live->SetOnClick(record->kept);
  });
}

void KEGUIToolsInterfaceEvents::AddClickInternal(engine::Object* button,
                                                 const std::function<void()>& action,
                                                 bool removeListener) {
  Button* target = KEGUIToolsObjects::GetComponentByObj<Button>(button);
  if (!target) {
    engine::Debug::Log("!Input param1[button] is null.\n");
    return;
  }
  // Calling an empty std::function throws std::bad_function_call, so it is refused now rather than
  // at the first click.
  if (!action) {
    engine::Debug::Log("!Input param2[func] is null.\n");
    return;
  }
  // The action is added as it is, without ClickHandler, so a click that runs it does not change
  // lastClick by itself.
  AddKept(*ClickSlot(*target, false).event, removeListener, action);
}

void KEGUIToolsInterfaceEvents::RemoveClickListener(engine::Object* obj) {
  // Separates the two failures: a null or dead object is logged, while a living object without a
  // button is passed over in silence.
  if (!toolkit_detail::IsAlive(obj)) {
    KEGUITools::LuaLog(kNullButton);
    return;
  }
  if (Button* button = KEGUIToolsObjects::GetComponentByObj<Button>(obj))
    button->OnClick().RemoveAllListeners();
}

void KEGUIToolsInterfaceEvents::AddLongPressed(engine::Object* button, float startTime,
                                               float interval, const lua::LuaFunction& func,
                                               const lua::Value& luaself, const lua::Value& args) {
  engine::SceneObject* object = KEGUIToolsObjects::GetSceneObject(button);
  if (!object) {
    engine::Debug::Log(kNullButton);
    return;
  }
  auto* hold = object->GetComponent<UIHoldDownObject>();
  // The component is added only when missing, so repeated calls adjust one UIHoldDownObject
  // instead of piling up several.
  if (!hold) hold = object->AddComponent<UIHoldDownObject>();
  hold->_startTime = startTime;
  hold->_interval = interval;
  // Clearing comes before the function check, so a call with an empty function detaches the old
  // handler and still stores the new times.
  hold->_onLongpress.RemoveAllListeners();
  if (func.IsEmpty()) return;
  // Lua gets back the very object the caller passed, not a resolved Button: a script that gave a
  // scene object receives that scene object.
  const lua::Value control(button);
  hold->_onLongpress.AddListener([func, luaself, control, args] {
    func.Call({luaself, control, args});
  });
}

void KEGUIToolsInterfaceEvents::AddToggleClick(engine::Object* obj, const lua::LuaFunction& func,
                                               const lua::Value& luaself, bool removeListener,
                                               const lua::Value& arg) {
  auto* toggle = ControlTarget<engine::ui::Toggle>(obj, func, "!Input param1[toggle] is null.");
  if (!toggle) return;
  std::function<void(bool)> handler = ToggleHandler(*toggle, func, luaself, arg);
  // Follows the same rule as AddClick: the lock, when present, takes the handler and the
  // removeListener choice, and the toggle's event is left alone.
  if (auto* lock = toggle->GetSceneObject()->GetComponent<GuideButtonDisable>()) {
    lock->AddToggleCallback(std::move(handler), removeListener);
    return;
  }
  AddKept(toggle->OnValueChanged(), removeListener, std::move(handler));
}

void KEGUIToolsInterfaceEvents::AddToggleOnce(engine::Object* toggle, const lua::LuaFunction& func,
                                              const lua::Value& luaself, const lua::Value& arg) {
  auto* target = ControlTarget<engine::ui::Toggle>(toggle, func, "!Input param1[toggle] is null.");
  if (!target) return;
  // The toggle has a single event to choose from, so the slot is built directly from it, with no
  // counterpart to ClickSlot.
  AddOnce(SlotOf(*target, &ToggleChangeOf), ToggleHandler(*target, func, luaself, arg));
}

void KEGUIToolsInterfaceEvents::AddSliderChange(engine::Object* slider,
                                                const lua::LuaFunction& func,
                                                const lua::Value& luaself, bool removeListener,
                                                const lua::Value& args) {
  auto* target = ControlTarget<engine::ui::Slider>(slider, func, "!Input param1[slider] is null.");
  if (!target) return;
  // Lua receives the resolved Slider, whatever kind of object the caller passed. Unlike click and
  // toggle handlers, this one does not record lastClick.
  const lua::Value control(target);
  AddKept(target->OnValueChanged(), removeListener, [func, luaself, control, args](float value) {
    func.Call({luaself, control, value, args});
  });
}

void KEGUIToolsInterfaceEvents::AddScrowViewChange(engine::Object* scrollView,
                                                   const lua::LuaFunction& func,
                                                   const lua::Value& luaself, bool removeListener,
                                                   const lua::Value& args) {
  auto* target =
      ControlTarget<engine::ui::ScrollRect>(scrollView, func, "!Input param1[slider] is null.");
  if (!target) return;
  Ref<engine::ui::ScrollRect> ref(target);
  AddKept(target->OnValueChanged(), removeListener,
          [ref, func, luaself, args](engine::Vector2 position) {
            engine::ui::ScrollRect* live = ref.Get();
            if (!live) return;
            engine::ui::RectTransform* content = live->GetContent();
            // Read when the event fires, so the script gets the content's position at that moment;
            // a scroll view without content reports a default vector.
            const engine::Vector2 at = content ? content->GetAnchoredPosition() : engine::Vector2();
            func.Call({luaself, lua::Value(live), position.x, position.y, args, Vector2Value(at)});
          });
}

void KEGUIToolsInterfaceEvents::AddDropDownValueChange(engine::Object* dropdown,
                                                       const lua::LuaFunction& func,
                                                       const lua::Value& luaself,
                                                       bool removeListener) {
  auto* target =
      ControlTarget<engine::ui::Dropdown>(dropdown, func, "!Input param1[dropdown] is null.");
  if (!target) return;
  AddKept(target->OnValueChanged(), removeListener, [func, luaself](int index) {
    func.Call({luaself, index});
  });
}

void KEGUIToolsInterfaceEvents::AddDropDownOptions(engine::Object* dropdown,
                                                   const std::vector<std::string>& texts) {
  auto* target = KEGUIToolsObjects::GetComponentByObj<engine::ui::Dropdown>(dropdown);
  if (!target) {
    engine::Debug::Log("AddDropDownOptions failed, param1[dropdown] is null.");
    return;
  }
  // Works on a copy and sets it once at the end. With options A, B, C and the text X the result is
  // X, B, C; with option A and the texts X, Y it is X, Y.
  std::vector<std::string> options = target->GetOptions();
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i < options.size()) {
      options[i] = texts[i];
    } else {
      options.push_back(texts[i]);
    }
  }
  target->SetOptions(std::move(options));
}

void KEGUIToolsInterfaceEvents::AddInputFieldValueChange(engine::Object* inputField,
                                                         const lua::LuaFunction& func,
                                                         const lua::Value& luaself,
                                                         bool removeListener) {
  auto* target =
      ControlTarget<engine::ui::InputField>(inputField, func, "!Input param1[inputField] is null.");
  if (!target) return;
  AddKept(target->OnValueChanged(), removeListener, [func, luaself](const std::string& text) {
    func.Call({luaself, text});
  });
}

void KEGUIToolsInterfaceEvents::AddInputFieldEndEdit(engine::Object* inputField,
                                                     const lua::LuaFunction& func,
                                                     const lua::Value& luaself,
                                                     bool removeListener) {
  auto* target =
      ControlTarget<engine::ui::InputField>(inputField, func, "!Input param1[inputField] is null.");
  if (!target) return;
  // The final text is dropped on purpose of the signature: Lua is called with luaself alone.
  AddKept(target->OnEndEdit(), removeListener,
          [func, luaself](const std::string&) { func.Call({luaself}); });
}

void KEGUIToolsInterfaceEvents::SetInputFieldCharactLimit(engine::Object* inputField, int max) {
  auto* target = KEGUIToolsObjects::GetComponentByObj<engine::ui::InputField>(inputField);
  if (!target) {
    KEGUITools::LuaLog("!Input param1[inputField] is null.");
    return;
  }
  target->SetCharacterLimit(max);
}

void KEGUIToolsInterfaceEvents::AddHyperlinkClick(engine::Object* trans,
                                                  const lua::LuaFunction& func,
                                                  const lua::Value& luaself,
                                                  const lua::Value& args) {
  auto* text = KEGUIToolsObjects::GetComponentByObj<HyperlinkText>(trans);
  if (!text) return;
  // An assignment, not an added listener, so the component keeps one script function and the
  // latest call wins.
  text->onClickHyperLink = [func, luaself, args] { func.Call({luaself, args}); };
}

void KEGUIToolsInterfaceEvents::AddPageSwitchViewValueChange(engine::Object* trans,
                                                             const lua::LuaFunction& func,
                                                             const lua::Value& luaself,
                                                             const lua::Value& args) {
  auto* pages = KEGUIToolsObjects::GetComponentByObj<UIScrollPageSwitch>(trans);
  if (!pages) return;
  // The page is passed on unchanged, without the + 1 that PageHandler applies, so the two kinds of
  // page callback may number pages differently.
  pages->onPageChange = [func, luaself, args](int page) { func.Call({luaself, page, args}); };
}

void KEGUIToolsInterfaceEvents::AddPageViewValueChange(engine::Object* trans,
                                                       const lua::LuaFunction& func,
                                                       const lua::Value& luaself,
                                                       const lua::Value& args) {
  if (auto* view = KEGUIToolsObjects::GetComponentByObj<PageScrollView>(trans)) {
    view->onPageChanged = PageHandler(func, luaself, args);
  }
}

void KEGUIToolsInterfaceEvents::AddPageRenderingChange(engine::Object* trans,
                                                       const lua::LuaFunction& func,
                                                       const lua::Value& luaself,
                                                       const lua::Value& args) {
  if (auto* view = KEGUIToolsObjects::GetComponentByObj<PageScrollView>(trans)) {
    // A separate hook from onPageChanged, so a script can set both on one view without one
    // displacing the other.
    view->onNewPageRendering = PageHandler(func, luaself, args);
  }
}

void KEGUIToolsInterfaceEvents::SetMasteryPageChange(engine::Object* trans, int page, bool move) {
  if (auto* carousel = KEGUIToolsObjects::GetComponentByObj<HeroMasteryLoopPage>(trans)) {
    // The reverse of the shift in PageHandler: page 3 in Lua is index 2 in the carousel.
    carousel->JumpToPage(page - 1, move);
  }
}

void KEGUIToolsInterfaceEvents::AddSripteClick(engine::Object* trans, const lua::LuaFunction& func,
                                               const lua::Value& luaself, const lua::Value& arg) {
  // Checked here although SpriteTarget checks it again, so that the complaints keep their order:
  // transform first, then function, then helper.
  if (!KEGUIToolsObjects::GetObjTransform(trans)) {
    KEGUITools::LuaLog("!Input param1[Transform] is null.");
    return;
  }
  if (func.IsEmpty()) {
    KEGUITools::LuaLog(kNullFunc);
    return;
  }
  SripteInteractHelper* helper = SpriteTarget(trans);
  if (!helper) return;
  helper->onEventTap.AddListener([func, luaself, arg] { func.Call({luaself, arg}); });
}

void KEGUIToolsInterfaceEvents::CallSripteClick(engine::Object* trans) {
  // Goes through the helper's own OnTap, with null as its argument, rather than calling a Lua
  // function directly.
  if (SripteInteractHelper* helper = SpriteTarget(trans)) helper->OnTap(nullptr);
}

void KEGUIToolsInterfaceEvents::SetSliderValueChange(engine::Object* slider, float value,
                                                     float duration, bool snapping) {
  TweenSlider(slider, value, duration, snapping, lua::LuaFunction());
}

void KEGUIToolsInterfaceEvents::SetSliderValueChangeWithFinishCB(engine::Object* slider,
                                                                 float value, float duration,
                                                                 bool snapping,
                                                                 const lua::LuaFunction& callback) {
  TweenSlider(slider, value, duration, snapping, callback);
}

void KEGUIToolsInterfaceEvents::SetButtonNoClick(engine::Object* obj, bool enable) {
  Button* button = KEGUIToolsObjects::GetComponentByObj<Button>(obj);
  if (!button) {
    KEGUITools::LuaWarning(
        Format("SetButtonNoClick faild,Not found Button, {0}",
               toolkit_detail::IsAlive(obj) ? obj->GetName() : std::string("null")));
    return;
  }
  // Despite the method's name, `enable` goes straight to the flag: true makes the button
  // interactable and false stops it.
  button->SetInteractable(enable);
}

void KEGUIToolsInterfaceEvents::SetTapTip(engine::SceneObject* object, const std::string& text) {
  if (!toolkit_detail::IsAlive(object)) return;
  engine::Transform* tip = object->GetTransform()->Find("TapTip");
  if (!tip) {
    engine::Debug::Log(Format("Not found transform[{0}] in {1}", object->GetName(),
                              KEGUITools::GetHierarchy(object)));
    return;
  }
  auto* dropdown = tip->GetSceneObject()->GetComponent<engine::ui::Dropdown>();
  if (!dropdown) return;
  std::vector<std::string> options = dropdown->GetOptions();
  // Index 0 exists only in a filled list, so an empty one gets its first entry instead. Later
  // options keep their texts.
  if (options.empty()) {
    options.push_back(text);
  } else {
    options[0] = text;
  }
  dropdown->SetOptions(std::move(options));
}

void KEGUIToolsInterfaceEvents::DoCallback(const lua::Value& /*callback*/,
                                           const lua::Value& /*parameter*/) {
  // Program callbacks never cross to the scripts, so every value a script passes is one to
  // ignore.
}

}  // namespace orvessa
