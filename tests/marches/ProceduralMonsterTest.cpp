#include "marches/ProceduralMonster.h"

#include <gtest/gtest.h>

#include "core/lua/ScriptFixture.h"

namespace {

using orvessa::ProceduralMonster;

class ProceduralMonsterTest : public orvessa_testing::ScriptFixture {
 protected:
  ~ProceduralMonsterTest() override { ProceduralMonster::currentLodGrade = 0; }
};

// The grade streaming writes is one class-wide value that the monster scripts read and may set.
TEST_F(ProceduralMonsterTest, TheUnitCountGradeIsAClassWideValueForTheScripts) {
  EXPECT_EQ(Run("return ProceduralMonster.currentLodGrade")[0].AsNumber(), 0.0);
  ProceduralMonster::currentLodGrade = 3;
  EXPECT_EQ(Run("return ProceduralMonster.currentLodGrade")[0].AsNumber(), 3.0);
  Run("ProceduralMonster.currentLodGrade = 1");
  EXPECT_EQ(ProceduralMonster::currentLodGrade, 1);
}

}  // namespace
