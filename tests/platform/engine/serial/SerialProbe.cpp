/*
 * Describes the probe types to the engine and records what happens to them. Each StaticType builds
 * its description on the first call, registers it once and then returns the same object. Message
 * handlers and callbacks append to one journal shared by all probes, so a test can read the order
 * of events across objects.
 */
#include "SerialProbe.h"

#include <sstream>

#include "platform/engine/serial/FieldBinding.h"

namespace testing_support {

using engine::MakeField;
using engine::MakeProperty;

const engine::TypeInfo& FieldProbe::StaticType() {
  // The lambda runs on the first call only. It asks for the base type's description first, so that
  // one is built before this one.
  static engine::TypeInfo type = [] {
    engine::TypeInfo info("FieldProbe", &engine::Behaviour::StaticType(),
                          [] { return std::make_unique<FieldProbe>(); });
    // These strings are the keys a template uses under "fields". A key that is not listed fails
    // the load, as "sped" does in place of "speed".
    info.AddField(MakeField("flag", &FieldProbe::flag))
        .AddField(MakeField("count", &FieldProbe::count))
        .AddField(MakeField("speed", &FieldProbe::speed))
        .AddField(MakeField("precise", &FieldProbe::precise))
        .AddField(MakeField("label", &FieldProbe::label))
        .AddField(MakeField("mode", &FieldProbe::mode))
        .AddField(MakeField("v2", &FieldProbe::v2))
        .AddField(MakeField("v3", &FieldProbe::v3))
        .AddField(MakeField("v4", &FieldProbe::v4))
        .AddField(MakeField("rotation", &FieldProbe::rotation))
        .AddField(MakeField("tint", &FieldProbe::tint))
        .AddField(MakeField("area", &FieldProbe::area))
        .AddField(MakeField("other", &FieldProbe::other))
        .AddField(MakeField("anchor", &FieldProbe::anchor))
        .AddField(MakeField("peer", &FieldProbe::peer))
        .AddField(MakeField("text", &FieldProbe::text))
        .AddField(MakeField("numbers", &FieldProbe::numbers))
        .AddField(MakeField("names", &FieldProbe::names))
        .AddField(MakeField("items", &FieldProbe::items))
        .AddField(MakeField("clicked", &FieldProbe::clicked))
        .AddField(MakeField("changed", &FieldProbe::changed))
        .AddField(MakeField("moved", &FieldProbe::moved))
        .AddField(MakeProperty("volume", &FieldProbe::Volume, &FieldProbe::SetVolume))
        .AddField(MakeProperty("focus", &FieldProbe::Focus, &FieldProbe::SetFocus));
    info.AddMessage("Ping", [](engine::Component& c, const engine::MessageArg&) {
      Journal().push_back(c.GetName() + ":Ping");
    });
    // The argument goes through DescribeArg, so the int 3 sent to an object "Body" is noted as
    // "Body:Take(i:3)".
    info.AddMessage("Take", [](engine::Component& c, const engine::MessageArg& arg) {
      Journal().push_back(c.GetName() + ":Take(" + DescribeArg(arg) + ")");
    });
    return info;
  }();
  // The comma expression drops the result of Add and stores true. As the initializer of a static
  // it runs once, after the description is complete.
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

std::vector<std::string>& FieldProbe::Journal() {
  // Built on first use, so it is ready whichever source file's statics are initialized first.
  static std::vector<std::string> journal;
  return journal;
}

std::function<void(FieldProbe&)>& FieldProbe::WakeHook() {
  // Returned by reference so that a test can assign it. An empty function means no hook.
  static std::function<void(FieldProbe&)> hook;
  return hook;
}

void FieldProbe::OnWake() {
  // Noted before the hook runs, so whatever the hook adds to the journal follows this probe's own
  // wake.
  Note("wake");
  if (WakeHook()) WakeHook()(*this);
  // Read after the hook, so a peer the hook assigns counts as set at wake.
  peerSetAtWake = static_cast<bool>(peer);
  // Copies the text, so later changes to the peer's label do not alter what was seen.
  if (peer) peerLabelAtWake = peer->label;
}

const engine::TypeInfo& PlainMark::StaticType() {
  // The base is Component, not Behaviour, so a template that gives this type an "enabled" of false
  // is refused.
  static engine::TypeInfo type = [] {
    engine::TypeInfo info("PlainMark", &engine::Component::StaticType(),
                          [] { return std::make_unique<PlainMark>(); });
    info.AddField(MakeField("weight", &PlainMark::weight));
    return info;
  }();
  static const bool registered = (engine::TypeRegistry::Add(type), true);
  (void)registered;
  return type;
}

std::string DescribeArg(const engine::MessageArg& arg) {
  // The overload follows the type the argument holds, so the int 1 gives "i:1" while the bool true
  // gives "true".
  struct Visitor {
    std::string operator()(std::monostate) const { return "-"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return "i:" + std::to_string(value); }
    std::string operator()(float value) const {
      // A stream prints 1.5 as "1.5", where std::to_string would give "1.500000".
      std::ostringstream out;
      out << value;
      return "f:" + out.str();
    }
    std::string operator()(const std::string& value) const { return "s:" + value; }
    std::string operator()(const engine::Ref<engine::Object>& value) const {
      return value ? "r:" + value->GetName() : "r:none";
    }
  };
  return std::visit(Visitor{}, arg);
}

}  // namespace testing_support
