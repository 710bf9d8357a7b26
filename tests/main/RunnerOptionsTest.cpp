// The runner as a process: a command line or data folder it cannot go on with gives one line on
// standard error naming the problem, and exit code 2, without crashing or hanging.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Each test starts the runner as a child process through Run and compares the exit code and
// captured output with what a table of cases expects. The fixture gives every test a fresh scratch
// folder, which holds the data folders the cases pass in as well as the files that catch the
// child's two output streams. Run builds the child's environment from environ, which POSIX leaves
// to the program to declare.
extern char** environ;

namespace {
namespace fs = std::filesystem;

// The exit code stays -1 when the process could not be started, a value no test expects, so a
// failed start cannot pass for a refusal.
struct Outcome {
    int exitCode = -1;
    std::string standardError;
    std::string standardOutput;
};

// A file that cannot be opened reads as an empty string. Binary mode keeps the bytes as the child
// wrote them.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RunnerOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // Tests within one process share the name, so whatever is left under it is removed first.
        folder_ = fs::temp_directory_path() / ("runner_options_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A data folder whose settings file holds `settings`.
    std::string DataWithSettings(const std::string& name, const std::string& settings) const {
        fs::create_directories(folder_ / name);
        std::ofstream(folder_ / name / "settings.json", std::ios::binary) << settings;
        return (folder_ / name).string();
    }
    // Calling this again with the same name is harmless: create_directories accepts a folder that
    // already exists, so the case table can name "empty" several times.
    std::string Folder(const std::string& name) const {
        fs::create_directories(folder_ / name);
        return (folder_ / name).string();
    }

    // Runs the game with `args`; `environment` entries ("NAME=value", or "NAME=" to drop NAME)
    // replace the test's own.
    Outcome Run(std::vector<std::string> args, const std::vector<std::string>& environment = {}) const {
        // By convention argv[0] is the program itself; args is taken by value so that it can be
        // put in front here.
        args.insert(args.begin(), GAME_RUNNER);
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            bool replaced = false;
            // The prefix compared includes the '=', so "HOME=/x" replaces HOME but not a variable
            // whose name merely starts with HOME. Every entry must therefore contain '=': without
            // one, npos + 1 wraps to 0 and the empty prefix would match every variable.
            for (const auto& given : environment)
                replaced = replaced || variable.starts_with(given.substr(0, given.find('=') + 1));
            if (!replaced) variables.push_back(variable);
        }
        // An entry ending in '=' has already removed the inherited variable above and is not added
        // back, so the child sees the name as unset rather than empty.
        for (const auto& given : environment)
            if (!given.ends_with("=")) variables.push_back(given);
        // envp and argv hold pointers into the strings of variables and args, so neither vector
        // may change from here until the spawn. Both arrays must end in a null pointer.
        std::vector<char*> envp;
        for (auto& variable : variables) envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const fs::path errors = folder_ / "stderr.txt";
        const fs::path output = folder_ / "stdout.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 are redirected in the child only. O_TRUNC clears the text of an
        // earlier Run in the same test, since all runs share these two files.
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t child = 0;
        Outcome outcome;
        if (posix_spawn(&child, GAME_RUNNER, &actions, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            // Waiting for the child to end before the files are read makes sure its output is
            // complete.
            waitpid(child, &status, 0);
            // A child killed by a signal reports 128 plus the signal number, as shells do: a
            // segmentation fault, signal 11 on Linux, gives 139 and so cannot be mistaken for the
            // refusal code 2.
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        outcome.standardError = ReadText(errors);
        outcome.standardOutput = ReadText(output);
        return outcome;
    }

    fs::path folder_;
};

TEST_F(RunnerOptionsTest, RefusesWhatItCannotGoOnWithNamingTheProblem) {
    // 100000 nested lists go far past the 128 levels named in the expected message, deep enough to
    // overrun the stack of a parser that recursed without a limit.
    const std::string deep = "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string settingsFolder = Folder("settings_is_a_folder");
    // Creating settings.json as a directory gives a path that exists but is no file, a different
    // case from the missing one.
    fs::create_directories(fs::path(settingsFolder) / "settings.json");
    struct Case {
        std::vector<std::string> args;
        std::string firstLine;
    };
    // The folders and settings files are created while this table is built, before the first run.
    // An expected line ending in "..." is matched only up to the dots. The twenty-digit frame
    // count exceeds the largest unsigned 64-bit value, 18446744073709551615, so it covers overflow
    // as well as bad syntax.
    const std::vector<Case> cases{
        {{"--frames", "abc"}, R"(game: --frames expects a whole number of 0 or more, got "abc")"},
        {{"--frames", "10abc"}, R"(game: --frames expects a whole number of 0 or more, got "10abc")"},
        {{"--frames", "-1"}, R"(game: --frames expects a whole number of 0 or more, got "-1")"},
        {{"--frames", "99999999999999999999"},
         R"(game: --frames expects a whole number of 0 or more, got "99999999999999999999")"},
        {{"--frames"}, "game: --frames expects a value"},
        {{"--set", "novalue"}, R"(game: --set expects KEY=VALUE, got "novalue")"},
        {{"--colour"}, R"(game: unknown option "--colour")"},
        {{"--script"}, "game: --script expects a value"},
        {{"--script", "play.txt", "--line"}, "game: --script and --line cannot be used together"},
        {{"--data", GAME_DATA_DIR, "--script", "/nonexistent/play.txt"}, "game: cannot read the script /nonexistent/play.txt"},
        {{"--data", GAME_DATA_DIR, "--script", Folder("empty")}, "game: cannot read the script " + Folder("empty")},
        {{"--data", "/nonexistent"}, "game: data folder /nonexistent: no such folder"},
        {{"--data", "/etc/passwd"}, "game: data folder /etc/passwd: is not a folder"},
        {{"--data", Folder("empty")}, "game: " + Folder("empty") + "/settings.json: no such file"},
        {{"--data", settingsFolder}, "game: " + settingsFolder + "/settings.json: is a folder, not a file"},
        {{"--data", DataWithSettings("garbage", "garbage")},
         "game: " + folder_.string() + "/garbage/settings.json: not valid JSON: ..."},
        {{"--data", DataWithSettings("list", "[1, 2]")},
         "game: " + folder_.string() + "/list/settings.json: expected an object of settings"},
        {{"--data", DataWithSettings("deep", deep)},
         "game: " + folder_.string() + "/deep/settings.json: nested deeper than 128 levels"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.args);
        // With no newline, find returns npos and substr yields the whole text, so an unterminated
        // message is still compared.
        const std::string firstLine = outcome.standardError.substr(0, outcome.standardError.find('\n'));
        EXPECT_EQ(outcome.exitCode, 2) << c.firstLine;
        if (c.firstLine.ends_with("..."))
            EXPECT_TRUE(firstLine.starts_with(c.firstLine.substr(0, c.firstLine.size() - 3))) << firstLine;
        else
            EXPECT_EQ(firstLine, c.firstLine);
    }
}

TEST_F(RunnerOptionsTest, TheWritableFolderDefaultsToTheUsersDataDirectoryAndIsPrinted) {
    const std::string home = Folder("home");
    const std::string xdg = Folder("xdg");
    struct Case {
        std::vector<std::string> environment;
        std::vector<std::string> extraArgs;
        std::string folder;  // empty: refused with exit code 2; "given": the setting's, not printed
    };
    // An absolute XDG_DATA_HOME wins; an unset or relative one falls back to .local/share under
    // HOME. A PersistentDataPath setting overrides both, and with neither variable set the runner
    // must refuse to start.
    const std::vector<Case> cases{
        {{"XDG_DATA_HOME=" + xdg, "HOME=" + home}, {}, xdg + "/HeroRPG"},
        {{"XDG_DATA_HOME=", "HOME=" + home}, {}, home + "/.local/share/HeroRPG"},
        {{"XDG_DATA_HOME=relative/dir", "HOME=" + home}, {}, home + "/.local/share/HeroRPG"},
        {{"XDG_DATA_HOME=" + xdg}, {"--set", "PersistentDataPath=" + home}, "given"},
        {{"XDG_DATA_HOME=", "HOME="}, {}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--data", GAME_DATA_DIR, "--fast", "--frames", "0"};
        args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
        const Outcome outcome = Run(args, c.environment);
        if (c.folder.empty()) {
            EXPECT_EQ(outcome.exitCode, 2);
            EXPECT_TRUE(outcome.standardError.starts_with("game: no writable folder")) << outcome.standardError;
            continue;
        }
        EXPECT_EQ(outcome.exitCode, 0) << outcome.standardError;
        if (c.folder == "given") {
            // The whole output is searched here, because the line must not appear anywhere when
            // the setting names the folder.
            EXPECT_EQ(outcome.standardOutput.find("writable folder"), std::string::npos);
            continue;
        }
        // The newline is part of the match, so a longer path that merely begins with the expected
        // folder fails.
        EXPECT_TRUE(outcome.standardOutput.starts_with("game: writable folder " + c.folder + "\n"))
            << outcome.standardOutput;
    }
}

// No environment entries are passed, so the child inherits the test's own, which has to yield a
// writable folder for exit code 0.
TEST_F(RunnerOptionsTest, RunsTheGivenFramesOnTheShippedDataAndSaysNothingOnStandardError) {
    const Outcome outcome = Run({"--data", GAME_DATA_DIR, "--fast", "--frames", "0"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.standardError, "");
    const Outcome help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
}
}  // namespace
