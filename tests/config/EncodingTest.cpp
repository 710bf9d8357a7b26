/*
 * Checks how JSON values become typed table rows: number ranges and truncation, mandatory keys,
 * lists, nested rows, vectors, optional fields and the wording of load errors. Most tests change
 * one sample row and pass it to LoadError, which builds the table by two routes, from a JSON tree
 * and from file text, and demands the same outcome from both. Error texts name the file, the row
 * index and the path of the key, and are mostly compared as whole strings. The tests on row
 * indexes, file text and file shape build their tables directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "config/enums/GameEnums.h"
#include "config/TableFile.h"
#include "config/TableFixtures.h"
#include "config/tables/TableTypes.h"

namespace game {
namespace {

using nlohmann::json;

// Builds table Tb from `rows`; gives the load error text, or nothing when the rows load.
template <typename Tb>
std::optional<std::string> Load(const TableNode& rows, RowPtr<typename Tb::RowType>* loaded) {
    // Only TableLoadError is turned into a text. Any other exception passes through and fails the
    // test, so a library error that escapes the loader is noticed.
    try {
        Tb table(rows);
        // The row pointer shares ownership, so the row stays alive when the table goes away at the
        // end of this block.
        if (loaded) *loaded = table.DataList().at(0);
        return std::nullopt;
    } catch (const TableLoadError& e) {
        return std::string(e.what());
    }
}

// Builds table Tb from one sample row of its file changed by `edit`; gives the load error text,
// or nothing when the row loads. The row is built twice, from the JSON and from its text as a file
// holds it (read straight from the fast parser's document), and both must agree.
template <typename Tb>
std::optional<std::string> LoadError(const std::function<void(json&)>& edit, RowPtr<typename Tb::RowType>* loaded = nullptr) {
    // The table type names its own file, which is also the key of its sample row.
    json row = test::SampleRow(std::string(Tb::Info.file));
    edit(row);
    // The explicit array call makes a list of one row; plain braces around a single JSON value may
    // be taken as a copy of that value.
    const json rows = json::array({row});
    RowPtr<typename Tb::RowType> fromJson;
    RowPtr<typename Tb::RowType> fromText;
    auto error = Load<Tb>(rows, &fromJson);
    // Comparing the optionals covers both kinds of disagreement: one route loading while the other
    // fails, and two different error texts.
    EXPECT_EQ(Load<Tb>(ParseTableText(Tb::Info.file, rows.dump()).Root(), &fromText), error) << rows.dump();
    // After a failed load the pointers are null, so there are no rows to compare.
    if (fromJson && fromText) {
        EXPECT_EQ(fromText->ToString(), fromJson->ToString()) << rows.dump();
    }
    // After a failure this hands out null, replacing whatever the caller's pointer held.
    if (loaded) *loaded = fromJson;
    return error;
}

TEST(EncodingTest, IntegerFieldsTakeAnyNumberTruncatedTowardZero) {
    struct Case {
        json value;
        int expected;
    };
    // The fraction is cut off before the range is checked: 2147483647.9 becomes 2147483647 and
    // loads, and -2147483648.9 becomes -2147483648. A check on the raw number would refuse both.
    const Case cases[] = {
        {5, 5}, {2.9, 2}, {-2.9, -2}, {0.0, 0}, {-0.5, 0},
        {2147483647, 2147483647}, {-2147483648LL, -2147483648}, {2147483647.9, 2147483647}, {-2147483648.9, -2147483648},
    };
    for (const auto& c : cases) {
        RowPtr<Hero> hero;
        auto error = LoadError<TbHero>([&](json& row) { row["career"] = c.value; }, &hero);
        ASSERT_FALSE(error) << c.value << ": " << *error;
        EXPECT_EQ(hero->Career, c.expected) << c.value;
    }
}

TEST(EncodingTest, FieldsOfTheWrongFormFailNamingFileRowAndKey) {
    struct Case {
        const char* key;
        json value;
        const char* problem;
    };
    // Strings, booleans and null are not converted to numbers. 18446744073709551615 fits only an
    // unsigned 64-bit integer; read as a signed one it would turn into -1 and pass the range
    // check. 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"attack", "5", "expected a number"},
        {"attack", true, "expected a number"},
        {"attack", nullptr, "expected a number"},
        {"attack", json::array({5}), "expected a number"},
        {"attack", 3e9, "expected a number in the 32-bit integer range"},
        {"attack", 2147483648LL, "expected a number in the 32-bit integer range"},
        {"attack", 18446744073709551615ULL, "expected a number in the 32-bit integer range"},
        {"attack", -2147483649LL, "expected a number in the 32-bit integer range"},
        {"dodge", "0.5", "expected a number"},
        {"dodge", 1e39, "expected a number in the float range"},
        {"dodge", -1e300, "expected a number in the float range"},
    };
    for (const auto& c : cases) {
        auto error = LoadError<TbHeroLevel>([&](json& row) { row[c.key] = c.value; });
        ASSERT_TRUE(error) << c.key << " = " << c.value;
        EXPECT_EQ(*error, "tbherolevel.json row 0 key \"" + std::string(c.key) + "\": " + c.problem);
    }
}

TEST(EncodingTest, ElementCodesOutsideTheElementsFailAtLoad) {
    // The key is stored beside the loader that already knows it, so that a failure message can
    // show it.
    struct Case {
        std::function<std::optional<std::string>(const json&)> load;
        const char* key;
        json value;
        std::optional<std::string> error;
    };
    // Given a key, returns a loader for that key, which lets one case list mix three table types.
    // The key is captured by value because the outer call has ended when the loader runs; the
    // inner edit may use references, as it runs before LoadError returns.
    auto skill = [](const char* key) {
        return [key](const json& value) { return LoadError<TbSkill>([&](json& row) { row[key] = value; }); };
    };
    auto hero = [](const char* key) {
        return [key](const json& value) { return LoadError<TbHero>([&](json& row) { row[key] = value; }); };
    };
    auto passive = [](const char* key) {
        return [key](const json& value) { return LoadError<TbPassiveSkill>([&](json& row) { row[key] = value; }); };
    };
    // Both ends of the range count as valid: 0 and 9 load, -1 and 10 fail. 2147483647 is a proper
    // int and still fails as an element code. For a list the message adds the position of the bad
    // element, so 99 in 1, 2, 99 is reported at index 2.
    const Case cases[] = {
        {skill("elemental_type"), "elemental_type", -1,
         R"(tbskill.json row 0 key "elemental_type": expected an element code from 0 to 9)"},
        {skill("elemental_type"), "elemental_type", 10,
         R"(tbskill.json row 0 key "elemental_type": expected an element code from 0 to 9)"},
        {skill("elemental_type"), "elemental_type", 6, std::nullopt},
        {hero("elemental_type"), "elemental_type", 2147483647,
         R"(tbhero.json row 0 key "elemental_type": expected an element code from 0 to 9)"},
        {passive("shield_elemental_type"), "shield_elemental_type", -3,
         R"(tbpassiveskill.json row 0 key "shield_elemental_type": expected an element code from 0 to 9)"},
        {passive("context_elemental_types"), "context_elemental_types", json::array({1, 2, 99}),
         R"(tbpassiveskill.json row 0 key "context_elemental_types[2]": expected an element code from 0 to 9)"},
        {passive("context_elemental_types"), "context_elemental_types", json::array({0, 9}), std::nullopt},
        // Other integer keys take any number in the int range.
        {skill("attach_type"), "attach_type", -1, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(c.load(c.value), c.error) << c.key << " = " << c.value;
}

TEST(EncodingTest, ErrorsNameTheRowIndexOfTheBadRow) {
    json rows = json::array();
    for (int id = 1; id <= 3; ++id) {
        rows.push_back(test::SampleRow("tbhero"));
        // Different ids keep the duplicate key check out of this test.
        rows.back()["id"] = id;
    }
    // Spoils the row with id 3, which has index 2. The message has to give the index, so one built
    // from the id would not match.
    rows[2]["grow_factor"] = "1";
    try {
        TbHero table(rows);
        // Reached only when the constructor did not throw.
        FAIL() << "loaded";
    } catch (const TableLoadError& e) {
        EXPECT_STREQ(e.what(), "tbhero.json row 2 key \"grow_factor\": expected a number");
    }
}

TEST(EncodingTest, KeysAreMandatoryUnknownKeysIgnored) {
    EXPECT_EQ(LoadError<TbHero>([](json& row) { row.erase("desc"); }),
              "tbhero.json row 0 key \"desc\": missing");
    EXPECT_FALSE(LoadError<TbHero>([](json& row) { row["unknown"] = {1, 2}; }));
    // The one camelCase key: the snake-case spelling alone fails, both spellings load.
    EXPECT_EQ(LoadError<TbHero>([](json& row) {
                  // Copies the value before the erase below removes its source, so the row differs
                  // from a good one in the spelling of the key alone.
                  row["skill_id"] = row["skillId"];
                  row.erase("skillId");
              }),
              "tbhero.json row 0 key \"skillId\": missing");
    RowPtr<Hero> hero;
    EXPECT_FALSE(LoadError<TbHero>(
        [](json& row) {
            // The two values differ so that the result shows which spelling was read: 4 has to win
            // over 9.
            row["skillId"] = 4;
            row["skill_id"] = 9;
        },
        &hero));
    EXPECT_EQ(hero->SkillId, 4);
    // A level row with a wind resistance key loads and ignores it.
    EXPECT_FALSE(LoadError<TbHeroLevel>([](json& row) { row["wind_resistance"] = 0.5; }));
}

TEST(EncodingTest, ListsNeedArraysOfTheRightElements) {
    struct Case {
        json value;
        std::optional<std::string> error;
    };
    // Null and an object do not count as an empty list. A bad element is reported by its
    // zero-based position, so the string in second place gives buff_ids[1].
    const Case cases[] = {
        {json::array(), std::nullopt},
        {{1, 2.7, -3}, std::nullopt},
        {nullptr, "key \"buff_ids\": expected an array"},
        {json::object(), "key \"buff_ids\": expected an array"},
        {{1, "2"}, "key \"buff_ids[1]\": expected a number"},
    };
    for (const auto& c : cases) {
        RowPtr<SkillLevel> level;
        auto error = LoadError<TbSkillLevel>([&](json& row) { row["buff_ids"] = c.value; }, &level);
        if (c.error) {
            EXPECT_EQ(error, "tbskilllevel.json row 0 " + *c.error) << c.value;
        } else {
            ASSERT_FALSE(error) << *error;
            // The size suffices here; the exact values are checked after the loop.
            EXPECT_EQ(level->BuffIds.size(), c.value.size());
        }
    }
    RowPtr<SkillLevel> level;
    // List elements follow the rule for single integer fields, so 2.7 is cut to 2.
    ASSERT_FALSE(LoadError<TbSkillLevel>([](json& row) { row["buff_ids"] = {1, 2.7, -3}; }, &level));
    EXPECT_EQ(level->BuffIds, (std::vector<int>{1, 2, -3}));
}

TEST(EncodingTest, NestedRowsAreReadByTheirOwnRules) {
    RowPtr<Monster> monster;
    ASSERT_FALSE(LoadError<TbMonster>([](json& row) { row["skill_ids"] = {{{"type", 5}, {"value", 2}}}; }, &monster));
    ASSERT_EQ(monster->SkillIds.size(), 1u);
    EXPECT_EQ(monster->SkillIds[0]->Type, 5);
    EXPECT_EQ(monster->SkillIds[0]->Value, 2);

    // Plain numbers do not stand in for an object with type and value keys.
    EXPECT_EQ(LoadError<TbMonster>([](json& row) { row["skill_ids"] = {{3, 10}}; }),
              "tbmonster.json row 0 key \"skill_ids[0]\": expected an object");
    // The path in the message grows with the nesting: list name, position, then the inner key, and
    // in the next check a second position for the inner list.
    EXPECT_EQ(LoadError<TbBuff>([](json& row) { row["buff_affects"][0].erase("fx_offset"); }),
              "tbbuff.json row 0 key \"buff_affects[0].fx_offset\": missing");
    EXPECT_EQ(LoadError<TbBuff>([](json& row) { row["buff_affects"][0]["buff_params"][0] = "x"; }),
              "tbbuff.json row 0 key \"buff_affects[0].buff_params[0]\": expected a number");
    RowPtr<Buff> buff;
    // An empty list is valid and gives no nested rows, whereas a missing key would fail.
    ASSERT_FALSE(LoadError<TbBuff>([](json& row) { row["buff_affects"] = json::array(); }, &buff));
    EXPECT_TRUE(buff->BuffAffects.empty());
}

TEST(EncodingTest, VectorsNeedNumericXYZAndIgnoreOtherKeys) {
    RowPtr<Skill> skill;
    // The extra w is skipped like an unknown key of a row, and whole numbers are accepted for
    // float components.
    ASSERT_FALSE(LoadError<TbSkill>(
        [](json& row) { row["projectile_slot_offset"] = {{"x", 1}, {"y", 2.5}, {"z", -3}, {"w", 9}}; }, &skill));
    EXPECT_EQ(skill->ProjectileSlotOffset, (platform::Vector3{1, 2.5f, -3}));

    // Stops before the closing quote, so that a component such as .z can be added inside the
    // quoted path.
    const char* key = "tbskill.json row 0 key \"projectile_slot_offset";
    EXPECT_EQ(LoadError<TbSkill>([](json& row) { row["projectile_slot_offset"].erase("z"); }),
              std::string(key) + ".z\": missing");
    EXPECT_EQ(LoadError<TbSkill>([](json& row) { row["projectile_slot_offset"]["y"] = "2"; }),
              std::string(key) + ".y\": expected a number");
    // Components are found by name and not by position, so a list of three numbers is refused.
    EXPECT_EQ(LoadError<TbSkill>([](json& row) { row["projectile_slot_offset"] = {1, 2, 3}; }),
              std::string(key) + "\": expected an object with x, y and z");
}

TEST(EncodingTest, SampleItemTableExercisesOptionalBooleanEnumAndNestedRows) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        std::optional<std::string> error;
    };
    // The optional field may be absent or null but not of another type, and a boolean is not read
    // from the number 1. Quality 7 has no named member and still loads. A nested row that lacks a
    // key is reported with a dotted path.
    const Case cases[] = {
        {"expire_time absent", [](json& r) { r.erase("expire_time"); }, std::nullopt},
        {"expire_time null", [](json& r) { r["expire_time"] = nullptr; }, std::nullopt},
        {"expire_time string", [](json& r) { r["expire_time"] = "3"; }, "key \"expire_time\": expected a number"},
        {"batch_useable 1", [](json& r) { r["batch_useable"] = 1; }, "key \"batch_useable\": expected true or false"},
        {"quality 7", [](json& r) { r["quality"] = 7; }, std::nullopt},
        {"exchange_stream array", [](json& r) { r["exchange_stream"] = json::array(); },
         "key \"exchange_stream\": expected an object"},
        {"exchange_list empty", [](json& r) { r["exchange_list"] = json::array(); }, std::nullopt},
        {"exchange_column missing num", [](json& r) { r["exchange_column"].erase("num"); },
         "key \"exchange_column.num\": missing"},
    };
    for (const auto& c : cases) {
        auto error = LoadError<item::TbItem>(c.edit);
        if (c.error) EXPECT_EQ(error, "item_tbitem.json row 0 " + *c.error) << c.what;
        else EXPECT_FALSE(error) << c.what << ": " << *error;
    }

    RowPtr<item::Item> item;
    // The edit does nothing, so this reads the sample row as it stands.
    ASSERT_FALSE(LoadError<item::TbItem>([](json&) {}, &item));
    EXPECT_EQ(item->ExpireTime, 3);
    EXPECT_TRUE(item->BatchUseable);
    EXPECT_EQ(item->Quality, item::EQuality::BLUE);
    EXPECT_EQ(item->ExchangeStream->Num, 2);
    EXPECT_EQ(item->ExchangeList.at(0)->Id, 3);
    EXPECT_EQ(item->ExchangeColumn->Id, 5);
    // Repeats two of the accepted cases to see what is stored: null leaves the optional without a
    // value, and 7 is kept as the enum's number.
    ASSERT_FALSE(LoadError<item::TbItem>([](json& r) { r["expire_time"] = nullptr; r["quality"] = 7; }, &item));
    EXPECT_FALSE(item->ExpireTime.has_value());
    EXPECT_EQ(ToInt(item->Quality), 7);
}

TEST(EncodingTest, FileTextReadsAsItsJsonTree) {
    // A repeated key keeps its last value, as the JSON tree does.
    json row = test::SampleRow("tbhero");
    // Removes the key so that the two copies inserted below are the only ones in the text.
    row.erase("career");
    std::string text = json::array({row}).dump();
    // Inserted as text because a JSON tree cannot hold one key twice. It goes right after the
    // row's opening brace, and its trailing comma joins it to the remaining keys.
    text.insert(text.find('{') + 1, R"("career": 4, "career": 7, )");
    const TbHero fromText(ParseTableText("tbhero", text).Root());
    EXPECT_EQ(fromText.DataList().at(0)->Career, 7);
    // Text only the reference parser reads (a surrogate pair, -0) builds the same rows.
    row["career"] = 0;
    row["name"] = "\U0001F600";
    // The last argument makes dump escape non-ASCII characters, so the one character of the name
    // is written as two escapes.
    text = json::array({row}).dump(-1, ' ', true);
    // The replaced piece, the quoted key with its colon and 0, is 10 characters long. The minus
    // sign is patched in because dump writes the integer 0 without one.
    text.replace(text.find("\"career\":0"), 10, "\"career\":-0");
    // Guards the test itself: without the escape in the text, the surrogate pair would go
    // untested.
    ASSERT_NE(text.find("\\ud83d"), std::string::npos);
    const TbHero viaTree(ParseTableText("tbhero", text).Root());
    // The right side is built from a plain 0, so -0 has to end up as the same integer for the
    // texts to agree.
    EXPECT_EQ(viaTree.DataList().at(0)->ToString(), TbHero(json::array({row})).DataList().at(0)->ToString());
    // What is not JSON still fails with the reference parser's text.
    try {
        ParseTableText("tbhero", "[{]");
        FAIL();
    } catch (const TableLoadError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("tbhero.json: not valid JSON: ", 0), 0u) << e.what();
    }
}

TEST(EncodingTest, FileLevelShapeIsChecked) {
    const json notAnArray = json::object();
    // The braces matter: with parentheses the statement would declare a new variable named
    // notAnArray instead of building a table.
    EXPECT_THROW(TbHero{notAnArray}, TableLoadError);
    try {
        // A row that is no object has no key to blame, so the message stops at the row index.
        TbHero table(json::array({5}));
        FAIL();
    } catch (const TableLoadError& e) {
        EXPECT_STREQ(e.what(), "tbhero.json row 0: expected an object");
    }
    // A file with no rows is a valid, empty table.
    EXPECT_TRUE(TbHero(json::array()).DataList().empty());
}

}  // namespace
}  // namespace game
