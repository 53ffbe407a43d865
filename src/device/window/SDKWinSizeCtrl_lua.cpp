#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/lua/bindings/EventHandles.h"
#include "device/DeviceSubsystem.h"
#include "device/window/SDKWinSizeCtrl.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"
#include "ui/components/FieldBinding.h"

template <>
struct lua::SharedClass<orvessa::RECT> : std::true_type {};

namespace orvessa {

namespace {

engine::Event<int, int, bool>& ResolutionChangedOf(engine::Component& c) {
  return static_cast<SDKWinSizeCtrl&>(c).resolutionChangedEvent;
}

void BindRect(lua::LuaState& state) {
  lua::SharedClassBinder<RECT>(state, "RECT")
      .Static("New", [] { return std::make_shared<RECT>(); })
      .Property(
          "Left", [](const RECT& rect) { return rect.Left; },
          [](RECT& rect, int32_t value) { rect.Left = value; })
      .Property(
          "Top", [](const RECT& rect) { return rect.Top; },
          [](RECT& rect, int32_t value) { rect.Top = value; })
      .Property(
          "Right", [](const RECT& rect) { return rect.Right; },
          [](RECT& rect, int32_t value) { rect.Right = value; })
      .Property(
          "Bottom", [](const RECT& rect) { return rect.Bottom; },
          [](RECT& rect, int32_t value) { rect.Bottom = value; });
}

void BindCursors(lua::LuaState& state) {
  using W = WindowsCursor;
  lua::BindEnum<W>(
      state, "WindowsCursor",
      {{"StandardArrow", W::StandardArrow},
       {"IBeam", W::IBeam},
       {"Hourglass", W::Hourglass},
       {"Crosshair", W::Crosshair},
       {"VerticalArrow", W::VerticalArrow},
       {"DoublePointedArrowPointingNorthwestAndSoutheast",
        W::DoublePointedArrowPointingNorthwestAndSoutheast},
       {"DoublePointedArrowPointingNortheastAndSouthwest",
        W::DoublePointedArrowPointingNortheastAndSouthwest},
       {"DoublePointedArrowPointingWestAndEast", W::DoublePointedArrowPointingWestAndEast},
       {"DoublePointedArrowPointingNorthAndSouth", W::DoublePointedArrowPointingNorthAndSouth},
       {"FourPointedArrowPointingNorthSouthEastAndWest",
        W::FourPointedArrowPointingNorthSouthEastAndWest},
       {"SlashedCircle", W::SlashedCircle},
       {"Hand", W::Hand},
       {"StandardArrowAndSmallHourglass", W::StandardArrowAndSmallHourglass},
       {"ArrowAndQuestionMark", W::ArrowAndQuestionMark}});
}

void BindControl(lua::LuaState& state) {
  using C = SDKWinSizeCtrl;
  using Changed = EventHandle<int, int, bool>;
  lua::ClassBinder<C> binder(state, "SDKWinSizeCtrl");
  binder.Static("New", lua::ComponentConstructor<C>())
      .StaticField(
          "instance", [] { return C::instance.Get(); },
          [](C* control) { C::instance = engine::Ref<C>(control); })
      .StaticField("WM_SIZING", [] { return C::WM_SIZING; })
      .StaticField("WM_CLOSE", [] { return C::WM_CLOSE; })
      .StaticField("GWLP_WNDPROC", [] { return C::GWLP_WNDPROC; })
      .StaticField("WMSZ_LEFT", [] { return C::WMSZ_LEFT; })
      .StaticField("WMSZ_RIGHT", [] { return C::WMSZ_RIGHT; })
      .StaticField("WMSZ_TOP", [] { return C::WMSZ_TOP; })
      .StaticField("WMSZ_BOTTOM", [] { return C::WMSZ_BOTTOM; })
      .StaticField("PLAYER_WND_CLASSNAME", [] { return std::string(C::PLAYER_WND_CLASSNAME); })
      .Static("ChangeCursor", [](WindowsCursor cursor) { C::ChangeCursor(cursor); })
      .Method("SetAspectRatio", &C::SetAspectRatio)
      .Method("OnSwitchFullScreen", &C::OnSwitchFullScreen)
      .Method("ShowBusyCursor", &C::ShowBusyCursor)
      // The event as a handle (AddListener(function(width, height, fullScreen) ...), ...);
      // assigning a handle copies its event in.
      .Property(
          "resolutionChangedEvent",
          [](const C& c) { return ViewOf(const_cast<C&>(c), ResolutionChangedOf); },
          [](C& c, const std::optional<Changed>& e) { c.resolutionChangedEvent = EventFrom(e); });
  BindField(binder, "allowFullscreen", &C::allowFullscreen);
  BindField(binder, "aspectRatioWidth", &C::aspectRatioWidth);
  BindField(binder, "aspectRatioHeight", &C::aspectRatioHeight);
  BindField(binder, "minWidthPixel", &C::minWidthPixel);
  BindField(binder, "minHeightPixel", &C::minHeightPixel);
  BindField(binder, "maxWidthPixel", &C::maxWidthPixel);
  BindField(binder, "maxHeightPixel", &C::maxHeightPixel);
  BindField(binder, "defaultWinSize", &C::defaultWinSize);
}

}  // namespace

// The desktop window control, its rectangle and the system cursor identifiers.
void RegisterSDKWinSizeCtrl(lua::LuaState& state) {
  BindRect(state);
  BindCursors(state);
  BindControl(state);
}

}  // namespace orvessa
