#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "core/lua/EventArgs.h"
#include "core/lua/KEGUITools.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/ObjectStore.h"
#include "platform/engine/core/SceneObject.h"

namespace orvessa_testing {
namespace {

using orvessa::EventArgs;
using orvessa::KEGUITools;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// An internal listener: answers the messages "PinchingBegin" and "Ping" by writing what it
// received into the journal, then runs the test's hook (which may change the registry).
class EventProbe : public engine::Behaviour {
  ENGINE_COMPONENT(EventProbe)

 public:
  // Shared by all probes, so its order is the order of delivery across objects. It outlives a
  // single test, which is why the fixture's constructor clears it.
  static inline std::vector<std::string> journal;
  // Runs after the journal entry is written, so a hook that unregisters its own probe does not
  // lose the entry.
  std::function<void()> onMessage;
  // The list the last message carried.
  engine::Ref<engine::Object> lastList;

  void Receive(const std::string& method, const engine::MessageArg& arg) {
    // From gives null when the argument carries no list; the entry then reads "no list".
    const EventArgs* args = EventArgs::From(arg);
    // The reference is kept past the call so that a test can see whether the list still exists
    // afterwards. The cast is needed because the reference takes a non-const object.
    lastList = engine::Ref<engine::Object>(const_cast<EventArgs*>(args));
    std::string entry = GetName() + "." + method + "(";
    if (args) {
      for (size_t i = 0; i < args->Count(); ++i) {
        if (i > 0) entry += ",";
        const lua::Value& value = args->At(i);
        // Strings are written as they are, numbers as integers and other kinds by type name, so
        // ("p1", "p2", nil) on the object Finger becomes "Finger.PinchingBegin(p1,p2,nil)".
        entry += value.GetKind() == lua::Value::Kind::String ? value.AsString()
                 : value.IsNumber()                          ? std::to_string(value.AsInteger())
                                                             : value.TypeName();
      }
    } else {
      entry += "no list";
    }
    journal.push_back(entry + ")");
    if (onMessage) onMessage();
  }
};

// The type record is built once, on the first call, and the same one is returned from then on. The
// message names listed here must match the last segment of the events the tests send:
// "EVT.Show.Ping" arrives as "Ping".
const engine::TypeInfo& EventProbe::StaticType() {
  static const engine::TypeInfo type = [] {
    engine::TypeInfo info("ScriptEventsProbe", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<EventProbe>(); });
    for (const char* method : {"PinchingBegin", "Ping"}) {
      // `method` is captured by value: it points to a string literal, which lives as long as the
      // program, while a reference to the loop variable would dangle once the loop ends. The cast
      // holds because these handlers belong to EventProbe's own type record.
      info.AddMessage(method, [method](engine::Component& c, const engine::MessageArg& arg) {
        static_cast<EventProbe&>(c).Receive(method, arg);
      });
    }
    return info;
  }();
  return type;
}

class ScriptEvents : public ScriptFixture {
 protected:
  ScriptEvents() { EventProbe::journal.clear(); }

  // Scripts' event system that writes every call into `received` as one line:
  // "<self is Events>|<name>|<count of parameters>|<parameters>".
  void InstallEvents() {
    // Emit is declared with a colon, so its hidden first parameter shows whether the engine passed
    // Events as self. select('#', ...) also counts trailing nils, which the length of a table
    // would not do reliably.
    Run(R"(
      received = {}
      Events = {}
      function Events:Emit(name, ...)
        local parts = {}
        for i = 1, select('#', ...) do parts[#parts + 1] = tostring((select(i, ...))) end
        received[#received + 1] = tostring(self == Events) .. '|' .. name .. '|' ..
            select('#', ...) .. '|' .. table.concat(parts, ',')
      end
    )");
  }

  // Copies the recorded lines in call order, counting from 1 as Lua does. Without InstallEvents
  // there is no such table and the result is empty.
  std::vector<std::string> Received() {
    std::vector<std::string> lines;
    const lua::Value received = Global("received");
    if (received.GetKind() != lua::Value::Kind::Table) return lines;
    const lua::LuaTable table = received.AsTable();
    for (int64_t i = 1; i <= table.Length(); ++i) lines.push_back(table.Get(i).AsString());
    return lines;
  }

  // The object's name becomes the prefix of the probe's journal entries. The probe is not
  // registered for any event here; the tests do that themselves.
  EventProbe* AddProbe(const std::string& name) {
    return engine::SceneObject::Create(name)->AddComponent<EventProbe>();
  }
};

TEST_F(ScriptEvents, EveryFormReachesEventsEmitAsAMethodCallWithNilsInPlace) {
  InstallEvents();
  KEGUITools::EmitEvent("EVT.Game.ApplicationFocusChange", true);
  // Sent without a value, an event still carries one parameter, nil, so the expected line ends in
  // "|1|nil" and not in a count of 0.
  KEGUITools::EmitEvent("EVT.Game.InitFinished");
  KEGUITools::EmitEvent3("EVT.Three", lua::Value(), lua::Value(), lua::Value());
  KEGUITools::EmitEvent4("EVT.Four", 1, lua::Value(), "x", 2.5);
  KEGUITools::EmitEvent5("EVT.Five", "a", "b", "c", "d", lua::Value());
  EXPECT_THAT(Received(),
              ElementsAre("true|EVT.Game.ApplicationFocusChange|1|true",
                          "true|EVT.Game.InitFinished|1|nil", "true|EVT.Three|3|nil,nil,nil",
                          "true|EVT.Four|4|1,nil,x,2.5", "true|EVT.Five|5|a,b,c,d,nil"));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(ScriptEvents, ScriptsSendThroughTheToolkitWithTheirOwnValues) {
  InstallEvents();
  // This Emit replaces the recording one. `same` has to be computed before the EmitEvent3 call,
  // which overwrites `seen` with 1; that call also leaves out its last two values.
  Run(R"(
    payload = {}
    function Events:Emit(name, value) seen = value end
    KEGUITools.EmitEvent('EVT.Table', payload)
    same = seen == payload
    KEGUITools.EmitEvent3('EVT.Three', 1)
  )");
  // Lua compares plain tables by identity, so true means the handler got the very table that was
  // sent, not a copy.
  EXPECT_TRUE(Global("same").AsBool());
  EXPECT_THAT(ErrorOf("KEGUITools.EmitEvent(nil, 1)"),
              HasSubstr("bad argument #1 to 'EmitEvent' (string expected, got nil)"));
}

TEST_F(ScriptEvents, WithoutTheScriptsEventSystemEventsStopQuietlyOrWithOneError) {
  struct Case {
    const char* setup;
    bool error;
  };
  // An `Events` that is no table counts as an event system not set up and stays quiet. A table
  // without a callable Emit logs one error that names the event.
  const std::vector<Case> cases = {
      {"Events = nil", false},
      {"Events = 5", false},
      {"Events = {}", true},
      {"Events = {Emit = 'not a function'}", true},
  };
  for (const Case& c : cases) {
    // The log is shared by all cases, so each one starts from an empty log to keep its count its
    // own.
    log_.Clear();
    Run(c.setup);
    KEGUITools::EmitEvent("EVT.Network.ConnectGate");
    EXPECT_FALSE(KEGUITools::IsInitedEvents()) << c.setup;
    if (c.error) {
      ASSERT_EQ(log_.Errors().size(), 1u) << c.setup;
      EXPECT_THAT(log_.Errors()[0],
                  HasSubstr("Not found func Events.Emit, for emit:EVT.Network.ConnectGate\n"));
    } else {
      EXPECT_EQ(log_.Count(), 0u) << c.setup;
    }
  }
  // The state is detached last because the cases above need the toolkit to look up `Events` in it.
  orvessa::SetToolkitLuaState(nullptr);
  KEGUITools::EmitEvent("EVT.NoState");
  EXPECT_FALSE(KEGUITools::IsInitedEvents());
}

TEST_F(ScriptEvents, AFailingHandlerIsReportedOnceAndTheSenderGoesOn) {
  Run(R"(
    count = 0
    Events = {}
    function Events:Emit(name) count = count + 1; if name == 'EVT.Bad' then error('handler broke') end end
  )");
  EXPECT_TRUE(KEGUITools::IsInitedEvents());
  KEGUITools::EmitEvent("EVT.Bad");
  KEGUITools::EmitEvent("EVT.Good");
  // Emit counts before it raises the error, so 2 means that both events arrived and the failure of
  // the first did not stop the second.
  EXPECT_EQ(Global("count").AsInteger(), 2);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_THAT(reports_[0].message, HasSubstr("handler broke"));
}

TEST_F(ScriptEvents, EventBaseIsTheLastSegment) {
  struct Case {
    const char* name;
    const char* base;
  };
  // The base is the text after the last dot: the whole name if there is no dot, and empty if the
  // dot comes last.
  for (const Case& c : std::vector<Case>{{"EVT.Show.PinchingBegin", "PinchingBegin"},
                                         {"Plain", "Plain"},
                                         {"EVT.", ""},
                                         {"", ""}}) {
    EXPECT_EQ(KEGUITools::GetEventBase(c.name), c.base) << c.name;
  }
}

TEST_F(ScriptEvents, ListenersReceiveTheParametersAsOneListOnlyWhileTheSwitchIsOn) {
  InstallEvents();
  // Has a probe but is not registered, so a journal entry from it would mean that delivery reaches
  // beyond the registered objects.
  AddProbe("Bystander");
  KEGUITools::RegisterOnEvent("EVT.Show.PinchingBegin", AddProbe("Finger"));

  KEGUITools::EmitEvent3("EVT.Show.PinchingBegin", "p1", "p2", lua::Value());
  EXPECT_THAT(EventProbe::journal, IsEmpty());

  // The switch is set from Lua and read back in C++, so both must see the same variable.
  Run("KEGUITools.EnableInternlEvent = true");
  ASSERT_TRUE(KEGUITools::EnableInternlEvent);
  KEGUITools::EmitEvent3("EVT.Show.PinchingBegin", "p1", "p2", lua::Value());
  EXPECT_THAT(EventProbe::journal, ElementsAre("Finger.PinchingBegin(p1,p2,nil)"));
  // Two lines, because the scripts got the event both before and after the switch was turned on.
  EXPECT_THAT(Received(), ElementsAre("true|EVT.Show.PinchingBegin|3|p1,p2,nil",
                                      "true|EVT.Show.PinchingBegin|3|p1,p2,nil"));
}

TEST_F(ScriptEvents, WithTheSwitchOnNamesWithoutListenersStillReachTheScripts) {
  InstallEvents();
  KEGUITools::EnableInternlEvent = true;
  EventProbe* probe = AddProbe("Finger");
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", probe);
  KEGUITools::UnRegisterOnEvent(probe);

  // An unknown name and a name whose listeners have all left are separate cases; neither may keep
  // the event from the scripts.
  KEGUITools::EmitEvent("EVT.Never.Registered", 1);
  KEGUITools::EmitEvent("EVT.Show.Ping", 2);  // registered once, its list now empty
  EXPECT_THAT(EventProbe::journal, IsEmpty());
  EXPECT_THAT(Received(), ElementsAre("true|EVT.Never.Registered|1|1", "true|EVT.Show.Ping|1|2"));
}

TEST_F(ScriptEvents, RegisteringTwiceDeliversOnceAndEveryComponentOfTheObjectIsAsked) {
  KEGUITools::EnableInternlEvent = true;
  EventProbe* probe = AddProbe("Hud");
  probe->GetSceneObject()->AddComponent<EventProbe>();  // the object's second receiver
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", probe);
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", probe);
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", nullptr);
  EXPECT_EQ(log_.Errors().size(), 1u);  // the missing component

  KEGUITools::EmitEvent("EVT.Show.Ping", 7);
  // One registration gives two entries because both probes on the object answer the message. Had
  // the repeated registration counted, there would be four.
  EXPECT_THAT(EventProbe::journal, ElementsAre("Hud.Ping(7)", "Hud.Ping(7)"));
}

TEST_F(ScriptEvents, ChangesDuringDeliveryApplyFromTheNextListenerOrTheNextEvent) {
  KEGUITools::EnableInternlEvent = true;
  EventProbe* first = AddProbe("First");
  EventProbe* second = AddProbe("Second");
  EventProbe* late = AddProbe("Late");
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", first);
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", second);
  // The first listener removes the second and adds a third while it runs.
  first->onMessage = [&] {
    KEGUITools::UnRegisterOnEvent(second);
    KEGUITools::RegisterOnEvent("EVT.Show.Ping", late);
    first->onMessage = nullptr;
  };
  KEGUITools::EmitEvent("EVT.Show.Ping", 1);
  // Second is removed before its turn and is skipped; Late joins during this event and has to wait
  // for the next one.
  EXPECT_THAT(EventProbe::journal, ElementsAre("First.Ping(1)"));

  EventProbe::journal.clear();
  // A listener that removes itself while running still finishes its own delivery.
  late->onMessage = [&] { KEGUITools::UnRegisterOnEvent(late); };
  KEGUITools::EmitEvent("EVT.Show.Ping", 2);
  KEGUITools::EmitEvent("EVT.Show.Ping", 3);
  // Event 2 reaches First and then Late, which removes itself while it runs, so event 3 reaches
  // First alone.
  EXPECT_THAT(EventProbe::journal, ElementsAre("First.Ping(2)", "Late.Ping(2)", "First.Ping(3)"));
}

TEST_F(ScriptEvents, AListenerDestroyedWithoutUnregisteringIsSkipped) {
  KEGUITools::EnableInternlEvent = true;
  EventProbe* gone = AddProbe("Gone");
  EventProbe* kept = AddProbe("Kept");
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", gone);
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", kept);
  // The object is destroyed at once while its registration stays in place, so delivery itself has
  // to pass over the dead entry, without logging an error.
  engine::DestroyImmediate(gone->GetSceneObject());
  KEGUITools::EmitEvent("EVT.Show.Ping", 4);
  EXPECT_THAT(EventProbe::journal, ElementsAre("Kept.Ping(4)"));
  EXPECT_THAT(log_.Errors(), IsEmpty());
}

TEST_F(ScriptEvents, TheListAListenerGetsLivesOnlyForTheDelivery) {
  KEGUITools::EnableInternlEvent = true;
  EventProbe* probe = AddProbe("Keeper");
  bool aliveDuringDelivery = false;
  // Receive stores the list before it runs the hook, so this reads the reference in the middle of
  // the delivery.
  probe->onMessage = [&] { aliveDuringDelivery = static_cast<bool>(probe->lastList); };
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", probe);
  KEGUITools::EmitEvent("EVT.Show.Ping", 5);
  EXPECT_TRUE(aliveDuringDelivery);
  // The reference reads as empty once its object is gone, so a listener that needs the values
  // later must copy them.
  EXPECT_FALSE(probe->lastList);
  EXPECT_EQ(EventArgs::From(engine::MessageArg(5)), nullptr);
}

// Every family's state, set from a test, is back as at the start after the one reset; the
// script state is the host's and stays.
TEST_F(ScriptEvents, ResetStaticsPutsTheWholeToolkitBackButKeepsTheScriptState) {
  // Each value set here differs from its starting one; otherwise the checks after the reset would
  // pass without it. Times are in milliseconds, so the server clock is put one hour ahead.
  KEGUITools::EnableInternlEvent = true;
  KEGUITools::IntMinValue = -5;
  KEGUITools::IntMaxValue = 5;
  KEGUITools::RegisterOnEvent("EVT.Show.Ping", AddProbe("Listener"));
  KEGUITools::StartProfiler(1, "started");
  KEGUITools::AddProfilerUIFilter({"LoginUI"});
  KEGUITools::SetServerTime(KEGUITools::NowTime() + 3'600'000);
  KEGUITools::SetServerNextDayZeroTime(KEGUITools::NowTime() + 60'000);

  KEGUITools::ResetStatics();

  EXPECT_FALSE(KEGUITools::EnableInternlEvent);
  EXPECT_EQ(KEGUITools::IntMinValue, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(KEGUITools::IntMaxValue, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(orvessa::ToolkitLuaState(), &state_);
  // The reset turned the switch off. It must be on again here, or the empty journal would show
  // only that and not that the registration is gone.
  KEGUITools::EnableInternlEvent = true;
  KEGUITools::EmitEvent("EVT.Show.Ping", 1);
  EXPECT_THAT(EventProbe::journal, IsEmpty());
  // Id 1 was started before the reset; ending it now must write nothing to the log.
  KEGUITools::EndProfiler(1, "never started");
  EXPECT_EQ(log_.Count(), 0u);
  EXPECT_FALSE(KEGUITools::CheckProfilerUI("LoginUI"));
  EXPECT_EQ(KEGUITools::GetServerTime(), KEGUITools::NowTime());
  // No next-day start stored: the first call moves it from 0 to one day.
  EXPECT_EQ(KEGUITools::GetServerNextDayZeroTime(), 86'400'000);
}

}  // namespace
}  // namespace orvessa_testing
