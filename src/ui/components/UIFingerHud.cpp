/*
 * Moves, shows and hides two marker images in response to pinch events sent by scripts. Waking
 * finds the outlet, starting takes the images from it, and enabling or disabling adds or drops the
 * event registrations. A delivered event reaches a UIFingerHudMessages handler through the names
 * in StaticType, and the handler calls the matching private method. Positions come from the
 * event's arguments through PositionAt.
 */
#include "ui/components/UIFingerHud.h"

#include <memory>

#include "core/lua/EventArgs.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/UIWaitCo.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/lua/LuaTable.h"
#include "platform/ui/Image.h"
#include "ui/toolkit/KEGUIToolsControls.h"
#include "ui/toolkit/KEGUIToolsPositions.h"
#include "ui/window/UILuaOutlet.h"

namespace orvessa {

namespace {

// A script vector ({x, y} or {x = , y = }) among the event's parameters; zero for anything else.
engine::Vector2 PositionAt(const EventArgs* args, size_t index) {
  if (!args) return {};
  const lua::Value& value = args->At(index);
  if (value.GetKind() != lua::Value::Kind::Table) return {};
  const lua::LuaTable table = value.AsTable();
  lua::Value x = table.Get("x");
  lua::Value y = table.Get("y");
  // The array form is tried only when both names are absent, and its indices start at 1 as Lua's
  // do: {120, 80} gives (120, 80).
  if (x.IsNil() && y.IsNil()) {
    x = table.Get(1);
    y = table.Get(2);
  }
  return {static_cast<float>(x.AsNumber()), static_cast<float>(y.AsNumber())};
}

// The part after the last dot has to agree with a message name added in StaticType, so a new event
// needs an entry in both places.
constexpr const char* kPinchEvents[] = {"EVT.Show.PinchingBegin", "EVT.Show.PinchingUpdate",
                                        "EVT.Show.PinchingEnd", "EVT.Show.PinchingPivot"};

// Seconds the pivot marker stays.
constexpr float kPivotShown = 0.7f;

}  // namespace

// The message handlers the toolkit's delivery calls, by the last part of the event name.
struct UIFingerHudMessages {
  static void Begin(engine::Component& c, const engine::MessageArg& arg) {
    static_cast<UIFingerHud&>(c).Place(arg, true);
  }
  static void Update(engine::Component& c, const engine::MessageArg& arg) {
    // Only moves the markers: an update with no begin before it leaves hidden markers hidden.
    static_cast<UIFingerHud&>(c).Place(arg, false);
  }
  static void End(engine::Component& c, const engine::MessageArg& /*arg*/) {
    static_cast<UIFingerHud&>(c).PinchingEnd();
  }
  static void Pivot(engine::Component& c, const engine::MessageArg& arg) {
    static_cast<UIFingerHud&>(c).PinchingPivot(arg);
  }
};

const engine::TypeInfo& UIFingerHud::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("UIFingerHud", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<UIFingerHud>(); });
    info.AddMessage("PinchingBegin", &UIFingerHudMessages::Begin);
    info.AddMessage("PinchingUpdate", &UIFingerHudMessages::Update);
    info.AddMessage("PinchingEnd", &UIFingerHudMessages::End);
    info.AddMessage("PinchingPivot", &UIFingerHudMessages::Pivot);
    return info;
  }();
  return type;
}

void UIFingerHud::OnWake() {
  outlet_ = GetComponent<UILuaOutlet>();
  // Global and never switched off again: every later event goes to its listeners first.
  KEGUITools::EnableInternlEvent = true;
}

void UIFingerHud::OnStart() {
  // With an outlet present, this replaces images assigned earlier through SetTouch0 or SetTouch1;
  // without one, those stay.
  if (const UILuaOutlet* outlet = outlet_.Get()) {
    touch0_ = outlet->GetBindComponent<engine::ui::Image>("Touch0");
    touch1_ = outlet->GetBindComponent<engine::ui::Image>("Touch1");
  }
}

void UIFingerHud::OnEnable() {
  for (const char* name : kPinchEvents) KEGUITools::RegisterOnEvent(name, this);
}

void UIFingerHud::OnDisable() {
  // Names no event, only this component, as the counterpart of the four registrations made in
  // OnEnable.
  KEGUITools::UnRegisterOnEvent(this);
}

void UIFingerHud::Place(const engine::MessageArg& arg, bool show) {
  const EventArgs* args = EventArgs::From(arg);
  engine::ui::Image* markers[] = {touch0_.Get(), touch1_.Get()};
  for (size_t i = 0; i < 2; ++i) {
    // A missing marker is skipped without shifting the pairing: argument 1 still belongs to Touch1
    // when Touch0 is absent.
    if (!markers[i]) continue;
    // Placed before it is shown, so a marker does not appear at its previous spot first.
    KEGUIToolsPositions::SetAnchoredPosByScreenPos(markers[i], PositionAt(args, i), offsetzero);
    if (show) KEGUIToolsControls::SetActive(markers[i]->GetSceneObject(), true);
  }
}

void UIFingerHud::PinchingEnd() {
  for (engine::ui::Image* marker : {touch0_.Get(), touch1_.Get()}) {
    if (marker) KEGUIToolsControls::SetActive(marker->GetSceneObject(), false);
  }
}

void UIFingerHud::PinchingPivot(const engine::MessageArg& arg) {
  // The pivot has no image of its own; it borrows the first finger's marker and reads only the
  // first argument.
  engine::ui::Image* marker = touch0_.Get();
  if (!marker) return;
  KEGUIToolsPositions::SetAnchoredPosByScreenPos(marker, PositionAt(EventArgs::From(arg), 0),
                                                 offsetzero);
  KEGUIToolsControls::SetActive(marker->GetSceneObject(), true);
  // The callback keeps its own reference, so it hides the image shown here even if SetTouch0
  // assigns another meanwhile, and does nothing if that image is gone by then.
  const engine::Ref<engine::ui::Image> pivot(marker);
  UIWaitCo::TimeCallback(this, kPivotShown, [pivot] {
    if (engine::ui::Image* shown = pivot.Get())
      KEGUIToolsControls::SetActive(shown->GetSceneObject(), false);
  });
}

}  // namespace orvessa
