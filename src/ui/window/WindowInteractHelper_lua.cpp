/*
 * Makes the window stack callable from scripts under the class name WindowInteractHelper. Much of
 * the binding hands member functions straight to the binder; lambdas stand where a script call
 * needs adapting first: a list table turned into a vector of names, a name that may not be text,
 * or one script name shared by two C++ overloads. Nothing is stored here, so window state stays in
 * the stack object each call receives.
 */
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/lua/Constructors.h"
#include "platform/lua/Lua.h"
#include "ui/UiSubsystem.h"
#include "ui/window/UIController.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

using Value = lua::Value;
using H = WindowInteractHelper;

// The names of a list table, in order; entries that are not text are skipped.
std::vector<std::string> NamesOf(const lua::LuaTable& list) {
  // An empty table gives an empty vector, and LoadWindow is then still called, with no names.
  std::vector<std::string> names;
  if (list.IsEmpty()) return names;
  // Script arrays count from 1, so the last index is included. Skipped entries leave no gap:
  // {"Bag", 7, "Mail"} becomes {"Bag", "Mail"}, so a position in the result need not match the
  // position in the table.
  for (int64_t i = 1, n = list.Length(); i <= n; ++i) {
    const Value name = list.Get(i);
    if (name.GetKind() == Value::Kind::String) names.push_back(name.AsString());
  }
  return names;
}

}  // namespace

void RegisterWindowInteractHelper(lua::LuaState& state) {
  lua::ClassBinder<H> binder(state, "WindowInteractHelper");
  // WindowSortOrderSpan has just a getter, while bindSceneInput can also be written from scripts.
  binder.Static("New", lua::ComponentConstructor<H>())
      .StaticField("WindowSortOrderSpan", [] { return H::WindowSortOrderSpan; })
      .Property(
          "bindSceneInput", [](const H& stack) { return stack.bindSceneInput; },
          [](H& stack, bool bind) { stack.bindSceneInput = bind; })
      .Method("PopUISortOrder", &H::PopUISortOrder)
      .Method("RevertUISortOrder", &H::RevertUISortOrder)
      .Method(
          "DestroyUI", [](H& stack, const std::string& name) { stack.DestroyUI(name); },
          [](H& stack, UIController* controller, bool fromController) {
            // Second callable under the script name DestroyUI: it takes the controller itself and
            // passes fromController on, where the first takes the window's name alone.
            stack.DestroyUI(controller, fromController);
          })
      // A nil name does nothing.
      .Method("ShowWindow",
              [](H& stack, const Value& name, const Value& args, const ReturnBoolFunc& finished,
                 const Value& owner) {
                // The name arrives as a raw Value so that a call without text can be dropped here.
                // A number or a table is dropped like nil, and this binding does not call
                // `finished` in that case.
                if (name.GetKind() != Value::Kind::String) return;
                stack.ShowWindow(name.AsString(), args, finished, owner);
              })
      .Method("CloneWindow", &H::CloneWindow)
      .Method("LoadWindow",
              [](H& stack, const lua::LuaTable& names, const ReturnBoolFunc& finished,
                 const Value& owner) { stack.LoadWindow(NamesOf(names), finished, owner); })
      .Method("PreloadUIWindow", &H::PreloadUIWindow)
      .Method("SetPreloadRoot", &H::SetPreloadRoot)
      .Method("GetPreloadRoot", &H::GetPreloadRoot)
      .Method("CloseWindow", &H::CloseWindow)
      .Method("CloseOrDestroy", &H::CloseOrDestroy)
      .Method("ClosePopWinAll", &H::ClosePopWinAll)
      .Method("CloseAllPopupMenu", &H::CloseAllPopupMenu)
      .Method(
          "ActiveWindow",
          [](H& stack, const std::string& name, bool shown) { stack.ActiveWindow(name, shown); },
          [](H& stack, UIController* controller, bool shown) {
            // As with DestroyUI, one script name serves both a window name and a controller;
            // `shown` is passed on unchanged.
            stack.ActiveWindow(controller, shown);
          })
      .Method("GetWindow", &H::GetWindow)
      .Method("GetWinObject", &H::GetWinObject)
      .Method("IsOpen", &H::IsOpen)
      .Method("IsLoad", &H::IsLoad)
      .Method("GetOpenUICount", &H::GetOpenUICount)
      .Method("IsFloatUI", &H::IsFloatUI)
      .Method("SetUISortingOrder", &H::SetUISortingOrder)
      .Method("GetUISortingOrder", &H::GetUISortingOrder)
      .Method("RefreshCamera", &H::RefreshCamera)
      .Method("SetWinCamera", &H::SetWinCamera)
      .Method("SyncWinCamera", &H::SyncWinCamera)
      .Method("SetBeforeOpenCallback", &H::SetBeforeOpenCallback)
      .Method("SetBeforeCloseCallback", &H::SetBeforeCloseCallback);
}

}  // namespace orvessa
