// Writes that either fully succeed or leave the old file as it was, on a
// real disk that fills up, and what they do with links, permissions and
// files that are no regular ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "atomic_file.h"
#include "small_disk.h"

namespace crossword {
namespace testing {
extern std::string MountNamespaceProblem;
}
namespace {

namespace fs = std::filesystem;

// An empty file and one that cannot be opened both give an empty string, so the callers compare
// with text that is not empty.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before Put returns.
void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The names in a folder, but the small disk's own filler.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != ".filler") names.push_back(entry.path().filename());
    // directory_iterator gives entries in no set order; sorting lets the tests compare whole
    // lists, in which a leftover temporary file would show.
    std::sort(names.begin(), names.end());
    return names;
}

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "atomic-file-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The owner's rights come back first, since entries cannot be removed from a folder
        // without write permission; errors go to ignored, so the destructor does not throw.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const std::string OldCrossword = "title: Урок\n1. [к]от | Зверь.\n" + std::string(900, '#') + "\n";

// freeBytes must be a whole number of pages, because LeaveFree succeeds only when exactly that
// much is free; newBytes is larger, so the write must fail.
struct FullDiskCase {
    std::size_t freeBytes;
    std::size_t newBytes;
};

// A crossword file on a small disk of its own.
class OnASmallDisk {
protected:
    void MountWithTheCrossword() {
        // GTEST_SKIP returns from this function only, but SetUp does nothing after it, and gtest
        // leaves out the body of a test skipped there.
        if (!testing::MountNamespaceProblem.empty()) GTEST_SKIP() << testing::MountNamespaceProblem;
        disk = std::make_unique<testing::SmallDisk>(folder.path(), 256 * 1024);
        ASSERT_EQ(disk->Problem(), "");
        // Written after the mount: a file put in the folder earlier would be hidden beneath the
        // tmpfs.
        Put(file, OldCrossword);
    }

    // Members are destroyed in reverse order, so disk is unmounted before folder is removed; file
    // is built from folder and must follow it.
    TemporaryFolder folder;
    const fs::path file = folder.path() / "урок.crossword";
    std::unique_ptr<testing::SmallDisk> disk;
};

class WriteOnAFullDisk : public ::testing::TestWithParam<FullDiskCase>, public OnASmallDisk {
    void SetUp() override { MountWithTheCrossword(); }
};

TEST_P(WriteOnAFullDisk, FailsWithTheReasonAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(disk->LeaveFree(GetParam().freeBytes));

    const auto failure = WriteFileAtomically(file, std::string(GetParam().newBytes, 'n'));
    EXPECT_EQ(failure, "нет места на диске");
    EXPECT_EQ(Bytes(file), OldCrossword);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"урок.crossword"});
}

// With 0 free even one byte finds no page. With 4096 free and 4097 to write, the first page fits
// and the last byte does not, so the failure can come after part of the content is stored.
INSTANTIATE_TEST_SUITE_P(FreeSpace, WriteOnAFullDisk,
                         ::testing::Values(FullDiskCase{0, 1}, FullDiskCase{0, 990}, FullDiskCase{4096, 4097},
                                           FullDiskCase{16384, 65536}, FullDiskCase{65536, 200000}));

class WriteOnASmallDisk : public ::testing::Test, public OnASmallDisk {
    void SetUp() override { MountWithTheCrossword(); }
};

TEST_F(WriteOnASmallDisk, ReplacesTheFileWhenTheDiskHasRoomForTheNewOneBesideTheOld) {
    // Two pages of 4096 bytes hold the 8000 new ones (4096 and 3904) while the old file still
    // keeps its own page.
    ASSERT_TRUE(disk->LeaveFree(8192));
    const std::string text(8000, 'n');
    EXPECT_EQ(WriteFileAtomically(file, text), std::nullopt);
    EXPECT_EQ(Bytes(file), text);
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"урок.crossword"});
}

TEST(WriteAtomically, KeepsTheOldFilesPermissionsAndGivesANewOneTheUmasks) {
    TemporaryFolder folder;
    const fs::path old = folder.path() / "old.crossword", fresh = folder.path() / "new.crossword";
    Put(old, OldCrossword);
    ::chmod(old.c_str(), 0640);
    // The umask belongs to the whole process, so the previous one is put back below. 0666 without
    // 022 gives the 0644 expected of the new file.
    const mode_t umask = ::umask(022);
    EXPECT_EQ(WriteFileAtomically(old, "новый"), std::nullopt);
    EXPECT_EQ(WriteFileAtomically(fresh, "новый"), std::nullopt);
    ::umask(umask);
    struct stat status {};
    ASSERT_EQ(::stat(old.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u);
    EXPECT_EQ(Bytes(old), "новый");
}

TEST(WriteAtomically, GivesANewFileTheModeAskedForWhateverTheUmaskAndKeepsAnOldOnes) {
    TemporaryFolder folder;
    const fs::path old = folder.path() / "old.crossword-result", fresh = folder.path() / "new.crossword-result";
    Put(old, OldCrossword);
    ::chmod(old.c_str(), 0600);
    // This umask would cut the 0644 asked for to 0600, so finding 0644 shows that the mode was set
    // regardless of it.
    const mode_t umask = ::umask(077);
    EXPECT_EQ(WriteFileAtomically(fresh, "запись", 0644), std::nullopt);
    EXPECT_EQ(WriteFileAtomically(old, "запись", 0644), std::nullopt);
    ::umask(umask);
    struct stat status {};
    ASSERT_EQ(::stat(fresh.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0644u) << "the teacher reads a pupil's record";
    ASSERT_EQ(::stat(old.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST(WriteAtomically, WritesThroughASymbolicLinkToTheFileItNames) {
    TemporaryFolder folder;
    fs::create_directory(folder.path() / "real");
    const fs::path target = folder.path() / "real" / "урок.crossword",
                   link = folder.path() / "урок.crossword";
    Put(target, OldCrossword);
    fs::create_symlink("real/урок.crossword", link);
    EXPECT_EQ(WriteFileAtomically(link, "новый"), std::nullopt);
    // Renaming a new file onto the link's own path would have replaced the link with a regular
    // file.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Bytes(target), "новый");
    EXPECT_EQ(Names(folder.path() / "real"), std::vector<std::string>{"урок.crossword"});
}

TEST(WriteAtomically, RefusesWhatIsNoRegularFileAndAFolderThatIsNot) {
    TemporaryFolder folder;
    const fs::path pipe = folder.path() / "pipe.pdf", dir = folder.path() / "folder.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(dir);
    // A FIFO with no reader would hold an open for writing: it is never opened.
    EXPECT_EQ(WriteFileAtomically(pipe, "x"), "это не обычный файл");
    EXPECT_EQ(WriteFileAtomically(dir, "x"), "это каталог, а не файл");
    EXPECT_EQ(WriteFileAtomically("/dev/null", "x"), "это не обычный файл");
    EXPECT_EQ(WriteFileAtomically(folder.path() / "nowhere" / "a.pdf", "x"), "нет такого каталога");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"folder.pdf", "pipe.pdf"}));
}

TEST(WriteAtomically, NamesMissingRightsOfTheFileAndOfItsFolder) {
    // Root passes the permission checks, and geteuid is also 0 once EnterOwnMountNamespace has
    // mapped the user.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
    TemporaryFolder folder;
    const fs::path locked = folder.path() / "locked", file = folder.path() / "read-only.crossword";
    Put(file, OldCrossword);
    ::chmod(file.c_str(), 0444);
    fs::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    // The folder is writable, so a rename over the file would succeed despite its 0444; the
    // refusal has to come from the file's own permissions.
    EXPECT_EQ(WriteFileAtomically(file, "x"), "нет прав на запись в файл");
    EXPECT_EQ(WriteFileAtomically(locked / "a.crossword", "x"), "нет прав на запись в каталог");
    EXPECT_EQ(Bytes(file), OldCrossword);
}

TEST(WriteAll, ReportsAClosedPipeInsteadOfDyingOfIt) {
    // With the read end ends[0] closed, a write to ends[1] fails with EPIPE and raises SIGPIPE,
    // whose default action ends the process.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The program ignores SIGPIPE where it streams; so does this test.
    const auto previous = ::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(WriteAll(ends[1], "PDF"), "читающая сторона закрыла канал");
    ::signal(SIGPIPE, previous);
    ::close(ends[1]);
}

}  // namespace
}  // namespace crossword
