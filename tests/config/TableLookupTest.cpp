/*
 * Checks how the table classes index their rows: by one column or by an ordered pair, with
 * repeated keys refused at construction. Rows makes JSON input by overwriting chosen columns in
 * copies of a sample row, and BuildError turns a failed load into its message so that a test can
 * compare the text. The last test passes ready-made row objects instead of JSON and expects the
 * same key checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/TableFixtures.h"
#include "config/tables/TableTypes.h"

namespace game {
namespace {

using nlohmann::json;

// Makes one row per entry of values, giving the column keys[i] the number v[i] and leaving the
// other columns as in the sample. With id, color, lv and {1, 2, 3}, the row gets id 1, color 2 and
// lv 3. Each entry needs at least as many numbers as there are keys, since the index is not
// checked.
json Rows(const std::string& file, std::initializer_list<std::pair<const char*, std::vector<int>>> keys,
          std::vector<std::vector<int>> values) {
    json rows = json::array();
    for (const auto& v : values) {
        json row = test::SampleRow(file);
        size_t i = 0;
        for (const auto& key : keys) row[key.first] = v[i++];
        rows.push_back(row);
    }
    return rows;
}

// Builds the table only to see whether it loads. An empty string means that it did; an exception
// of another type is not caught and fails the test.
template <typename Tb>
std::string BuildError(const json& rows) {
    try {
        Tb table(rows);
    } catch (const TableLoadError& e) {
        return e.what();
    }
    return "";
}

TEST(TableLookupTest, SingleKeyTableLookups) {
    TbHero heroes(Rows("tbhero", {{"id", {}}}, {{7}, {3}, {5}}));
    // Rows stay in file order, ids need not ascend.
    ASSERT_EQ(heroes.DataList().size(), 3u);
    EXPECT_EQ(heroes.DataList()[0]->Id, 7);
    EXPECT_EQ(heroes.DataList()[1]->Id, 3);
    EXPECT_EQ(heroes.DataMap().size(), 3u);

    // These compare pointers, so the ways of looking up must yield the very same row and not an
    // equal copy.
    EXPECT_EQ(heroes.Get(3), heroes.GetOrDefault(3));
    EXPECT_EQ(heroes.Get(3), heroes[3]);
    EXPECT_EQ(heroes.Get(3), heroes.DataList()[1]);
    EXPECT_EQ(heroes.GetOrDefault(4), nullptr);
    // Written out instead of EXPECT_THROW because the message is checked as well. FAIL ends the
    // test if Get returns.
    try {
        heroes.Get(4);
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "TbHero: no row with id 4");
    }
    EXPECT_THROW(heroes[4], KeyNotFoundError);
}

TEST(TableLookupTest, TwoKeyTableLookupsAreByOrderedPair) {
    TbBuff buffs(Rows("tbbuff", {{"id", {}}, {"lv", {}}}, {{1, 2}, {2, 1}, {1, 1}}));
    // Stops the test here on a miss, before the lines below dereference the result.
    ASSERT_NE(buffs.Get(1, 2), nullptr);
    EXPECT_EQ(buffs.Get(1, 2)->Id, 1);
    EXPECT_EQ(buffs.Get(1, 2)->Lv, 2);
    EXPECT_EQ(buffs.Get(2, 1)->Id, 2);
    EXPECT_EQ(buffs.Get(1, 1), buffs.DataList()[2]);
    // A missing pair gives null, whereas Get on a single-key table throws.
    EXPECT_EQ(buffs.Get(2, 2), nullptr);
    EXPECT_EQ(buffs.Get(-1, 1), nullptr);

    // Tables keyed by other field pairs.
    TbForge forges(Rows("tbforge", {{"id", {}}, {"color", {}}, {"lv", {}}}, {{1, 2, 3}, {1, 3, 2}}));
    // Both rows have id 1 and mirrored pairs, so mixing up the key columns or their order would
    // return the wrong row.
    EXPECT_EQ(forges.Get(2, 3), forges.DataList()[0]);
    EXPECT_EQ(forges.Get(3, 2), forges.DataList()[1]);
    TbStageUnit units(Rows("tbstageunit", {{"id", {}}, {"stage_id", {}}}, {{1, 1}, {1, 2}}));
    EXPECT_EQ(units.Get(1, 2)->StageId, 2);
    TbMineField fields(Rows("tbminefield", {{"type", {}}, {"lv", {}}}, {{3, 5}}));
    EXPECT_EQ(fields.Get(3, 5)->Type, 3);
    EXPECT_EQ(fields.Get(5, 3), nullptr);
    TbAbyssUnit waves(Rows("tbabyssunit", {{"id", {}}, {"count", {}}}, {{4, 2}}));
    EXPECT_NE(waves.Get(4, 2), nullptr);
    TbRefine refines(Rows("tbrefine", {{"color", {}}, {"phase", {}}}, {{2, 5}}));
    EXPECT_NE(refines.Get(2, 5), nullptr);
}

TEST(TableLookupTest, DuplicateKeysFailNamingTableAndKey) {
    EXPECT_EQ(BuildError<TbHero>(Rows("tbhero", {{"id", {}}}, {{1}, {2}, {1}})), "TbHero: duplicate key 1");
    EXPECT_EQ(BuildError<TbBuff>(Rows("tbbuff", {{"id", {}}, {"lv", {}}}, {{1, 1}, {1, 2}, {1, 1}})),
              "TbBuff: duplicate key (1, 1)");
    // The forge key is (color, lv): equal pairs fail whatever the id, equal ids with different pairs load.
    EXPECT_EQ(BuildError<TbForge>(Rows("tbforge", {{"id", {}}, {"color", {}}, {"lv", {}}}, {{1, 2, 1}, {2, 2, 1}})),
              "TbForge: duplicate key (2, 1)");
    EXPECT_EQ(BuildError<TbForge>(Rows("tbforge", {{"id", {}}, {"color", {}}, {"lv", {}}}, {{1, 2, 1}, {1, 2, 2}})), "");
    // A single-key table stops at the duplicate: the bad row after it is never read.
    json rows = Rows("tbhero", {{"id", {}}}, {{1}, {1}, {2}});
    // This row cannot load either, so the message shows which of the two faults is met first.
    rows[2].erase("name");
    EXPECT_EQ(BuildError<TbHero>(rows), "TbHero: duplicate key 1");
    // A two-key table reads every row before it indexes them.
    rows = Rows("tbbuff", {{"id", {}}, {"lv", {}}}, {{1, 1}, {1, 1}, {2, 1}});
    rows[2].erase("name");
    // Rows are counted from 0, so row 2 is the third. This message names the file, while the
    // duplicate message names the class.
    EXPECT_EQ(BuildError<TbBuff>(rows), "tbbuff.json row 2 key \"name\": missing");
}

TEST(TableLookupTest, TablesBuiltFromRowsCheckKeysToo) {
    auto pair = [](int type, int value) { return std::make_shared<const Pair>(type, value); };
    // Only the two key columns vary; the rest is fixed, so two calls with equal arguments make
    // separate objects with the same key.
    auto refine = [&](int color, int phase) {
        return std::make_shared<const Refine>(1, "r", color, phase, 0.5f, RowList<Pair>{pair(99, 1)}, 10, "d");
    };
    TbRefine refines({refine(2, 1), refine(2, 2)});
    EXPECT_EQ(refines.Get(2, 2)->Phase, 2);
    EXPECT_EQ(refines.Get(2, 1)->PropPairs.at(0)->Type, 99);
    EXPECT_THROW(TbRefine({refine(2, 1), refine(2, 1)}), DuplicateKeyError);

    // Different tables may hold the same id.
    TbLoot loot(json::array({test::SampleRow("tbloot")}));
    TbTask tasks(json::array({test::SampleRow("tbtask")}));
    EXPECT_EQ(loot.Get(1)->Id, tasks.Get(1)->Id);
    EXPECT_TRUE(TbSkill().DataList().empty());
}

}  // namespace
}  // namespace game
