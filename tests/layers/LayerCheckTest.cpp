#include "LayerCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using Place = std::pair<std::string, int>;

std::vector<Place> Places(const std::vector<layers::Violation>& violations) {
    std::vector<Place> places;
    for (const auto& v : violations) places.emplace_back(v.File, v.Line);
    std::sort(places.begin(), places.end());
    return places;
}

const layers::Violation& At(const std::vector<layers::Violation>& violations, const std::string& file) {
    const auto found = std::find_if(violations.begin(), violations.end(),
                                    [&](const auto& v) { return v.File == file; });
    if (found == violations.end()) throw std::runtime_error("no violation in " + file);
    return *found;
}

std::string Fixture(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/tests/layers/fixtures/" + name; }

TEST(LayerCheck, TheGameTreeFollowsTheLayerOrderAndItsReadmes) {
    const auto violations = layers::CheckTree(GAME_SOURCE_DIR);
    EXPECT_TRUE(violations.empty()) << layers::Describe(violations);
}

// The fixture tree holds one wrong include of each kind beside allowed ones of the same shape.
TEST(LayerCheck, NamesEveryWrongIncludeOfTheFixtureByFileAndLine) {
    const auto violations = layers::CheckIncludes(Fixture("tree"));
    const std::vector<Place> expected = {
        {"src/app/App.h", 3},                   // game code on the tests' stand-ins
        {"src/battle/stage/Stage.h", 2},        // closes the cycle flow -> stage -> flow
        {"src/combat/records/SkillVo.h", 2},    // closes the cycle (top) -> records -> (top)
        {"src/combat/unit/Unit.h", 5},          // combat on app
        {"src/combat/unit/Unit.h", 6},          // closes the cycle buff -> unit -> buff
        {"src/config/Row.h", 4},                // angle-bracket form; the commented one is skipped
        {"src/extra", 0},                       // a folder the table does not know
        {"src/framework/core/TimerManager.h", 3},  // relative path climbing into combat
        {"src/platform/core/Clock.h", 4},       // platform on game code
    };
    EXPECT_EQ(Places(violations), expected) << layers::Describe(violations);

    EXPECT_NE(At(violations, "src/platform/core/Clock.h").Message.find("platform includes game code"),
              std::string::npos);
    const auto& upward = At(violations, "src/combat/unit/Unit.h").Message;
    EXPECT_NE(upward.find("combat includes \"app/App.h\" of app"), std::string::npos) << upward;
    EXPECT_NE(upward.find("platform < framework < config < combat"), std::string::npos) << upward;

    const auto& cycle = At(violations, "src/combat/records/SkillVo.h").Message;
    EXPECT_EQ(cycle, "combat folders include each other in a cycle: (top) -> records -> (top)");
    EXPECT_EQ(At(violations, "src/battle/stage/Stage.h").Message,
              "battle folders include each other in a cycle: flow -> stage -> flow");
}

// Each README of the fixture is wrong in one way, beside READMEs that are right, one of them with
// a remark in parentheses across two lines and text after the list's full stop.
TEST(LayerCheck, NamesEveryReadmeThatDiffersFromItsFoldersIncludes) {
    const auto violations = layers::CheckReadmes(Fixture("readmes"));
    const std::vector<Place> expected = {
        {"src/combat/README.md", 5},       // "combta" is no room
        {"src/combat/buff/README.md", 3},  // lists framework, which buff does not include
        {"src/combat/seed/README.md", 0},  // a folder without a README
        {"src/combat/unit/README.md", 3},  // lists the top files, which unit does not include
        {"src/combat/unit/Unit.h", 4},     // includes config, not listed
        {"src/combat/unit/Unit.h", 5},     // includes combat/buff, not listed
    };
    EXPECT_EQ(Places(violations), expected) << layers::Describe(violations);

    const auto text = layers::Describe(violations);
    for (const auto* line : {
             "src/combat/unit/Unit.h:5: combat/unit includes combat/buff (\"combat/buff/Buff.h\"), which "
             "src/combat/unit/README.md does not list under \"May include\"\n",
             "src/combat/unit/Unit.h:4: combat/unit includes config (\"config/Row.h\"), which "
             "src/combat/unit/README.md does not list under \"May include\"\n",
             "src/combat/buff/README.md:3: combat/buff lists framework under \"May include\", which its code does "
             "not include\n",
             "src/combat/unit/README.md:3: combat/unit lists the top files of combat under \"May include\", which "
             "its code does not include\n",
             "src/combat/seed/README.md:0: combat/seed has no README with a \"May include:\" line\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST(LayerCheck, PathsBelongToTheRoomWhoseFolderHoldsThem) {
    const std::vector<std::pair<std::string, std::optional<std::string_view>>> cases = {
        {"src/combat/unit/Unit.h", "combat"},
        {"src/platform/ui/Button.h", "platform"},
        {"tests/support/TestActor.h", "support"},
        {"src/platformer/Jump.h", std::nullopt},
        {"src/combat", std::nullopt},
        {"tests/combat/UnitTest.cpp", std::nullopt},
    };
    for (const auto& [path, room] : cases) {
        const auto index = layers::RoomOfPath(path, layers::kRooms);
        const std::optional<std::string_view> name =
            index ? std::optional(layers::kRooms[*index].Name) : std::nullopt;
        EXPECT_EQ(name, room) << path;
    }
}

}  // namespace
