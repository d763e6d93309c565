/*
 * Runs ResultsFolder on real files and checks the lines it puts into a ClassTable. Each test gets
 * an empty folder of its own, writes records and other entries there and then calls Read. Where a
 * test reads again with the same folder and table, Changed counts the lines added, altered or
 * removed since the last time. A record file that cannot be read still gets a line with its
 * problem, while a folder that cannot be read leaves the table as it was.
 */
#include "results_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace crossword {
namespace {

namespace fs = std::filesystem;

class ResultsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/crossword-results-XXXXXX";
        ASSERT_NE(::mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override {
        // Given an error code, these calls do not throw. Only one test makes the locked file, and
        // in the others changing its rights fails.
        std::error_code error;
        fs::permissions(dir_ / "locked.crossword-result", fs::perms::owner_all, error);
        fs::remove_all(dir_, error);
    }

    void Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a Read that follows.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    static std::string Record(const std::string& pupil, int solved = 0) {
        ResultRecord r;
        r.Pupil = pupil;
        r.Class = "5Б";
        r.Computer = "lab-01";
        r.Login = "pupil";
        r.CrosswordTitle = "Растения";
        r.CrosswordSha256 = std::string(64, 'a');
        r.StartedAt = 1798877700;
        r.Seconds = 30;
        // Four rows, the first `solved` of them solved at 10, 20, 30 seconds. Three is the most
        // that fits the 30 seconds above: a fourth, at 40, would be lowered by the writer.
        r.Rows.resize(4);
        for (int i = 0; i < solved; ++i)
            r.Rows[static_cast<std::size_t>(i)].SolvedAfterSeconds = 10 * (i + 1);
        return RecordText(r);
    }

    // Each line's file, and its pupil or why the file was not read.
    static std::map<std::string, std::string> Lines(const ClassTable& table) {
        // Keyed by file name, so the checks do not depend on the table's order.
        std::map<std::string, std::string> lines;
        for (const ClassLine* line : table.Shown())
            lines[line->FileName] = line->Record ? line->Record->Pupil : "не прочитан: " + line->Problem;
        return lines;
    }

    fs::path dir_;
};

TEST_F(ResultsFolderTest, ListsRecordsAndUnreadFilesAndPassesOverTheRest) {
    Write("anna.crossword-result", Record("Иванова Анна", 2));
    // It begins with a whole record and is still refused, for its size.
    Write("big.crossword-result", Record("Большой") + std::string(MaxResultRecordBytes, '#'));
    // The length is given because the bytes end in two zeros, where a plain C string would stop: 1
    // + 3 + 5 = 9. The literal is split after \x7F, or the E would be read as one more hex digit.
    Write("binary.crossword-result", std::string("\x7F"
                                                 "ELF\x02\x01\x01\x00\x00",
                                                 9));
    Write("empty.crossword-result", "");
    Write("locked.crossword-result", Record("Закрытый"));
    fs::permissions(dir_ / "locked.crossword-result", fs::perms::none);
    // Not the table's: a record being written, another kind of file, a
    // FIFO no one writes to, a folder, links in and out of the folder.
    Write(".anna.crossword-result.123.tmp", Record("Наполовину"));
    Write("lesson.crossword", "title: Растения\n");
    // Opening a FIFO for reading waits for a writer by default, so a reader that opened it like a
    // plain file would hang here.
    ASSERT_EQ(::mkfifo((dir_ / "fifo.crossword-result").c_str(), 0644), 0);
    fs::create_directory(dir_ / "folder.crossword-result");
    // Beside the test's folder and not in it, so TearDown does not remove it and the test has to.
    const fs::path outside = dir_.string() + "-outside.crossword-result";
    std::ofstream(outside) << Record("Снаружи");
    fs::create_symlink(outside, dir_ / "out.crossword-result");
    // If links were followed, this one would list Anna's record twice.
    fs::create_symlink(dir_ / "anna.crossword-result", dir_ / "again.crossword-result");

    ClassTable table;
    ResultsFolder folder(dir_.string());
    const FolderReading reading = folder.Read(table);
    fs::remove(outside);
    EXPECT_TRUE(reading.Readable);
    EXPECT_FALSE(reading.Capped);
    auto lines = Lines(table);
    EXPECT_EQ(lines["anna.crossword-result"], "Иванова Анна");
    EXPECT_EQ(lines["big.crossword-result"], "не прочитан: файл больше 64 КБ: это не запись результата");
    EXPECT_TRUE(lines["binary.crossword-result"].starts_with("не прочитан: "))
        << lines["binary.crossword-result"];
    EXPECT_TRUE(lines["empty.crossword-result"].starts_with("не прочитан: "))
        << lines["empty.crossword-result"];
    // Root can read a file whatever its mode, so the reason is checked for other users only.
    if (::geteuid() != 0) {
        EXPECT_EQ(lines["locked.crossword-result"], "не прочитан: нет прав на чтение");
    }
    lines.erase("locked.crossword-result");
    // The four left are anna, big, binary and empty: none of the other entries got a line.
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(ResultsFolderTest, ReadsAgainOnlyWhatChanged) {
    Write("anna.crossword-result", Record("Иванова Анна", 1));
    Write("boris.crossword-result", Record("Петров Борис", 0));
    // Looked at again each time, as a file not read may be read later, but
    // no change while the reason stays the same.
    Write("big.crossword-result", std::string(MaxResultRecordBytes + 1, '#'));
    ClassTable table;
    ResultsFolder folder(dir_.string());
    // All three are new, and the file that is too big counts as well, since its problem makes a
    // line.
    EXPECT_EQ(folder.Read(table).Changed, 3u);
    EXPECT_EQ(folder.Read(table).Changed, 0u);

    // A record rewritten as the game writes it, a new file beside it and renamed over it.
    Write(".anna.tmp", Record("Иванова Анна", 3));
    fs::rename(dir_ / ".anna.tmp", dir_ / "anna.crossword-result");
    Write("vera.crossword-result", Record("Вера"));
    // Anna's rewritten record and Vera's new one; the other two files are as before.
    EXPECT_EQ(folder.Read(table).Changed, 2u);
    const auto lines = table.Shown();
    // Anna's line is replaced and not doubled, which leaves anna, boris, big and vera.
    ASSERT_EQ(lines.size(), 4u);
    for (const ClassLine* line : lines)
        if (line->FileName == "anna.crossword-result") {
            EXPECT_EQ(line->RowsSolved, 3);
        }

    fs::remove(dir_ / "boris.crossword-result");
    // A file gone from the folder counts as one change and takes its line with it.
    EXPECT_EQ(folder.Read(table).Changed, 1u);
    EXPECT_FALSE(table.Contains("boris.crossword-result"));
    EXPECT_EQ(table.Size(), 3u);
}

TEST_F(ResultsFolderTest, ListsNoMoreThanItsLimit) {
    for (int i = 0; i < 12; ++i) Write("p" + std::to_string(i) + ".crossword-result", Record("Ученик"));
    ClassTable table;
    ResultsFolder folder(dir_.string(), 10);
    const FolderReading reading = folder.Read(table);
    EXPECT_TRUE(reading.Capped);
    EXPECT_EQ(table.Size(), 10u);
    // The same ten again: nothing to read.
    EXPECT_EQ(folder.Read(table).Changed, 0u);

    // Nor more entries of other files than ten for each it may list.
    for (std::size_t i = 0; i < 12 * FolderEntriesPerFile; ++i)
        Write("note" + std::to_string(i) + ".txt", "");
    ClassTable few;
    EXPECT_TRUE(ResultsFolder(dir_.string(), 12).Read(few).Capped);
    // How many records are among the entries looked at depends on the folder's order, so only the
    // upper bound is sure.
    EXPECT_LE(few.Size(), 12u);
    EXPECT_FALSE(ResultsFolder(dir_.string(), 30).Read(few).Capped);
}

TEST_F(ResultsFolderTest, FolderThatCannotBeReadLeavesTheTable) {
    Write("anna.crossword-result", Record("Иванова Анна"));
    ClassTable table;
    ResultsFolder folder(dir_.string());
    folder.Read(table);
    fs::rename(dir_, dir_.string() + "-moved");
    const FolderReading reading = folder.Read(table);
    // Moved back before the checks, so that TearDown finds the folder and deletes it.
    fs::rename(dir_.string() + "-moved", dir_);
    EXPECT_FALSE(reading.Readable);
    EXPECT_EQ(reading.Problem, "нет такой папки");
    // The line stays: a folder out of reach is not taken for one whose files were deleted.
    EXPECT_EQ(table.Size(), 1u);

    Write("plain-file", "");
    EXPECT_EQ(ResultsFolder((dir_ / "plain-file").string()).Read(table).Problem, "это не папка");
}

}  // namespace
}  // namespace crossword
