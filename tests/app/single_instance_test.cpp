// The crossword that runs, as a second start reaches it through its socket:
// each request brings its own signal, and the answer comes once it is given.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include "single_instance.h"
#include "unix_socket.h"

namespace crossword {
namespace {

// One row of the table: the request sent, and what the running crossword must emit for it.
struct Request {
    const char* name;
    HandOverRequest request;
    const char* signal;  // the one signal emitted
    const char* said;    // its text, if it has one
};

// GoogleTest finds this by the argument's type and prints the row's name on a failure instead of
// its raw bytes.
void PrintTo(const Request& r, std::ostream* out) { *out << r.name; }

class SingleInstanceHandOver : public ::testing::TestWithParam<Request> {};

// Plays both sides in one process: `running` holds the claim, and a bare socket stands for the
// second start.
TEST_P(SingleInstanceHandOver, EmitsTheRequestsOwnSignalAndAnswersOk) {
    const Request& c = GetParam();
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("crossword"));
    SingleInstance running(base, {});
    // Claimed before the connection, which needs a listening socket at this base.
    ASSERT_EQ(running.claim(), SingleInstance::Claim::Taken);
    QSignalSpy front(&running, &SingleInstance::activationRequested);
    QSignalSpy other(&running, &SingleInstance::otherCrosswordRequested);
    QSignalSpy mistakes(&running, &SingleInstance::fileMistakesRequested);

    const int fd = ConnectWithoutWaiting(QFile::encodeName(base + QStringLiteral(".socket")));
    ASSERT_GE(fd, 0);
    const std::string line = RequestLine(c.request);
    ASSERT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    // Waits for whichever signal comes first, so a wrong one fails at the counts below rather than
    // by running out the five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return front.count() + other.count() + mistakes.count() > 0; }, 5000));
    QTest::qWait(50);  // nothing more comes

    EXPECT_EQ(front.count(), std::string(c.signal) == "front" ? 1 : 0);
    EXPECT_EQ(other.count(), std::string(c.signal) == "open" ? 1 : 0);
    EXPECT_EQ(mistakes.count(), std::string(c.signal) == "mistakes" ? 1 : 0);
    // For "front" this falls to `mistakes`, which is harmless: that row has no text, so the spy
    // isn't read.
    const QSignalSpy& spy = std::string(c.signal) == "open" ? other : mistakes;
    if (c.said) {
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromUtf8(c.said));
    }
    char answer[8] = {};
    // MSG_PEEK leaves the answer in the socket for the recv below, and MSG_DONTWAIT returns at
    // once, so the event loop keeps turning between tries.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return ::recv(fd, answer, sizeof answer - 1, MSG_DONTWAIT | MSG_PEEK) > 0; }, 5000));
    EXPECT_EQ(std::string_view(answer, ::recv(fd, answer, sizeof answer - 1, MSG_DONTWAIT)), HandOverAnswer);
    ::close(fd);
}

// The names become parts of test names, so they are held to letters and underscores.
INSTANTIATE_TEST_SUITE_P(
    Requests, SingleInstanceHandOver,
    ::testing::Values(Request{"front", {}, "front", nullptr},
                      Request{"another_crossword", {"Физика", std::nullopt}, "open", "Физика"},
                      Request{"a_file_with_mistakes",
                              {std::nullopt, "f.crossword:2: нет «|»\nf.crossword:3: нет описания"},
                              "mistakes",
                              "f.crossword:2: нет «|»\nf.crossword:3: нет описания"}),
    [](const auto& info) { return std::string(info.param.name); });

// Both objects are alive at the second claim, so it is Release, not the destructor, that frees the
// place.
TEST(SingleInstance, AClaimGivenBackIsTheNextStarts) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("crossword"));
    SingleInstance running(base, {});
    ASSERT_EQ(running.claim(), SingleInstance::Claim::Taken);
    running.Release();
    // Given back, the display is the next start's.
    SingleInstance next(base, {});
    EXPECT_EQ(next.claim(), SingleInstance::Claim::Taken);
}

}  // namespace
}  // namespace crossword
