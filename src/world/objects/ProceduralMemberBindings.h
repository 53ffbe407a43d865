#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/lua/bindings/ScriptRoutines.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/routine/Yield.h"
#include "platform/lua/Lua.h"
#include "world/MapCoordTable.h"
#include "world/ProceduralScriptClasses.h"
#include "world/objects/ProceduralLua.h"
#include "world/objects/ProceduralScriptFamily.h"

// The members every class of the streamed-object tree shows the scripts. Shared classes have
// no bases in the binding layer, so each class's binding binds the members of its bases on its
// own objects through these (ProceduralCity: BindProceduralLuaMembers, which takes the base's
// too), and the members reach the class's own overrides through the virtual calls.
namespace orvessa::procedural_bindings {

// The routine of a generation started from a script holds the object while it runs.
inline engine::Routine HoldWhileRunning(std::shared_ptr<ProceduralBase> object,
                                        engine::Routine body) {
  engine::Yield nested = engine::Yield::Routine(std::move(body));
  co_yield std::move(nested);
  object.reset();
}

template <class T>
void BindProceduralBaseMembers(lua::SharedClassBinder<T>& binder) {
  using Base = ProceduralBase;
  binder
      .Method(
          "SetPos", [](T& self, int32_t x, int32_t z) { self.SetPos(x, z); },
          [](T& self, const engine::Vector3& worldPos) { self.SetPos(worldPos); })
      // Started on the shared routine host; the script gets the routine's handle.
      .Method("Generate",
              [](T& self) {
                return StartMemberRoutine(
                    self, HoldWhileRunning(self.shared_from_this(), self.Generate()));
              })
      .Method("Refresh",
              [](T& self, int32_t lodold, int32_t lodnew) { self.Refresh(lodold, lodnew); })
      .Property("IsNeedGenerate", [](const T& self) { return self.IsNeedGenerate(); })
      .Property(
          "IsNeedUpate", [](const T& self) { return self.IsNeedUpate(); },
          [](T& self, bool value) { self.SetIsNeedUpate(value); })
      .Property("IsLoaded", [](const T& self) { return self.IsLoaded(); })
      .Method("Destroy", [](T& self) { self.Destroy(); })
      .Method("Release", [](T& self) { self.Release(); })
      .Method("ChangeInSight", [](T& self, bool inSight) { self.ChangeInSight(inSight); })
      .Method("ActiveMainObject", [](T& self, bool actived) { self.ActiveMainObject(actived); })
      .Property("Key", [](const T& self) { return self.Key(); })
      .Property("Tile", [](const T& self) { return self.Tile(); })
      .Property("IsInSight", [](const T& self) { return self.IsInSight(); })
      .Property(
          "AlwasyInSight", [](const T& self) { return self.AlwasyInSight(); },
          [](T& self, bool value) { self.SetAlwasyInSight(value); })
      .Property("IsReleased", [](const T& self) { return self.IsReleased(); })
      .Property(
          "Prior", [](const T& self) { return self.Prior(); },
          [](T& self, bool value) { self.SetPrior(value); })
      .Property(
          "SortOrder", [](const T& self) { return self.SortOrder; },
          [](T& self, int32_t value) { self.SortOrder = value; })
      .Property(
          "ElementType", [](const T& self) { return self.ElementType; },
          [](T& self, ElementTagType value) { self.ElementType = value; })
      .Method("UnRelease", [](T& self) { self.UnRelease(); })
      .Property("IsLoading", [](const T& self) { return self.IsLoading(); })
      .Method("CompareLoading",
              [](const T& self, const std::string& path) { return self.CompareLoading(path); })
      .Method("StopObjectLoading", [](T& self) { self.StopObjectLoading(); })
      .Method(
          "SetStopLoadingAction",
          [](T& self, const std::function<void()>& action) { self.SetStopLoadingAction(action); })
      .Method("InstantiateAsyncSlack",
              [](T& self, const std::string& path, const Base::LoadedCall& loadedCall) {
                self.InstantiateAsyncSlack(path, loadedCall);
              })
      .Method("InstantiateAsync",
              [](T& self, const std::string& path, const Base::LoadedCall& loadedCall) {
                self.InstantiateAsync(path, loadedCall);
              })
      .Method("IsOwner",
              [](const T& self, const std::shared_ptr<Base>& own) { return self.IsOwner(own); })
      .Method("Attach", [](T& self, const std::shared_ptr<Base>& ent) { self.Attach(ent); })
      .Method("UnAttach", [](T& self, const std::shared_ptr<Base>& ent) { self.UnAttach(ent); })
      .Method("UnAttachAll", [](T& self) { self.UnAttachAll(); })
      .Method("Check", [](const T& self) { self.Check(); });
}

template <class T>
void BindProceduralLuaMembers(lua::SharedClassBinder<T>& binder) {
  BindProceduralBaseMembers(binder);
  binder
      .Method("CheckUpdatePrefabByLod",
              [](T& self, int32_t curLod) { self.CheckUpdatePrefabByLod(curLod); })
      .Method("UpdateDrawColor", [](T& self) { self.UpdateDrawColor(); })
      .Method("GetMainObject", [](const T& self) { return self.GetMainObject(); })
      // The arguments after the name are passed on; the function's results come back as an
      // array, or nil when nothing was called.
      .Method("CallScriptFunc",
              [](T& self, const std::string& function, const std::vector<lua::Value>& args) {
                return self.CallScriptFunc(function, args);
              })
      .Method("CallScriptFuncSimple",
              [](T& self, const std::string& funcName) { self.CallScriptFuncSimple(funcName); })
      .Method("OnTap", [](T& self) { self.OnTap(); })
      .Method("GetConfig",
              [](const T& self, const std::string& dataName, const std::string& configName) {
                return self.GetConfig(dataName, configName);
              })
      .Method("AddFlag", [](T& self, ElementFlag f) { self.AddFlag(f); })
      .Method("RemoveFlag", [](T& self, ElementFlag f) { self.RemoveFlag(f); })
      .Method("HaveFlag", [](const T& self, ElementFlag f) { return self.HaveFlag(f); })
      .Property(
          "ElementSize", [](const T& self) { return self.ElementSize; },
          [](T& self, ElementSizeType value) { self.ElementSize = value; })
      .Property(
          "PoolType", [](const T& self) { return self.PoolType; },
          [](T& self, int32_t value) { self.PoolType = value; })
      .Method("EnableBoxCollider", [](T& self, engine::SceneObject* r,
                                      bool isEnabled) { self.EnableBoxCollider(r, isEnabled); })
      // The end callback may be left out.
      .Method("FadeIn", [](T& self, engine::SceneObject* ob, bool isFadeIn,
                           const ProceduralLua::FadeEndCall& endCallback) {
        self.FadeIn(ob, isFadeIn, endCallback);
      });
}

// The element's own instance members (ProceduralElememt), with those of every scripted
// streamed object; the map creatures carry them too. ShowFlagAlways is only assigned (reading
// it gives nil).
template <class T>
void BindProceduralElememtMembers(lua::SharedClassBinder<T>& binder) {
  BindProceduralLuaMembers(binder);
  binder.Method("LoadMainObj", [](T& self, const std::string& prefab) { self.LoadMainObj(prefab); })
      .Method("DestroyMainObj", [](T& self, bool enableFade) { self.DestroyMainObj(enableFade); })
      .Property(
          "ShowFlagAlways", [](const T&) { return lua::Value(); },
          [](T& self, bool value) { self.SetShowFlagAlways(value); })
      .Method("BeginGenerate", [](T& self) { self.BeginGenerate(); })
      .Method("StopGenerate", [](T& self) { self.StopGenerate(); })
      .Method("DestroyByOutSight", [](T& self) { self.DestroyByOutSight(); })
      .Method("UpdateDrawState", [](T& self) { self.UpdateDrawState(); });
}

}  // namespace orvessa::procedural_bindings
