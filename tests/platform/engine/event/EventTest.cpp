/*
 * Checks Event with its two kinds of listeners. Persistent ones name a target component and a
 * method, and pass either a stored value or the invoked one; run-time ones are callables added by
 * code and removed by id. Both kinds write to the shared Journal, so comparing its entries shows
 * who ran, in which order and with which value.
 */
#include <gtest/gtest.h>

#include "platform/engine/event/Event.h"
#include "platform/engine/serial/SerialFixture.h"

namespace {

using engine::Event;
using engine::ListenerMode;
using engine::PersistentListener;
using engine::SceneObject;
using testing_support::FieldProbe;
using testing_support::SerialFixture;

class EventTest : public SerialFixture {
 protected:
  EventTest() : target_(SceneObject::Create("T")) {
    target_->AddComponent<FieldProbe>();
    // Drops any notes that the setup left behind, so a test starts with an empty journal.
    Journal().clear();
  }

  PersistentListener Listener(engine::MessageArg arg = {},
                              ListenerMode mode = ListenerMode::Constant) {
    // Aims at the probe's "Take" message. By default the argument is empty and the mode Constant,
    // so the stored argument is passed and the invoked value ignored.
    return PersistentListener{Probe(target_), "Take", std::move(arg), mode};
  }
  // A run-time listener that notes "<name>" or "<name>:<value>".
  template <class... Args>
  static std::function<void(Args...)> Note(const std::string& name) {
    // `name` is copied into the closure because the event keeps the callable after the caller's
    // string is gone.
    return [name](Args... values) {
      // With no values the copy is the whole note, and the check misses the fold's appends.
      // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
      std::string entry = name;
      ((entry += ":" + testing_support::DescribeArg(engine::MessageArg(values))), ...);
      Journal().push_back(entry);
    };
  }

  SceneObject* target_;
};

TEST_F(EventTest, TemplateListenersRunFirstAndSurviveRemoveAll) {
  Event<int> event;
  event.AddListener(Note<int>("runtime"));
  event.AddPersistentListener(Listener(7));
  event.Invoke(3);
  // The persistent listener runs first although it was added second, and it gets its stored 7, not
  // the invoked 3.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"T:Take(i:7)", "runtime:i:3"}));

  event.RemoveAllListeners();
  Journal().clear();
  event.Invoke(4);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"T:Take(i:7)"}));
  EXPECT_EQ(event.PersistentListenerCount(), 1);
  // ListenerCount covers the run-time listeners alone; the persistent one is still there and
  // counted separately.
  EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(EventTest, ListenersChangedWhileFiring) {
  Event<> event;
  int self = 0;
  int victim = 0;
  // The lambdas capture the ids by reference because an id is known only when AddListener returns.
  // They read it during Invoke, when it is set.
  self = event.AddListener([&] {
    Journal().push_back("self");
    event.RemoveListener(self);
  });
  event.AddListener([&] {
    Journal().push_back("remover");
    event.RemoveListener(victim);
  });
  victim = event.AddListener([] { Journal().push_back("victim"); });
  event.AddListener([&] {
    Journal().push_back("adder");
    event.AddListener([] { Journal().push_back("added"); });
  });

  event.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"self", "remover", "adder"}))
      << "removed listeners are skipped at once, added ones wait for the next invoke";
  Journal().clear();
  event.Invoke();
  // "added" appears once: it is the listener from the first invoke. The one that "adder" adds
  // during this invoke has to wait again.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"remover", "adder", "added"}));
}

TEST_F(EventTest, DynamicListenersGetTheInvokedValueConstantOnesTheirOwn) {
  auto run = [&](auto& event, auto value, const std::string& dynamic) {
    Journal().clear();
    // The empty stored argument does not matter in Dynamic mode: the value given to Invoke
    // replaces it, while the Constant listener gets "fixed" whatever the event's type.
    event.AddPersistentListener(Listener({}, ListenerMode::Dynamic));
    event.AddPersistentListener(Listener(std::string("fixed")));
    event.Invoke(value);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"T:Take(" + dynamic + ")", "T:Take(s:fixed)"}));
  };
  Event<bool> flag;
  Event<int> number;
  Event<float> fraction;
  Event<std::string> text;
  run(flag, true, "true");
  run(number, 5, "i:5");
  run(fraction, 1.5f, "f:1.5");
  run(text, std::string("hi"), "s:hi");

  Event<> plain;
  Journal().clear();
  // An event without parameters has no value to hand on, so a Dynamic listener is called with an
  // empty argument, noted as "-".
  plain.AddPersistentListener(Listener({}, ListenerMode::Dynamic));
  plain.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"T:Take(-)"}));

  Event<engine::Vector2> moved;
  // Vector2 is a type that events cannot pass to persistent listeners dynamically, yet run-time
  // listeners still receive it.
  static_assert(!Event<engine::Vector2>::kDynamicListeners);
  engine::Vector2 seen;
  moved.AddListener([&seen](engine::Vector2 value) { seen = value; });
  moved.Invoke(engine::Vector2(1, 2));
  EXPECT_EQ(seen, engine::Vector2(1, 2));
}

TEST_F(EventTest, DestroyedTargetIsSkippedSilently) {
  Event<> event;
  event.AddPersistentListener(Listener());
  event.AddListener(Note<>("runtime"));
  engine::DestroyImmediate(target_);
  // Cleared after the destroy, since destroying a probe writes a note of its own.
  log_.Clear();
  Journal().clear();
  event.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"runtime"}));
  EXPECT_TRUE(log_.Lines().empty());
  // The listener is passed over but stays in the list.
  EXPECT_EQ(event.PersistentListenerCount(), 1);
}

TEST_F(EventTest, ListenerDestroyingTheEventsOwnerEndsTheInvoke) {
  SceneObject* owner = SceneObject::Create("Owner");
  FieldProbe* probe = owner->AddComponent<FieldProbe>();
  // The event is a member of the probe, so this listener destroys the very event that is calling
  // it. Invoke must then end without reading its members again, and "after" must not run.
  probe->clicked.AddListener([owner] { engine::DestroyImmediate(owner); });
  probe->clicked.AddListener([] { Journal().push_back("after"); });
  Journal().clear();
  probe->clicked.Invoke();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Owner:destroy"}));
}

TEST_F(EventTest, CopiesAreIndependent) {
  Event<int> original;
  original.AddListener(Note<int>("runtime"));
  original.AddPersistentListener(Listener(1));
  Event<int> copy = original;
  // Clears the run-time listeners of the copy; the original's invoke below still reaches both
  // kinds.
  copy.RemoveAllListeners();
  EXPECT_EQ(copy.PersistentListenerCount(), 1);
  original.Invoke(2);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"T:Take(i:1)", "runtime:i:2"}));

  // Swapping a fresh event in from a listener stops the old listeners of that invoke.
  Journal().clear();
  Event<int> swapped;
  swapped.AddListener([&swapped](int) { swapped = Event<int>(); });
  swapped.AddListener(Note<int>("old"));
  swapped.Invoke(1);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(swapped.ListenerCount(), 0);
}

TEST_F(EventTest, ListenerIdsAreUniqueAcrossEventsAndKeptByCopies) {
  // An event put aside and a fresh one in its place: an id of the first never removes a
  // listener of the second, and it still removes its own listener from a copy.
  Event<> original;
  const int kept = original.AddListener(Note<>("kept"));
  Event<> saved = original;
  original = Event<>();
  const int fresh = original.AddListener(Note<>("fresh"));
  EXPECT_NE(kept, fresh);
  EXPECT_FALSE(original.RemoveListener(kept));
  EXPECT_TRUE(saved.RemoveListener(kept));
  original.Invoke();
  saved.Invoke();
  // `saved` adds nothing because its sole listener was removed through the id that it kept from
  // the original.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"fresh"}));
}

}  // namespace
