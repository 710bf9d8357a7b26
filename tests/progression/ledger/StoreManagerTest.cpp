/*
 * Checks the ledger that StoreManager keeps of coins and props: one test on the shared instance
 * adds records, sums them, merges them into totals per id and takes a count out.
 */
#include <gtest/gtest.h>

#include "platform/core/ServiceRegistry.h"

#include "progression/ledger/StoreManager.h"

namespace game::test {
namespace {

class Ledger : public ::testing::Test {
protected:
    void SetUp() override {
        store = &StoreManager::Instance();
    }
    void TearDown() override { platform::ResetServices(); }
    StoreManager* store = nullptr;
};

TEST_F(Ledger, CoinsSumWithoutRemovingAndMergeMovesListedIdsOut) {
    store->AddCoin(5, "chest");
    store->AddProp(1, 2, 3, "barrel");
    store->AddCoin(7, 4, "boss");
    store->AddProp(9, 1, 4, "rare");
    EXPECT_EQ(store->GetCoins(), 12);
    ASSERT_EQ(store->historyList.size(), 4u);
    EXPECT_EQ(store->historyList[0].scene, -1) << "a coin without a scene";
    EXPECT_EQ(store->historyList[2].scene, 4);
    EXPECT_EQ(store->historyList[2].tag, "boss");

    store->Merge();
    ASSERT_EQ(store->historyList.size(), 1u) << "ids 0 and 1 are merged out; others stay";
    EXPECT_EQ(store->historyList[0].id, 9);
    // Coins are 5 + 7 = 12 under id 0, and the single record of id 1 brings its count of 2.
    EXPECT_EQ(store->mergeDict, (std::map<int, int>{{0, 12}, {1, 2}}));

    store->AddCoin(3, "again");
    store->Merge();
    EXPECT_EQ(store->mergeDict[0], 15) << "a later merge adds to the total";
    // The true argument also takes the record of id 9 out, which leaves the list empty.
    EXPECT_EQ(store->GetCount(9, true), 1);
    EXPECT_TRUE(store->historyList.empty());
}

}  // namespace
}  // namespace game::test
