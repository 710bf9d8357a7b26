/*
 * Checks the element rules and the scene data behind them. Gauges are generated by a static call
 * that hands out ids and, if asked, takes decay and life from an intensity table. Reaction costs
 * and monitor templates belong to a configuration object, which Configure fills from JSON and the
 * getters then search from the front. Malformed input has to fail with the path of the offending
 * field. The closing test reads the data the scene itself supplies.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "combat/gauge/ElementalConfig.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "support/CombatFixture.h"

using namespace game;

TEST(ElementalConfigTest, GaugesGetConsecutiveIdsAndIntensityRows) {
    auto first = ElementalConfig::GenerateAttachmentData(AttachType::Skill0, ElementalType::Fire, 2, true);
    auto second =
        ElementalConfig::GenerateAttachmentData(AttachType::Normal0, ElementalType::Water, 1, false);
    // The ids come from one running counter, so no other gauge may be generated between the two
    // calls.
    EXPECT_EQ(second->id, first->id + 1);
    EXPECT_EQ(first->attachType, AttachType::Skill0);
    EXPECT_EQ(first->elementalType, ElementalType::Fire);
    EXPECT_EQ(first->currentAttachUnit, 2);
    // With set-up requested, 2 units select the row with decay 0.13 and life 12.
    EXPECT_FLOAT_EQ(first->attenuationUnit, 0.13f);
    EXPECT_FLOAT_EQ(first->attachDuration, 12);
    // Without set-up the record defaults stay.
    EXPECT_FLOAT_EQ(second->attenuationUnit, 0.08f);
    EXPECT_FLOAT_EQ(second->attachDuration, 9.5f);
    EXPECT_FLOAT_EQ(second->attachLossRate, 0.2f);

    auto copy = first->Clone();
    // A copy shares the id, so an id names a gauge and its copies together, while changes to one
    // object do not reach the other.
    EXPECT_EQ(copy->id, first->id);
    EXPECT_NE(copy.get(), first.get());
}

TEST(ElementalConfigTest, IntensityTable) {
    struct Case {
        float units, decay, life;
    };
    // The whole-number part picks the row; 3 has none and falls back to Weak.
    for (const Case& c : {Case{1, 0.08f, 9.5f}, Case{1.9f, 0.08f, 9.5f}, Case{2, 0.13f, 12},
                          Case{4, 0.19f, 17}, Case{3, 0.08f, 9.5f}}) {
        // A new capture for each case keeps the warning of one case out of the count of the next.
        platform::LogCapture capture;
        auto data =
            ElementalConfig::GenerateAttachmentData(AttachType::Skill0, ElementalType::Ice, c.units, true);
        EXPECT_FLOAT_EQ(data->attenuationUnit, c.decay) << c.units;
        EXPECT_FLOAT_EQ(data->attachDuration, c.life) << c.units;
        // The fallback is reported: 3 units log one warning, while 1.9 counts as 1 and logs none.
        EXPECT_EQ(capture.Count(platform::LogLevel::Warning), c.units == 3 ? 1u : 0u) << c.units;
    }
}

TEST(ElementalConfigTest, Restraints) {
    struct Case {
        ElementalType refrain, beRefrained;
        bool restrains;
    };
    // The relation is directed, so the order of arguments matters: Grass with Water holds and
    // Water with Grass does not. An element has no such relation to itself, as the Wind pair
    // shows.
    const Case cases[] = {
        {ElementalType::Wind, ElementalType::Wind, false},
        {ElementalType::Ice, ElementalType::Wind, true},
        {ElementalType::Water, ElementalType::Grass, false},
        {ElementalType::Grass, ElementalType::Water, true},
        {ElementalType::Water, ElementalType::Fire, true},
        {ElementalType::Fire, ElementalType::Ice, true},
        {ElementalType::Ice, ElementalType::Fire, false},
        {ElementalType::Thunder, ElementalType::Water, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElementalConfig::CheckElementalRestraint(c.refrain, c.beRefrained), c.restrains)
            << ToInt(c.refrain) << " " << ToInt(c.beRefrained);
}

TEST(ElementalConfigTest, CostScaleMatchesEitherWayFirstRowDecides) {
    ElementalConfig config;
    // An empty table is usable and leaves the cost unscaled at 1.
    EXPECT_EQ(config.GetElementalReactionCostScale(ElementalType::Fire, ElementalType::Water), 1);
    // Both rows name the same pair in opposite order, so the second can never be reached and its 3
    // must not appear in a result.
    config.elementalReactionCosts = {{ElementalType::Water, ElementalType::Fire, 2},
                                     {ElementalType::Fire, ElementalType::Water, 3}};
    EXPECT_EQ(config.GetElementalReactionCostScale(ElementalType::Water, ElementalType::Fire), 2);
    // Asked against the row's order, the scale is inverted: 1 / 2 = 0.5. The second row matches
    // this order directly, but the first match has already decided.
    EXPECT_EQ(config.GetElementalReactionCostScale(ElementalType::Fire, ElementalType::Water), 0.5f);
    // A pair without a row costs 1, just as with an empty table.
    EXPECT_EQ(config.GetElementalReactionCostScale(ElementalType::Ice, ElementalType::Water), 1);
}

TEST(ElementalConfigTest, ConfigureReadsCostsAndTemplates) {
    ElementalConfig config;
    // The second template repeats the type of the first and leaves out its hit list, which tests
    // the search order and the default at once.
    config.Configure(nlohmann::json::parse(R"({
        "elementalReactionCosts": [{"first": 1, "second": 2, "costScale": 0.5}],
        "monitorTemplates": [{"attachType": 2, "timerInterval": 4, "hitAttachList": [2, 3]},
                             {"attachType": 2, "timerInterval": 9}]
    })"));
    ASSERT_EQ(config.elementalReactionCosts.size(), 1u);
    // The row stores 0.5 for the opposite order, so this direction gives 1 / 0.5 = 2.
    EXPECT_EQ(config.GetElementalReactionCostScale(ElementalType::Fire, ElementalType::Water), 2);
    auto templ = config.GetAttachMonitorDataTemplate(AttachType::Skill0);
    ASSERT_NE(templ, nullptr);
    // The first template of a type wins, so the interval is 4 and not 9.
    EXPECT_EQ(templ->timerInterval, 4);
    EXPECT_EQ(*templ->hitAttachList, (std::vector<int>{2, 3}));
    // A type without a template gives null, so callers have to check before they read it.
    EXPECT_EQ(config.GetAttachMonitorDataTemplate(AttachType::Normal0), nullptr);
    // A missing hit list is filled with 1, 4, 7; the template is still kept in the list although
    // no search by type returns it.
    EXPECT_EQ(*config.monitorTemplates[1]->hitAttachList, (std::vector<int>{1, 4, 7}));
}

TEST(ElementalConfigTest, HostileSceneDataFailsNamingTheKey) {
    // The path names the field with its list index, and the problem is the exact text reported for
    // it.
    struct Case {
        const char* json;
        const char* path;
        const char* problem;
    };
    // Numbers are checked against the type they are stored in: 1e300 is valid JSON but exceeds
    // float, and 4e12 exceeds 32 bits. Text is not converted, so "4" is refused as a number. A
    // missing required field is reported under the name it should have had.
    const Case cases[] = {
        {R"({"elementalReactionCosts": [{"first": -1, "second": 2, "costScale": 1}]})",
         "elementalReactionCosts[0].first", "expected a number from 0 to 9"},
        {R"({"elementalReactionCosts": [{"first": 1, "costScale": 1}]})", "elementalReactionCosts[0].second",
         "missing"},
        {R"({"elementalReactionCosts": [{"first": 1, "second": 2, "costScale": 1e300}]})",
         "elementalReactionCosts[0].costScale", "expected a number in the float range"},
        {R"({"monitorTemplates": [{"attachType": 0}, {"attachType": 1e20}]})", "monitorTemplates[1].attachType",
         "expected a number in the 32-bit integer range"},
        {R"({"monitorTemplates": [{"attachType": 0, "hitAttachList": [1, 4e12]}]})",
         "monitorTemplates[0].hitAttachList[1]", "expected a number in the 32-bit integer range"},
        {R"({"monitorTemplates": [{"attachType": 0, "timerInterval": "4"}]})", "monitorTemplates[0].timerInterval",
         "expected a number"},
        {R"({"monitorTemplates": {"attachType": 0}})", "monitorTemplates", "expected a list"},
        {R"({"monitorTemplates": [7]})", "monitorTemplates[0]", "expected an object"},
    };
    for (const auto& c : cases) {
        // Each case gets its own object, so entries read before an earlier failure cannot affect
        // it.
        ElementalConfig config;
        try {
            config.Configure(nlohmann::json::parse(c.json));
            // Reached only if Configure accepts the input; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << c.json;
        } catch (const platform::JsonFieldError& e) {
            EXPECT_EQ(e.Path(), c.path) << c.json;
            EXPECT_EQ(e.Problem(), c.problem) << c.json;
        }
    }
}

// Adds nothing to the fixture; the name just groups the test that needs a scene.
class ShippedElementalConfigTest : public test::CombatFixture {};

TEST_F(ShippedElementalConfigTest, SceneDataHasATemplateForEveryChannelAndIsFoundByType) {
    ElementalConfig* config = SceneElementalConfig();
    for (AttachType channel : {AttachType::Normal0, AttachType::Normal1, AttachType::Skill0,
                               AttachType::Skill1, AttachType::NoCd}) {
        auto templ = config->GetAttachMonitorDataTemplate(channel);
        // Stops the test at once, since the next lines read through the pointer.
        ASSERT_NE(templ, nullptr) << ToInt(channel);
        EXPECT_EQ(templ->timerInterval, 2.5f);
        EXPECT_EQ(*templ->hitAttachList, (std::vector<int>{1, 4, 7}));
    }
    // At least one pair costs differently in the two directions.
    EXPECT_NE(config->GetElementalReactionCostScale(ElementalType::Water, ElementalType::Fire),
              config->GetElementalReactionCostScale(ElementalType::Fire, ElementalType::Water));
    // The static lookup has to return the very object in the scene, not another one with equal
    // data.
    EXPECT_EQ(ElementalConfig::Find(), config);
}
