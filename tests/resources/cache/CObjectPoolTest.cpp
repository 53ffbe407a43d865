#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "resources/cache/CObjectPool.h"

namespace {

using orvessa::CObjectPool;

class CObjectPoolTest : public ::testing::Test {
 protected:
  CObjectPoolTest() { Reset(); }
  ~CObjectPoolTest() override { Reset(); }
  static void Reset() {
    CObjectPool::Objects.clear();
    CObjectPool::ObjectIdGenerator = 100;
  }
};

TEST_F(CObjectPoolTest, HandsOutIdsInOrderAndRegistersObjectsUnderThem) {
  EXPECT_EQ(CObjectPool::GetObjectId(), 100);
  EXPECT_EQ(CObjectPool::GetObjectId(), 101);
  EXPECT_EQ(CObjectPool::GetObjectId(), 102);

  int id = 0;
  const std::shared_ptr<std::string> made = CObjectPool::CreateObject<std::string>(id);
  EXPECT_EQ(id, 103);
  ASSERT_EQ(CObjectPool::Objects.count(id), 1u);
  EXPECT_EQ(std::any_cast<std::shared_ptr<std::string>>(CObjectPool::Objects[id]), made);

  CObjectPool::SetObject(id, 7);
  EXPECT_EQ(std::any_cast<int>(CObjectPool::Objects[id]), 7);
  CObjectPool::RemoveObject(id);
  CObjectPool::RemoveObject(id);  // already gone: nothing
  EXPECT_TRUE(CObjectPool::Objects.empty());
}

}  // namespace
