#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreSubsystem.h"
#include "core/lua/KEGUITools.h"
#include "core/lua/bindings/ScriptLists.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/TypeRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/WindowInteractHelper.h"

namespace orvessa {

namespace {

void BindEvents(lua::ClassBinder<>& binder) {
  using lua::Value;
  binder
      .StaticField(
          "EnableInternlEvent", [] { return KEGUITools::EnableInternlEvent; },
          [](bool on) { KEGUITools::EnableInternlEvent = on; })
      .Static("EmitEvent", [](const std::string& name,
                              const Value& param) { KEGUITools::EmitEvent(name, param); })
      .Static("EmitEvent3", [](const std::string& name, const Value& p1, const Value& p2,
                               const Value& p3) { KEGUITools::EmitEvent3(name, p1, p2, p3); })
      .Static("EmitEvent4",
              [](const std::string& name, const Value& p1, const Value& p2, const Value& p3,
                 const Value& p4) { KEGUITools::EmitEvent4(name, p1, p2, p3, p4); })
      .Static("EmitEvent5",
              [](const std::string& name, const Value& p1, const Value& p2, const Value& p3,
                 const Value& p4,
                 const Value& p5) { KEGUITools::EmitEvent5(name, p1, p2, p3, p4, p5); })
      .Static("RegisterOnEvent", &KEGUITools::RegisterOnEvent)
      .Static("UnRegisterOnEvent", &KEGUITools::UnRegisterOnEvent)
      .Static("GetEventBase", &KEGUITools::GetEventBase)
      .Static("IsInitedEvents", &KEGUITools::IsInitedEvents);
}

void BindPrinting(lua::ClassBinder<>& binder) {
  binder.Static("LuaLog", &KEGUITools::LuaLog)
      .Static("LuaWarning", &KEGUITools::LuaWarning)
      .Static("LuaLogError", &KEGUITools::LuaLogError)
      .Static("GetHierarchy",
              [](engine::SceneObject* object) { return KEGUITools::GetHierarchy(object); })
      .Static("Tick", &KEGUITools::Tick)
      .Static("ShowPanelInfo", &KEGUITools::ShowPanelInfo);
}

void BindTableLookups(lua::ClassBinder<>& binder) {
  using engine::Component;
  using engine::SceneObject;
  // nil reads as an object (the first overload), which has no table.
  binder
      .Static(
          "GetLuaBehaviour",
          [](SceneObject* object) { return KEGUITools::GetLuaBehaviour(object); },
          [](Component* component) { return KEGUITools::GetLuaBehaviour(component); })
      .Static("GetNodeLuaTab",
              [](SceneObject* object) { return KEGUITools::GetNodeLuaTab(object); })
      .Static("SetNodeLuaTab", &KEGUITools::SetNodeLuaTab)
      // A rect transform stands for its object's transform.
      .Static(
          "GetBaseUILua",
          [](engine::Transform* transform) { return KEGUITools::GetBaseUILua(transform); },
          [](engine::ui::RectTransform* rect) {
            return KEGUITools::GetBaseUILua(rect ? rect->GetTransform() : nullptr);
          })
      .Static("BindOutlet", &KEGUITools::BindOutlet)
      // The component type by its registered name; an unknown name is an error for the script.
      .Static("GetComponentByObj",
              [](engine::Object* object, const std::string& typeName) {
                const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
                if (!type) throw std::invalid_argument("GetComponentByObj: no type " + typeName);
                return KEGUITools::GetComponentByObj(object, *type);
              })
      .Static("GetSceneObject", &KEGUITools::GetSceneObject);
}

void BindWindows(lua::ClassBinder<>& binder) {
  binder
      .Static("GetHierarchyUI",
              [](engine::SceneObject* object) { return KEGUITools::GetHierarchyUI(object); })
      .Static("GetWindowInteractHelper", &KEGUITools::GetWindowInteractHelper)
      .Static("GetOpenUICount", &KEGUITools::GetOpenUICount);
}

// GetResPathOnPeristent2 gives the scripts two results: the path and the byte offset.
void BindResourcePaths(lua::ClassBinder<>& binder) {
  binder.Static("GetResPath", &KEGUITools::GetResPath)
      .Static("GetResPathOnPeristent", &KEGUITools::GetResPathOnPeristent)
      .Static("GetResPathOnPeristent2", [](const std::string& relativePath,
                                           const std::string& fallback) {
        int64_t offset = 0;
        std::string path = KEGUITools::GetResPathOnPeristent2(relativePath, fallback, offset);
        return std::make_tuple(std::move(path), offset);
      });
}

void BindProfiler(lua::ClassBinder<>& binder) {
  binder.StaticField("ProfilerMax", [] { return KEGUITools::ProfilerMax; })
      .Static("StartProfiler", &KEGUITools::StartProfiler)
      .Static("UpdateProfiler", &KEGUITools::UpdateProfiler)
      .Static("EndProfiler", &KEGUITools::EndProfiler)
      .Static("AddProfilerUIFilter",
              [](const lua::LuaTable& names) { KEGUITools::AddProfilerUIFilter(StringsOf(names)); })
      .Static("CheckProfilerUI", &KEGUITools::CheckProfilerUI);
}

void BindTime(lua::ClassBinder<>& binder) {
  binder.Static("NowTime", &KEGUITools::NowTime)
      .Static("SetServerTime", &KEGUITools::SetServerTime)
      .Static("GetServerTime", &KEGUITools::GetServerTime)
      .Static("SetServerNextDayZeroTime", &KEGUITools::SetServerNextDayZeroTime)
      .Static("GetServerNextDayZeroTime", &KEGUITools::GetServerNextDayZeroTime)
      .Static("GetNativeTimeMillisecond", &KEGUITools::GetNativeTimeMillisecond)
      .Static("UntilZeroSecond", &KEGUITools::UntilZeroSecond)
      .Static("UntilUTCZeroTimeMillisecond", &KEGUITools::UntilUTCZeroTimeMillisecond)
      .Static(
          "GetUTCSharpTimeMillisecond",
          [](int year, int month, int day) {
            return KEGUITools::GetUTCSharpTimeMillisecond(year, month, day);
          },
          [](int hour) { return KEGUITools::GetUTCSharpTimeMillisecond(hour); })
      .Static("FormatTime", &KEGUITools::FormatTime)
      // nil arguments are the empty text, which the toolkit answers with its complaint.
      .Static("ParesStrToDate", [](const std::optional<std::string>& timeStr,
                                   const std::optional<std::string>& formatStr) {
        return KEGUITools::ParesStrToDate(timeStr.value_or(""), formatStr.value_or(""));
      });
}

void BindIdentifiers(lua::ClassBinder<>& binder) {
  binder.StaticField("UUIDKEY", [] { return std::string(KEGUITools::UUIDKEY); })
      .Static("GetUUID", &KEGUITools::GetUUID)
      .Static("NewUUID", &KEGUITools::NewUUID)
      .Static("StrToBase64", &KEGUITools::StrToBase64)
      .Static("Base64ToStr", &KEGUITools::Base64ToStr)
      .Static("ConvertMD5", &KEGUITools::ConvertMD5)
      .Static("GetRandomNumBySeed", &KEGUITools::GetRandomNumBySeed);
}

void BindProcess(lua::ClassBinder<>& binder) {
  binder
      .StaticField(
          "IntMinValue", [] { return KEGUITools::IntMinValue; },
          [](int32_t value) { KEGUITools::IntMinValue = value; })
      .StaticField(
          "IntMaxValue", [] { return KEGUITools::IntMaxValue; },
          [](int32_t value) { KEGUITools::IntMaxValue = value; })
      .Static("IsAndroid64bit", &KEGUITools::IsAndroid64bit)
      .Static("NewLine", &KEGUITools::NewLine)
      .Static("DontDestroyWindow", &KEGUITools::DontDestroyWindow)
      .Static("QuitGame", &KEGUITools::QuitGame)
      .Static("foo1", &KEGUITools::foo1)
      .Static("ResetStatics", &KEGUITools::ResetStatics);
}

void BindTexts(lua::ClassBinder<>& binder) {
  binder.Static("RemoveRichTextColorTags", &KEGUITools::RemoveRichTextColorTags);
}

// GetTranslationText takes the script's trailing arguments as one array (its last parameter).
void BindWebRequests(lua::ClassBinder<>& binder) {
  binder.Static("GetTextFromUrl", &KEGUITools::GetTextFromUrl)
      .Static("GetDataFromUrl", &KEGUITools::GetDataFromUrl)
      .Static("PostDataFromUrl", &KEGUITools::PostDataFromUrl)
      .Static("GetTranslationText", &KEGUITools::GetTranslationText)
      // A nil URL is refused by the recoder like an empty one, rather than as a script error.
      .Static("SetSpriteFromUrl", [](const std::optional<std::string>& url, int width, int height,
                                     engine::Object* control, const lua::LuaFunction& callback) {
        KEGUITools::SetSpriteFromUrl(url.value_or(""), width, height, control, callback);
      });
}

}  // namespace

void RegisterKEGUITools(lua::LuaState& state) {
  lua::ClassBinder<> binder(state, "KEGUITools");
  BindEvents(binder);
  BindPrinting(binder);
  BindTableLookups(binder);
  BindResourcePaths(binder);
  BindProfiler(binder);
  BindTime(binder);
  BindIdentifiers(binder);
  BindProcess(binder);
  BindWindows(binder);
  BindWebRequests(binder);
  BindTexts(binder);
}

}  // namespace orvessa
