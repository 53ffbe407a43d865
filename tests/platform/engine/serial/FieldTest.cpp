/*
 * Reads single fields of a FieldProbe out of JSON template text, once for values that must be
 * accepted and once for values that must be refused. Two parameter tables feed two tests, and both
 * put their fields into the same document through Document. A good case then inspects the root's
 * probe with its own check function. A bad case expects no object, a first error that names the
 * field and the reason, and an unchanged object count.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SerialFixture.h"
#include "platform/engine/math/MathTestSupport.h"
#include "platform/engine/serial/TemplateFormat.h"

namespace {

using engine::SceneObject;
using testing_support::FieldProbe;
using testing_support::SerialFixture;

// A root "P" whose probe gets `fields`, and a child "C" with two probes "c0" and "c1".
std::string Document(const std::string& fields) {
  // The argument is pasted in as it stands and must be a complete JSON object. The child carries
  // two probes with different labels so that reference cases can tell which one was picked.
  return R"({"format": 1, "root": {"name": "P",
    "components": [{"type": "FieldProbe", "fields": )" +
         fields + R"(}],
    "children": [{"name": "C", "components": [
      {"type": "FieldProbe", "fields": {"label": "c0"}},
      {"type": "FieldProbe", "fields": {"label": "c1"}}]}]}})";
}

// One accepted value. The name becomes part of the test's name, so it must be unique in its table
// and consist of letters, digits or underscores. The check receives the root's probe after
// reading.
struct GoodField {
  const char* name;
  const char* fields;
  std::function<::testing::AssertionResult(const FieldProbe&)> check;
};

::testing::AssertionResult Is(bool condition) {
  // AssertionResult can be built from a bool only explicitly, so a lambda returning a plain bool
  // would not fit the check's type. This wraps the comparison.
  return condition ? ::testing::AssertionSuccess() : ::testing::AssertionFailure();
}

class FieldGoodTest : public SerialFixture, public ::testing::WithParamInterface<GoodField> {};

TEST_P(FieldGoodTest, Reads) {
  engine::SerializationContext context("fields");
  SceneObject* root = engine::TemplateFormat::Read(Document(GetParam().fields), context);
  // On failure the context's summary says why the text was refused.
  ASSERT_NE(root, nullptr) << context.Summary();
  EXPECT_TRUE(GetParam().check(*Probe(root)));
}

// Colours show the defaults and scaling: "#00ff80" has 0x80 = 128 for blue, read as 128/255, and a
// missing alpha becomes 1, as it does for a list of three numbers. A reference that names just an
// object yields its Transform or its first matching component, depending on the field's type;
// "index" counts from 0, so 1 picks "c1". In the node form, the number 1 leads to the child C.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldGoodTest,
    ::testing::Values(
        GoodField{"hex6", R"({"tint": "#00ff80"})",
                  [](const FieldProbe& p) {
                    // The compare is exact, so the reader must divide by 255 in float just as this
                    // line does.
                    return Is(p.tint == engine::Color(0, 1, 128.0f / 255.0f, 1));
                  }},
        GoodField{"hex8", R"({"tint": "#FF000080"})",
                  [](const FieldProbe& p) {
                    // With eight digits the last pair is the alpha. Capital digits are accepted as
                    // well.
                    return Is(p.tint == engine::Color(1, 0, 0, 128.0f / 255.0f));
                  }},
        GoodField{
            "rgb", R"({"tint": [0.5, 0.25, 1]})",
            [](const FieldProbe& p) { return Is(p.tint == engine::Color(0.5f, 0.25f, 1, 1)); }},
        GoodField{"euler", R"({"rotation": {"euler": [90, 0, 0]}})",
                  [](const FieldProbe& p) {
                    return math_test::SameRotation(p.rotation, engine::Quaternion::Euler(90, 0, 0),
                                                   1e-3f);
                  }},
        GoodField{
            "enum", R"({"mode": 1})",
            [](const FieldProbe& p) { return Is(p.mode == testing_support::ProbeMode::Slow); }},
        GoodField{"intlimit", R"({"count": 2147483647})",
                  [](const FieldProbe& p) { return Is(p.count == 2147483647); }},
        GoodField{"floatfromwhole", R"({"speed": 3})",
                  [](const FieldProbe& p) { return Is(p.speed == 3.0f); }},
        GoodField{"double", R"({"precise": 0.1})",
                  [](const FieldProbe& p) { return Is(p.precise == 0.1); }},
        GoodField{"emptylist", R"({"numbers": []})",
                  [](const FieldProbe& p) { return Is(p.numbers.empty()); }},
        GoodField{"nullref", R"({"other": null})",
                  [](const FieldProbe& p) { return Is(!p.other); }},
        GoodField{"transformofobject", R"({"anchor": {"ref": "C"}})",
                  [](const FieldProbe& p) { return Is(p.anchor && p.anchor->GetName() == "C"); }},
        GoodField{"componentofobject", R"({"peer": {"ref": "C"}})",
                  [](const FieldProbe& p) { return Is(p.peer && p.peer->label == "c0"); }},
        GoodField{"componentindex",
                  R"({"peer": {"ref": "C", "component": "FieldProbe", "index": 1}})",
                  [](const FieldProbe& p) { return Is(p.peer && p.peer->label == "c1"); }},
        GoodField{"node", R"({"peer": {"node": 1, "component": "FieldProbe"}})",
                  [](const FieldProbe& p) { return Is(p.peer && p.peer->label == "c0"); }}),
    [](const ::testing::TestParamInfo<GoodField>& param) { return std::string(param.param.name); });

// One refused value. The last two strings are searched for in the error message, so "expected" may
// be any telling part of it, while "where" must be the complete field name, with its list index or
// listener number.
struct BadField {
  const char* name;
  const char* fields;
  const char* where;     // the field named in the error
  const char* expected;  // what the error says
};

class FieldBadTest : public SerialFixture, public ::testing::WithParamInterface<BadField> {};

TEST_P(FieldBadTest, RecordsWhereAndWhat) {
  const BadField& bad = GetParam();
  // Taken before reading, to show that a refused document leaves no half-built objects behind.
  const size_t objectsBefore = Player().Objects().Count();
  engine::SerializationContext context("fields");
  // The rest of the document is valid, so the failure must come from the field under test.
  EXPECT_EQ(engine::TemplateFormat::Read(Document(bad.fields), context), nullptr);
  ASSERT_FALSE(context.Errors().empty());
  // Just the first error is examined; further ones would not fail the test.
  const std::string& error = context.Errors().front();
  // The quotes around the name make the match exact: 'items' would not satisfy a case that expects
  // 'items[1]'.
  EXPECT_NE(error.find("component 'FieldProbe', field '" + std::string(bad.where) + "'"),
            std::string::npos)
      << error;
  EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
  EXPECT_EQ(Player().Objects().Count(), objectsBefore);
  EXPECT_TRUE(log_.Errors().empty()) << "reading logs nothing; the loader logs the summary";
}

// The cases go from plain values through references to event listeners. 3000000000 is refused
// because a signed 32-bit number ends at 2147483647. List positions in errors count from 0: in [1,
// "x"] the bad element is numbers[1], and in the items case the null at position 0 is accepted
// while position 1 is reported. The child has two probes, numbers 0 and 1, so asking for number 3
// fails. The "outside" form is known to the reader but refused in a file, since it is meant for
// copies.
INSTANTIATE_TEST_SUITE_P(
    Field, FieldBadTest,
    ::testing::Values(
        BadField{"fraction", R"({"count": 1.5})", "count",
                 "expected a whole number, got a number with a fraction"},
        BadField{"toolarge", R"({"count": 3000000000})", "count", "does not fit a 32-bit"},
        BadField{"boolforint", R"({"count": true})", "count", "got a boolean"},
        BadField{"intforbool", R"({"flag": 1})", "flag", "expected true or false"},
        BadField{"numberforstring", R"({"label": 5})", "label", "expected a string"},
        BadField{"shortvector", R"({"v3": [1, 2]})", "v3",
                 "expected a list of 3 numbers, got [1,2]"},
        BadField{"textinvector", R"({"v2": [1, "a"]})", "v2", "expected a list of 2 numbers"},
        BadField{"badhex", R"({"tint": "#GG0000"})", "tint", "expected a colour"},
        BadField{"colourname", R"({"tint": "red"})", "tint", "expected a colour"},
        BadField{"shorteuler", R"({"rotation": {"euler": [1, 2]}})", "rotation",
                 "expected a list of 3 numbers"},
        BadField{"otherrotation", R"({"rotation": {"axis": [0, 1, 0]}})", "rotation",
                 "{\"euler\": [x, y, z]}"},
        BadField{"listelement", R"({"numbers": [1, "x"]})", "numbers[1]",
                 "expected a whole number"},
        BadField{"refelement", R"({"items": [null, {"ref": "Missing"}]})", "items[1]",
                 "'Missing' leads to no object"},
        BadField{"pathforref", R"({"other": "C"})", "other", "expected a reference"},
        BadField{"numberpath", R"({"other": {"ref": 5}})", "other", "\"ref\" must be a string"},
        BadField{"unknowntype", R"({"peer": {"ref": "C", "component": "Nope"}})", "peer",
                 "unknown component type 'Nope'"},
        BadField{"noindex", R"({"peer": {"ref": "C", "component": "FieldProbe", "index": 3}})",
                 "peer", "has no component 'FieldProbe' number 3"},
        BadField{"outsideinfile", R"({"text": {"outside": 0}})", "text", "only a copy can do"},
        BadField{"eventlist", R"({"clicked": []})", "clicked", "an event must be {\"listeners\""},
        BadField{"nomethod",
                 R"({"clicked": {"listeners": [{"target": "C", "component": "FieldProbe"}]}})",
                 "clicked listener 0", "needs \"method\""},
        BadField{"badmode", R"({"clicked": {"listeners": [{"target": "C", "component": "FieldProbe",
                 "method": "Ping", "mode": "sometimes"}]}})",
                 "clicked listener 0", "\"constant\" or \"dynamic\""},
        BadField{"notargettype",
                 R"({"clicked": {"listeners": [{"target": "C", "method": "Ping"}]}})",
                 "clicked listener 0", "needs \"component\""},
        BadField{"missingtarget",
                 R"({"clicked": {"listeners": [{"target": "D", "component": "FieldProbe",
                 "method": "Ping"}]}})",
                 "clicked listener 0", "'D' leads to no object"},
        BadField{"listarg", R"({"changed": {"listeners": [{"target": "C", "component": "FieldProbe",
                 "method": "Take", "arg": [1]}]}})",
                 "changed listener 0", "\"arg\" must be"}),
    [](const ::testing::TestParamInfo<BadField>& param) { return std::string(param.param.name); });

}  // namespace
