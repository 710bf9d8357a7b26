/*
 * Runs a chain of round stages and a round counter, with every stage and callback appending to a
 * local log so that the log's order is the order of execution. Stages hand the context from head
 * to tail through their base call. The chain takes new stages in front of the tail, so the tail
 * has to be set before the first one is added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/RoundPipeline.h"

namespace game::test {
namespace {

// A stage that notes its name and passes the context on.
struct Noting : RoundPrepare {
    Noting(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Process(CombatContext& context) override {
        log.push_back(name);
        // The base call carries the context to the next stage; without it the log would end at
        // this name.
        RoundPrepare::Process(context);
    }
    // A reference, so the log must outlive the stage.
    std::vector<std::string>& log;
    std::string name;
};

TEST(RoundPipeline, StagesRunHeadFirstAndNewOnesGoBeforeTheTail) {
    std::vector<std::string> log;
    PipeLine pipe;
    CombatContext context;
    pipe.Process(context);  // empty: nothing to run
    auto tail = std::make_shared<Noting>(log, "settle");
    pipe.TailValue = tail;
    pipe.AddValve(std::make_shared<Noting>(log, "prepare"));
    EXPECT_EQ(pipe.HeadValue()->NextValve, tail);
    pipe.AddValve(std::make_shared<Noting>(log, "buffs"));
    pipe.AddValve(std::make_shared<Noting>(log, "attacks"));
    pipe.Process(context);
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", "buffs", "attacks", "settle"}));

    // A tail the chain no longer reaches: the stage is not added anywhere.
    pipe.TailValue = std::make_shared<RoundSettle>();
    // The unlinked settle stage has no predecessor in the chain, so the second run logs the same
    // four names.
    pipe.AddValve(std::make_shared<Noting>(log, "lost"));
    log.clear();
    pipe.Process(context);
    EXPECT_EQ(log, (std::vector<std::string>{"prepare", "buffs", "attacks", "settle"}));
}

TEST(RoundPipeline, NextRoundEndsThenCountsThenStarts) {
    RoundSwitcher rounds;
    rounds.NextRound();
    EXPECT_EQ(rounds.CurrentRound, 1) << "no callbacks: only counts";
    std::vector<std::string> log;
    // The callbacks read the counter when they run: 1 at the end and 2 at the start place the
    // increment between them.
    rounds.OnRoundEnd = [&] { log.push_back("end " + std::to_string(rounds.CurrentRound)); };
    rounds.OnRoundStart = [&] { log.push_back("start " + std::to_string(rounds.CurrentRound)); };
    rounds.NextRound();
    EXPECT_EQ(log, (std::vector<std::string>{"end 1", "start 2"}));
}

}  // namespace
}  // namespace game::test
