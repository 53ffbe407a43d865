/*
 * Publishes the fog manager to Lua as the enum FogInfoType and one class, FogMgr, whose members
 * forward to the C++ class. The field getters are lambdas or functions that ask the manager when
 * they are called, so registration stores no value that could go stale. One binder collects the
 * members listed here and is then handed on to the functions for drawing, picking and clearing.
 */
#include <cstdint>

#include "core/lua/bindings/EventHandles.h"
#include "core/lua/bindings/MathTables.h"
#include "overlays/FogInfoType.h"
#include "overlays/FogMgr.h"
#include "overlays/FogMgrBindings.h"
#include "overlays/OverlaysSubsystem.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/EnumTable.h"
#include "platform/lua/Lua.h"

namespace orvessa {

namespace {

// Lets ViewOf find the event through the general component type. The downcast has no check at run
// time, so the component must be a FogMgr; the OnStateChanged property keeps to this by passing
// its own F.
engine::Event<>& StateChangedOf(engine::Component& c) {
  return static_cast<FogMgr&>(c).OnStateChanged();
}

}  // namespace

void RegisterFogMgr(lua::LuaState& state) {
  using F = FogMgr;
  using Kind = FogInfoType;
  // The strings are the names that scripts see, separate from the enumerators, so a new enumerator
  // has to be listed here as well.
  lua::BindEnum<Kind>(state, "FogInfoType",
                      {{"Locked", Kind::Locked},
                       {"Unlocked", Kind::Unlocked},
                       {"Addunlocked", Kind::Addunlocked},
                       {"Allunlocked", Kind::Allunlocked},
                       {"KindAndMailunlocked", Kind::KindAndMailunlocked},
                       {"Processunlocked", Kind::Processunlocked},
                       {"BitFoxIdx", Kind::BitFoxIdx}});
  BindFogPickingTypes(state);
  lua::ClassBinder<F> binder(state, "FogMgr");
  // IsInFog is overloaded, hence lambdas with spelled-out parameters: two integers or a Vector3
  // for the static form, fogIdx and withTemp for the instance form. OnStateChanged needs the
  // const_cast because its getter receives a const object while StateChangedOf takes a mutable
  // one.
  binder.Static("New", lua::ComponentConstructor<F>())
      .StaticField("Instance", [] { return F::Instance(); })
      .StaticField("CellCount", [] { return F::CellCount(); })
      .StaticField("FogCellSizeXByMeter", [] { return F::FogCellSizeXByMeter(); })
      .StaticField("FogCellSizeYByMeter", [] { return F::FogCellSizeYByMeter(); })
      .StaticField("FogIndexMax", [] { return F::FogIndexMax(); })
      .StaticField("FogBlockSize", [] { return F::FogBlockSize; })
      .StaticField("ScoutRange", &F::ScoutRange, &F::SetScoutRange)
      .StaticField(
          "isFogOpen", [] { return F::isFogOpen; }, [](bool open) { F::isFogOpen = open; })
      .StaticField(
          "FogDebug", [] { return F::FogDebug; }, [](int32_t level) { F::FogDebug = level; })
      .Static("OnMapSizeChanged", &F::OnMapSizeChanged)
      .Static("IsReady", &F::IsReady)
      .Static("FogFromServer", &F::FogFromServer)
      .Static("FogFromServerBit", &F::FogFromServerBit)
      .Static("Reset", &F::Reset)
      .Static("UnlockCellFog", &F::UnlockCellFog)
      .Static("FogSetScene", &F::FogSetScene)
      .Static("FogOn", &F::FogOn)
      .Static("FogOff", &F::FogOff)
      .Static("FogSwapOnOff", &F::FogSwapOnOff)
      .Static("EnableFog", &F::EnableFog)
      .Static("ToFogIndex", &F::ToFogIndex)
      .Static("FromFogIndex", &F::FromFogIndex)
      .Static("ParseFogIndex", &F::ParseFogIndex)
      .Static("Coord2FogIndex", &F::Coord2FogIndex)
      .Static("Coord2FogCell", &F::Coord2FogCell)
      .Static("Pos2FogCell", &F::Pos2FogCell)
      .Static("Pos2FogIndex", &F::Pos2FogIndex)
      .Static("FogIndex2Coord", &F::FogIndex2Coord)
      .Static("FogCell2Coord", &F::FogCell2Coord)
      .Static(
          "IsInFog", [](int32_t coordX, int32_t coordZ) { return F::IsInFog(coordX, coordZ); },
          [](const engine::Vector3& position) { return F::IsInFog(position); })
      .Method("IsInFog",
              [](const F& f, int32_t fogIdx, bool withTemp) { return f.IsInFog(fogIdx, withTemp); })
      .Static("IsInFogByRange", &F::IsInFogByRange)
      .Static("GetUnlockCount", &F::GetUnlockCount)
      .Static("GetUnlockPercentage", &F::GetUnlockPercentage)
      .Property("OnStateChanged",
                [](const F& f) { return ViewOf(const_cast<F&>(f), &StateChangedOf); })
      .Method("ShowFogInfo", &F::ShowFogInfo)
      .Method("DebugShow", &F::DebugShow);
  BindFogDrawing(binder);
  BindFogPicking(binder);
  BindFogClearing(binder);
}

}  // namespace orvessa
