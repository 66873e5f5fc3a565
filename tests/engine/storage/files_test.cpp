/*
 * Runs the file operations against a real data folder and checks both the returned results and the
 * names left in the folder, so a forgotten temporary file there fails a test as surely as wrong
 * bytes do. The first tests cover plain reads, writes, moves, deletes and appends. The others make
 * changes fail: through a process size limit, through paths that clash with existing files or
 * folders, and through FileFaults, which makes chosen steps end in a given errno. Its faults stay
 * in force beyond a single call, so the order of arming, acting and clearing matters.
 */
#include "engine/storage/files.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/resource.h>

#include "engine/storage/file_faults.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class FilesTest : public EngineTest {
protected:
    std::filesystem::path Path(std::string_view name) { return Files::InDataFolder(name); }

    /// Every name in the data folder, temporary files included.
    std::vector<std::string> Listing() {
        std::vector<std::string> names;
        // Only the top level is visited, so a file at saves/slot/game.dat shows up as just
        // "saves".
        for (const auto& entry : std::filesystem::directory_iterator(settings.dataFolder)) {
            names.push_back(entry.path().filename());
        }
        // Directory iteration has no fixed order, and ElementsAre compares in sequence.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(FilesTest, WritesReplaceTheWholeFileAndLeaveNothingBehind) {
    const std::filesystem::path nested = Path("saves/slot/game.dat");

    ASSERT_TRUE(Files::Write(Path("a.txt"), "a long first text"));
    // The second text is shorter, so bytes left over from the first would show if the file were
    // overwritten in place without being cut.
    ASSERT_TRUE(Files::Write(Path("a.txt"), "short"));
    // The explicit length of 8 is needed because the text starts with a zero byte, where a C
    // string would end. Neither saves nor slot exists yet, so the write has to make both folders.
    ASSERT_TRUE(Files::Write(nested, std::string("\0binary\xff", 8)));

    EXPECT_EQ(Files::Read(Path("a.txt")).bytes, "short");
    const FileContents binary = Files::Read(nested);
    EXPECT_TRUE(binary.IsRead());
    EXPECT_EQ(binary.bytes, std::string("\0binary\xff", 8));
    EXPECT_THAT(Listing(), testing::ElementsAre("a.txt", "saves"));
}

TEST_F(FilesTest, TellsAnAbsentFileFromAnUnreadableOne) {
    std::filesystem::create_directory(Path("folder"));
    ASSERT_TRUE(Files::Write(Path("plain"), "x"));

    const FileContents absent = Files::Read(Path("missing"));
    const FileContents folder = Files::Read(Path("folder"));
    // Looking beneath a plain file fails with ENOTDIR, not ENOENT, and must not be taken for a
    // file that is merely absent.
    const FileContents beneathAFile = Files::Read(Path("plain/inside"));

    EXPECT_EQ(absent.status, FileContents::Status::Absent);
    EXPECT_EQ(folder.status, FileContents::Status::Unreadable);
    EXPECT_THAT(folder.error, testing::HasSubstr("folder"));
    EXPECT_EQ(beneathAFile.status, FileContents::Status::Unreadable);
    EXPECT_FALSE(Files::Exists(Path("missing")));
    EXPECT_TRUE(Files::Exists(Path("folder")));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFileAndReportsWhy) {
    ASSERT_TRUE(Files::Write(Path("keep.dat"), "old"));
    ASSERT_TRUE(Files::Write(Path("parent"), "a file, not a folder"));
    std::filesystem::create_directories(Path("taken/child"));

    // A disk that fills up halfway through: the size limit makes the write fail with EFBIG.
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 4 bytes. An ordinary process may raise its soft limit again up
    // to the hard one, but could not undo a lowered hard limit.
    const rlimit small{.rlim_cur = 4, .rlim_max = limit.rlim_max};
    // Passing the limit also raises SIGXFSZ, whose default action ends the process; ignored, the
    // write returns an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const Result full = Files::Write(Path("keep.dat"), "a text longer than the limit");
    // The limit holds for the whole process, so it is put back before the other writes, which must
    // fail for reasons of their own.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    // No folder can be made where parent is already a file, and a file cannot take the place of
    // the folder taken, which holds child.
    const Result intoAFile = Files::Write(Path("parent/new.dat"), "x");
    const Result overAFolder = Files::Write(Path("taken"), "x");

    for (const Result* failed : {&full, &intoAFile, &overAFolder}) EXPECT_FALSE(failed->Ok());
    EXPECT_THAT(full.error, testing::HasSubstr("keep.dat"));
    EXPECT_EQ(Files::Read(Path("keep.dat")).bytes, "old");
    EXPECT_TRUE(std::filesystem::is_directory(Path("taken/child")));
    EXPECT_THAT(Listing(), testing::ElementsAre("keep.dat", "parent", "taken"));
}

TEST_F(FilesTest, DeletesAndMovesFiles) {
    ASSERT_TRUE(Files::Write(Path("game.dat"), "game"));
    ASSERT_TRUE(Files::Write(Path("backup.dat"), "older"));

    EXPECT_TRUE(Files::Move(Path("game.dat"), Path("backup.dat")));
    // Deleting a file that does not exist counts as success, while the move below fails because
    // the first move already took game.dat away.
    EXPECT_TRUE(Files::Delete(Path("never-there")));
    EXPECT_FALSE(Files::Move(Path("game.dat"), Path("other.dat")));

    EXPECT_EQ(Files::Read(Path("backup.dat")).bytes, "game");
    EXPECT_TRUE(Files::Delete(Path("backup.dat")));
    EXPECT_THAT(Listing(), testing::IsEmpty());
}

TEST_F(FilesTest, AWriteCanKeepTheFileItReplacesAndAnAppendAddsToTheEnd) {
    ASSERT_TRUE(Files::WriteKeepingPrevious(Path("game.dat"), Path("previous.dat"), "first"));
    EXPECT_FALSE(Files::Exists(Path("previous.dat"))) << "there was nothing to keep";
    ASSERT_TRUE(Files::WriteKeepingPrevious(Path("game.dat"), Path("previous.dat"), "second"));
    // Just one earlier version is kept: after this write previous.dat goes from "first" to
    // "second", and "first" is gone.
    ASSERT_TRUE(Files::WriteKeepingPrevious(Path("game.dat"), Path("previous.dat"), "third"));
    ASSERT_TRUE(Files::Append(Path("logs/events.log"), "one\n"));
    ASSERT_TRUE(Files::Append(Path("logs/events.log"), "two\n"));

    EXPECT_EQ(Files::Read(Path("game.dat")).bytes, "third");
    EXPECT_EQ(Files::Read(Path("previous.dat")).bytes, "second");
    EXPECT_EQ(Files::Read(Path("logs/events.log")).bytes, "one\ntwo\n");
    EXPECT_THAT(Listing(), testing::ElementsAre("game.dat", "logs", "previous.dat"));
}

// One good write is counted in steps, then repeated once for each step with a fault at that step,
// so the failure points are covered without being listed here.
TEST_F(FilesTest, AWriteWithAnyStepFailedReportsTheErrorAndLeavesTheOldFileOrTheNewOne) {
    const auto write = [&] { return Files::WriteKeepingPrevious(Path("game.dat"), Path("previous.dat"), "new"); };
    ASSERT_TRUE(Files::Write(Path("game.dat"), "old"));
    // Steps is a running total, so the count for one write is the difference between two readings.
    const int first = FileFaults::Steps();
    ASSERT_TRUE(write());
    const int steps = FileFaults::Steps() - first;
    // With a count of 0 the loop below would not run and the test would pass without checking
    // anything.
    ASSERT_GE(steps, 8);

    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(Files::Write(Path("game.dat"), "old"));
        ASSERT_TRUE(Files::Delete(Path("previous.dat")));
        // Armed only after the set-up calls, which would otherwise use up steps of the count.
        FileFaults::FailNth(step, EIO);

        const Result written = write();

        EXPECT_THAT(written.error, testing::HasSubstr(std::strerror(EIO)));
        const std::string now = Files::Read(Path("game.dat")).bytes;
        EXPECT_THAT(now, testing::AnyOf("old", "new"));
        // Once the new text is in place the old one must already have been kept, or a failure at
        // this point would lose it.
        if (now == "new") {
            EXPECT_EQ(Files::Read(Path("previous.dat")).bytes, "old");
        }
        EXPECT_THAT(Listing(),
                    testing::AnyOf(testing::ElementsAre("game.dat"), testing::ElementsAre("game.dat", "previous.dat")));
    }
}

TEST_F(FilesTest, AReadOnlyFolderFailsEveryChangeUntilTheFaultsAreCleared) {
    ASSERT_TRUE(Files::Write(Path("a.txt"), "a"));
    FileFaults::FailAll(EROFS);

    const Result results[] = {
        Files::Write(Path("a.txt"), "b"), Files::Write(Path("new/b.txt"), "b"),      Files::Append(Path("a.txt"), "b"),
        Files::Delete(Path("a.txt")),     Files::Move(Path("a.txt"), Path("c.txt")),
    };

    for (const Result& result : results) EXPECT_THAT(result.error, testing::HasSubstr(std::strerror(EROFS)));
    // Reading still works while every change fails, so the old text can be checked before the
    // faults are cleared.
    EXPECT_EQ(Files::Read(Path("a.txt")).bytes, "a");
    EXPECT_THAT(Listing(), testing::ElementsAre("a.txt"));
    FileFaults::Clear();
    EXPECT_TRUE(Files::Write(Path("a.txt"), "b"));
}

}  // namespace
}  // namespace engine
