#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "progression/player/PlayerVo.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveFolder.h"

namespace game {
namespace {

std::shared_ptr<PlayerVo> StoredPlayer(const test::SaveFolder& folder) {
    return folder.Reopened()
        .Load<std::shared_ptr<PlayerVo>>(SaveConsts::PlayerVo, SaveType::Store)
        .value_or(nullptr);
}

// The child: from the stored record on, adds one gift code id per flush of the store file (ids
// counting up from 0, so a record made of two versions shows as a gap or a repeat) and reports
// each completed flush with one byte on the pipe, until it is killed.
[[noreturn]] void FlushGrowingRecord(const test::SaveFolder& folder, int reportFd) {
    std::shared_ptr<PlayerVo> player = StoredPlayer(folder);
    SaveManager& saves = SaveManager::Instance();
    for (int flush = 0; flush < 100000; ++flush) {
        player->PickedCdkeyIds.push_back(static_cast<int>(player->PickedCdkeyIds.size()));
        saves.Save(SaveConsts::PlayerVo, *player, SaveType::Store, true);
        const char done = 1;
        if (write(reportFd, &done, 1) != 1) break;
    }
    _exit(0);
}

bool IsCountingRun(const std::vector<int>& ids) {
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != static_cast<int>(i)) return false;
    return true;
}

// A child process flushes a growing player record in a loop and is killed at many points of its
// writes. After every kill the store loads a whole record, never nothing and never a mix, holding
// at least every flush the child had reported, and no file was left damaged.
TEST(SaveKill, KilledWhileFlushingTheStoreLoadsTheOldOrTheNewRecord) {
    test::SaveFolder folder;
    {
        PlayerVo player;  // about 70 kB on disk: a flush takes two writes
        for (int i = 0; i < 700; ++i)
            player.RecordTaskVos.push_back(std::make_shared<TaskVo>(TaskVo{i, i, true, {}}));
        ASSERT_TRUE(folder.Reopened().Save(SaveConsts::PlayerVo, player, SaveType::Store, true));
    }
    std::minstd_rand spins(7);
    size_t reported = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            FlushGrowingRecord(folder, pipeFds[1]);
        }
        close(pipeFds[1]);
        const int waitFor = 1 + round % 3;
        char done = 0;
        for (int i = 0; i < waitFor; ++i) ASSERT_EQ(read(pipeFds[0], &done, 1), 1);
        volatile unsigned sink = 0;  // a busy wait of random length: the kill lands anywhere in a flush
        for (unsigned spin = spins() % 400000; spin > 0; --spin) sink = sink + 1;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);

        const auto player = StoredPlayer(folder);
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(IsCountingRun(player->PickedCdkeyIds));
        EXPECT_EQ(player->RecordTaskVos.size(), 700u);
        reported += waitFor;
        EXPECT_GE(player->PickedCdkeyIds.size(), reported);
        reported = player->PickedCdkeyIds.size();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path("archive0")))
        EXPECT_EQ(entry.path().string().find(".bad-"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace game
