#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"
#include "resources/codecs/KEGUIToolsIdentifiers.h"

namespace orvessa_testing {
namespace {

using Tools = orvessa::KEGUIToolsIdentifiers;
using ::testing::HasSubstr;

// The toolkit's Base64 encoders, called directly and from the scripts.
class KEGUIToolsIdentifiers : public ScriptFixture {};

TEST_F(KEGUIToolsIdentifiers, Encoders) {
  EXPECT_EQ(Tools::StrToBase64("h\xC3\xA9llo"), "aMOpbGxv");
  EXPECT_EQ(Tools::Base64ToStr("aMOpbGxv"), "h\xC3\xA9llo");
  EXPECT_THROW(Tools::Base64ToStr("***"), std::invalid_argument);
  EXPECT_THAT(ErrorOf("KEGUITools.Base64ToStr('a=b')"), HasSubstr("not a valid Base64"));
}

}  // namespace
}  // namespace orvessa_testing
