#include <cstdio>

#include "support/engine_test.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

/// Runs the program with those arguments and the environment's settings before them, and takes what it prints.
Outcome Program(const std::string& arguments, const std::string& environment = {}) {
    const std::string command = environment + " " PARAPET_PROGRAM " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, HelpAndVersionSayWhatTheyShouldAndSucceed) {
    const Outcome help = Program("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir", "--scene", "--version", "--help"}) {
        EXPECT_THAT(help.output, testing::HasSubstr(option));
    }

    const Outcome version = Program("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.output, testing::MatchesRegex("parapet [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    EXPECT_NE(Program("--speed 3").status, 0);
}

TEST(ProgramTest, WithoutADisplayItSaysSoInOneLineAndFails) {
    const Outcome run = Program("", "SDL_VIDEODRIVER=nowhere");

    EXPECT_NE(run.status, 0);
    EXPECT_THAT(run.output, testing::MatchesRegex("parapet: no usable display[^\n]*\n"));
}

TEST(ProgramTest, PlaysASceneUntilItIsAskedToStop) {
    const std::string folder = std::filesystem::temp_directory_path() / "parapet-program-test";
    // SDL turns the signal into a request to close the window, which the game answers by leaving cleanly. The signal
    // must come after the start-up has set that up, also on a busy machine.
    const Outcome run = Program("--data-dir " + folder + " --scene render_test", "timeout --preserve-status -s TERM 6");

    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_NE(Program("--data-dir " + folder + " --scene nothing_here").status, 0);
    std::filesystem::remove_all(folder);
}

}  // namespace
