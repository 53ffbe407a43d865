#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/serial/Instantiate.h"
#include "platform/engine/serial/TemplateFormat.h"
#include "resources/update/DownLoadHelper.h"
#include "resources/update/DownLoadHelperResetEnv.h"
#include "support/ScopedSettings.h"
#include "ui/components/DynamicEventEmitor.h"

namespace {

using engine::SceneObject;
using orvessa::DynamicEventEmitor;
using orvessa::DynmaicModuleMask;
using orvessa::DynmaicOperation;
using orvessa::DynmaicParamData;
using EmittedEvents = std::vector<std::string>;

class DynamicEventEmitorTest : public orvessa_testing::ScriptFixture {
 protected:
  DynamicEventEmitorTest() {
    Run(R"(
      sent = {}
      Events = {}
      function Events:Emit(name, target, started, extra)
        table.insert(sent, name .. '|' .. (target and target.Name or 'nil') .. '|' ..
                           tostring(started) .. '|' .. tostring(extra))
      end
    )");
  }

  // What the scripts received since the last look.
  EmittedEvents Received() {
    EmittedEvents events;
    for (const lua::Value& value : Run("local s = sent; sent = {}; return table.unpack(s)")) {
      events.push_back(value.AsString());
    }
    return events;
  }

  // An inactive object with an emitter of one item per operation, and a second start item
  // without a target.
  DynamicEventEmitor* MakeEmitter(const std::string& name, DynmaicModuleMask mask) {
    SceneObject* object = Make(name);
    object->SetActive(false);
    auto* emitter = object->AddComponent<DynamicEventEmitor>();
    emitter->moduleMask = mask;
    SceneObject* target = Make(name + "Target", object);
    using Op = DynmaicOperation;
    for (Op op :
         {Op::EventOnEnable, Op::EventOnStart, Op::EventOnDisable, Op::EventOnDestroy, Op::None}) {
      emitter->items.push_back(
          {target, op, "EVT." + name + "." + std::to_string(static_cast<int>(op))});
    }
    emitter->items.push_back({nullptr, Op::EventOnStart, "EVT." + name + ".bare"});
    return emitter;
  }
};

// The first enable comes before the start: its items go out with isStarted false; the start
// sets it and sends its items in list order; later moments carry true. No third parameter.
TEST_F(DynamicEventEmitorTest, EachMomentSendsItsItemsTheFirstEnableBeforeTheStart) {
  DynamicEventEmitor* emitter = MakeEmitter("Notice", DynmaicModuleMask::None);
  SceneObject* object = emitter->GetSceneObject();
  object->SetActive(true);
  EXPECT_EQ(Received(), (EmittedEvents{"EVT.Notice.2|NoticeTarget|false|nil"}));
  EXPECT_FALSE(emitter->isStarted);
  Step();
  EXPECT_TRUE(emitter->isStarted);
  EXPECT_EQ(Received(),
            (EmittedEvents{"EVT.Notice.1|NoticeTarget|true|nil", "EVT.Notice.bare|nil|true|nil"}));

  object->SetActive(false);
  object->SetActive(true);
  Step();
  emitter->DoManual();
  EXPECT_EQ(Received(), (EmittedEvents{"EVT.Notice.3|NoticeTarget|true|nil",
                                       "EVT.Notice.2|NoticeTarget|true|nil",
                                       "EVT.Notice.0|NoticeTarget|true|nil"}));
  engine::DestroyImmediate(object);
  // Disable runs before destroy; the target, a child, goes with the object.
  const EmittedEvents last = Received();
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0], "EVT.Notice.3|NoticeTarget|true|nil");
  EXPECT_EQ(last[1].substr(0, 13), "EVT.Notice.4|");

  // An emitter without items sends nothing at any moment.
  SceneObject* quiet = Make("Quiet");
  quiet->AddComponent<DynamicEventEmitor>();
  Step();
  engine::DestroyImmediate(quiet);
  EXPECT_EQ(Received(), EmittedEvents{});
}

// After a hot update of the language texts the environment reset sends again the start items
// of the active, enabled emitters whose mask holds I18N; those with the mask None, disabled or
// on inactive objects stay quiet, and so does a reset without the language update.
TEST_F(DynamicEventEmitorTest, ALanguageUpdateResendsTheStartItemsOfLanguageEmitters) {
  DynamicEventEmitor* language = MakeEmitter("Lang", DynmaicModuleMask::I18N);
  DynamicEventEmitor* plain = MakeEmitter("Plain", DynmaicModuleMask::None);
  DynamicEventEmitor* off = MakeEmitter("Off", DynmaicModuleMask::I18N);
  DynamicEventEmitor* hidden = MakeEmitter("Hidden", DynmaicModuleMask::I18N);
  for (DynamicEventEmitor* emitter : {language, plain, off, hidden}) {
    emitter->GetSceneObject()->SetActive(true);
  }
  Step();
  off->SetEnabled(false);
  hidden->GetSceneObject()->SetActive(false);
  Received();

  for (bool updated : {false, true}) {
    testing_support::ScopedValue<bool> i18n(orvessa::DownLoadHelper::IsUpdatedI18N, updated);
    engine::Routine reset = orvessa::ResetEnv();
    for (int steps = 0; steps < 10 && !reset.Step().ended; ++steps) {
    }
    if (!updated) {
      EXPECT_EQ(Received(), EmittedEvents{});
    } else {
      EXPECT_EQ(Received(),
                (EmittedEvents{"EVT.Lang.1|LangTarget|true|nil", "EVT.Lang.bare|nil|true|nil"}));
      EXPECT_FALSE(orvessa::DownLoadHelper::IsUpdatedI18N);
    }
  }
}

// Scripts build and drive an emitter in its script forms: the two tables of values, items as
// tables, Refresh by operation, the mask and the started flag as values.
TEST_F(DynamicEventEmitorTest, ScriptsFillAndDriveAnEmitter) {
  Make("Board");
  Make("Flag");
  Run(R"(
    local e = DynamicEventEmitor.New(Board)
    e.items = {
      {target = Flag, operation = DynmaicOperation.EventOnEnable, key = 'EVT.A'},
      {operation = DynmaicOperation.None, key = 'EVT.B'},
    }
    e.moduleMask = DynmaicModuleMask.I18N
    emitter = e
    mask, count, firstKey = e.moduleMask, #e.items, e.items[1].key
    e:Refresh(DynmaicOperation.EventOnEnable)
    e:DoManual()
    started = e.isStarted
  )");
  EXPECT_EQ(Global("mask").AsInteger(), 1);
  EXPECT_EQ(Global("count").AsInteger(), 2);
  EXPECT_EQ(Global("firstKey").AsString(), "EVT.A");
  EXPECT_FALSE(Global("started").AsBool());
  EXPECT_EQ(Received(), (EmittedEvents{"EVT.A|Flag|false|nil", "EVT.B|nil|false|nil"}));
  EXPECT_NE(ErrorOf("emitter.items = {{target = 5}}"), "");
  EXPECT_NE(ErrorOf("emitter.items = {7}"), "");
  EXPECT_NE(ErrorOf("emitter.items = {{operation = 5}}"), "");
  EXPECT_EQ(Run("return #emitter.items")[0].AsInteger(), 2);
}

// A template carries the mask and the items, and a copy sends with its own target.
TEST_F(DynamicEventEmitorTest, ATemplateCarriesTheItems) {
  SceneObject* loaded = engine::TemplateFormat::Load("notice", R"({"format": 1, "root": {
      "name": "NoticeWin", "children": [{"name": "Body"}],
      "components": [{"type": "DynamicEventEmitor", "fields": {"moduleMask": 1, "items": [
        {"target": {"ref": "Body"}, "operation": 1, "key": "EVT.Sample.NoticeShown"}]}}]}})",
                                                     {});
  ASSERT_NE(loaded, nullptr) << (log_.Errors().empty() ? "" : log_.Errors().front());
  SceneObject* window = engine::Instantiate(loaded);
  engine::DestroyImmediate(loaded);
  auto* emitter = window->GetComponent<DynamicEventEmitor>();
  EXPECT_EQ(emitter->moduleMask, DynmaicModuleMask::I18N);
  ASSERT_EQ(emitter->items.size(), 1u);
  EXPECT_EQ(emitter->items[0].target.Get(), window->GetTransform()->Find("Body")->GetSceneObject());
  Step();
  EXPECT_EQ(Received(), (EmittedEvents{"EVT.Sample.NoticeShown|Body|true|nil"}));
  EXPECT_EQ(engine::TemplateFormat::Load("bad", R"({"format": 1, "root": {"name": "Bad",
      "components": [{"type": "DynamicEventEmitor", "fields": {"items": [{"kee": "x"}]}}]}})",
                                         {}),
            nullptr);
  engine::DestroyImmediate(window);
}

}  // namespace
