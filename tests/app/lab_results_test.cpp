// The pupil's record on the disk: which folder results go to, the record
// kept at home while the folder fails and back in the folder once it takes
// it, and which of the kept files a later start moves.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>

#include "bounded_file.h"
#include "command_line.h"
#include "lab_config.h"
#include "lab_results.h"
#include "result_record.h"

namespace crossword {
namespace {

// Sets an environment variable for as long as the object lives, then puts back what was there. The
// old value is taken in the initialisers, before the body overwrites it. The name is kept as a
// bare pointer, so it must outlive the object; the fixture passes literals.
class Environment {
public:
    Environment(const char* name, const QByteArray& value)
        : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~Environment() {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing, so
        // had_ decides between restoring and unsetting.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The names of the records in a folder, sorted by name. The suffix must end the name, so a
// temporary file such as ".pc_u.crossword-result.123.tmp" does not count, though hidden files are
// listed.
QStringList Records(const QString& folder) {
    return QDir(folder).entryList(
        {QStringLiteral("*") + QString::fromLatin1(ResultFileSuffix.data(), ResultFileSuffix.size())},
        QDir::Files | QDir::Hidden);
}

// Empty when the file can't be read, is over the size limit or doesn't parse as a record. The
// reason is dropped, so a test that needs it must ask ReadBoundedFile itself.
std::optional<ResultRecord> Read(const QString& file) {
    std::string why;
    const auto bytes = ReadBoundedFile(Path(file), MaxResultRecordBytes, "", why);
    return bytes ? ReadRecord(*bytes).Record : std::nullopt;
}

// WriteOnly empties a file that exists, which lets a test rewrite the same lab.conf several times.
// The file is closed on return, so the next reader finds the bytes on the disk.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives each test its own state and configuration folders, so the results and lab.conf of whoever
// runs the tests stay out of it.
class LabResultsFiles : public ::testing::Test {
protected:
    // The order of these members matters. The folder comes first, as the variables point into it,
    // and `kept` comes after XDG_STATE_HOME is set. Destruction runs backwards: the variables are
    // restored before the folder is deleted.
    QTemporaryDir home;
    Environment state{"XDG_STATE_HOME", QFile::encodeName(home.filePath(QStringLiteral("state")))};
    Environment configHome{"XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config")))};
    Environment configDirs{"XDG_CONFIG_DIRS", QFile::encodeName(home.filePath(QStringLiteral("xdg")))};
    QString share = home.filePath(QStringLiteral("share"));
    QString kept = LabResults::KeptFolder();
};

// Adds one source at a time, from the weakest to the strongest, and after each step asks which
// folder wins. Nothing is removed between steps, so each answer also shows that the stronger
// source hides the weaker.
TEST_F(LabResultsFiles, TheCommandLineThenTheUsersThenTheSystemsLabConf) {
    CommandLine command;
    EXPECT_EQ(LabResults::Folder(command), std::nullopt);

    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("xdg/crossword-zelmarit"))));
    ASSERT_TRUE(
        Write(home.filePath(QStringLiteral("xdg/crossword-zelmarit/lab.conf")), "results=/srv/lab\n"));
    EXPECT_EQ(LabResults::Folder(command), "/srv/lab");

    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config/crossword-zelmarit"))));
    const QString users = home.filePath(QStringLiteral("config/crossword-zelmarit/lab.conf"));
    ASSERT_TRUE(Write(users, "# mine, nothing on results\n"));
    EXPECT_EQ(LabResults::Folder(command), "/srv/lab") << "a file without results= leaves it to the next";
    // An empty value is an answer, unlike a missing line: the search stops here, and the system's
    // /srv/lab is not reached.
    ASSERT_TRUE(Write(users, "results=\n"));
    EXPECT_EQ(LabResults::Folder(command), std::nullopt) << "the user's switches it off";
    ASSERT_TRUE(Write(users, "results=/home/me/results\n"));
    EXPECT_EQ(LabResults::Folder(command), "/home/me/results");
    // One byte over the limit.
    ASSERT_TRUE(Write(users, QByteArray(MaxLabConfigBytes + 1, '#')));
    EXPECT_EQ(LabResults::Folder(command), "/srv/lab") << "a file too large is passed over";

    // The command line's folder is made absolute against the current directory.
    command.Results = "relative/share";
    EXPECT_EQ(LabResults::Folder(command),
              Path(QDir::current().absoluteFilePath(QStringLiteral("relative/share"))));
    // Cleared so that NoResults alone decides: the system's file still names /srv/lab.
    command.Results.clear();
    command.NoResults = true;
    EXPECT_EQ(LabResults::Folder(command), std::nullopt);
}

// Follows one attempt from a folder that isn't there to one that is. The share is created only
// between Start and End, so the first record has to go to the kept folder and the last one to the
// share.
TEST_F(LabResultsFiles, KeptAtHomeWhileTheFolderFailsThenInTheFolderAlone) {
    LabResults results(Path(share), BuiltInPuzzle, std::string(64, 'a'));
    results.Start(QStringLiteral("Анна"), QStringLiteral("5Б"));  // the folder is not there
    const QString name = QFile::decodeName(results.FileName().c_str());
    EXPECT_TRUE(IsRecordFileName(results.FileName()));
    // Start may return before the record is written, so the test waits, running the event loop. It
    // waits for the name first and then for contents that parse.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Records(kept) == QStringList{name}; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Read(QDir(kept).filePath(name)).has_value(); }, 10000));
    EXPECT_EQ(Read(QDir(kept).filePath(name))->Ending, AttemptEnding::Playing);

    ASSERT_TRUE(QDir().mkpath(share));
    // No wait follows, so End must not return until the record is in the share and the copy at
    // home is gone.
    results.End();
    EXPECT_EQ(Records(kept), QStringList()) << "once the folder has it, not at home";
    ASSERT_EQ(Records(share), QStringList{name});
    const auto record = Read(QDir(share).filePath(name));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Pupil, "Анна");
    EXPECT_EQ(record->CrosswordSha256, std::string(64, 'a'));
    EXPECT_EQ(record->Ending, AttemptEnding::EndedBefore);
    EXPECT_EQ(record->Rows.size(), 10u);

    // A call after the end must leave the file as it is: a check of an empty state and a second
    // End change nothing.
    results.Checked(PlayState{});
    results.End();
    EXPECT_EQ(Read(QDir(share).filePath(name))->Ending, AttemptEnding::EndedBefore)
        << "nothing after the end";
}

// A mask of 077 would turn a plain 0666 into 0600, which a teacher with another account couldn't
// read. The record has to come out as 0644 all the same.
TEST_F(LabResultsFiles, ARecordInTheFolderIsTheTeachersToReadWhateverThePupilsUmask) {
    ASSERT_TRUE(QDir().mkpath(share));
    // The mask belongs to the whole process. No ASSERT stands before it is restored, since one
    // that failed would return early and leave 077 to the tests that follow. The inner block ends
    // first, so `results` is destroyed under the strict mask too.
    const mode_t umask = ::umask(077);
    {
        LabResults results(Path(share), BuiltInPuzzle, std::string(64, 'a'));
        results.Start(QStringLiteral("Анна"), QStringLiteral("5Б"));
        results.End();
    }
    ::umask(umask);
    const QStringList records = Records(share);
    ASSERT_EQ(records.size(), 1);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(QDir(share).filePath(records[0])).constData(), &status), 0);
    // The mask 0777 drops the file type bits that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

// Puts four files in the kept folder, of which one is a record that can be read: the others are a
// half-written temporary file, a note and a file one byte over the limit. Two starts follow, the
// first without the share and the second with it.
TEST_F(LabResultsFiles, ALaterStartMovesOnlyRecordsAndOnlyWhereTheFolderTakesThem) {
    ASSERT_TRUE(QDir().mkpath(kept));
    const QString record = QStringLiteral("pc_u_20270102-081500_1.crossword-result");
    ResultRecord kept_record;
    kept_record.Pupil = "Анна";
    kept_record.Class = "5Б";
    const QByteArray text = QByteArray::fromStdString(RecordText(kept_record));
    ASSERT_TRUE(Write(QDir(kept).filePath(record), text));
    ASSERT_TRUE(Write(QDir(kept).filePath(QStringLiteral(".pc_u.crossword-result.123.tmp")), "half"));
    ASSERT_TRUE(Write(QDir(kept).filePath(QStringLiteral("notes.txt")), "notes"));
    ASSERT_TRUE(Write(QDir(kept).filePath(QStringLiteral("big.crossword-result")),
                      QByteArray(MaxResultRecordBytes + 1, 'x')));

    // No Start is called, so these objects have no attempt of their own to save, and what reaches
    // the share can only be a kept file.
    LabResults(Path(share), BuiltInPuzzle, "").End();  // a start left at the name, with no folder yet
    EXPECT_EQ(QDir(kept).entryList(QDir::Files | QDir::Hidden).size(), 4);

    ASSERT_TRUE(QDir().mkpath(share));
    LabResults(Path(share), BuiltInPuzzle, "").End();
    EXPECT_EQ(Records(share), QStringList{record});
    QFile moved(QDir(share).filePath(record));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    // The moved record must match byte for byte, not merely parse.
    EXPECT_EQ(moved.readAll(), text);
    EXPECT_EQ(QDir(kept).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".pc_u.crossword-result.123.tmp"),
                           QStringLiteral("big.crossword-result"), QStringLiteral("notes.txt")}));
}

}  // namespace
}  // namespace crossword
