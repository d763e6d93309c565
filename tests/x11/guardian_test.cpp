// The restore guardian, seen from outside: guarded_program (its path in
// $GUARDED_PROGRAM) switches the dummy server and ends in every way there
// is; the display must come back to 1280 x 1024 exactly when the program
// had switched it and not put it back itself, and the guardian says so on
// the program's standard error exactly then.
#include "randr_observer.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace crossword {
namespace {

using namespace std::chrono_literals;
using testing::RandrObserver;
using testing::SetModeWithXrandr;

constexpr ScreenSize kStart{1280, 1024};
constexpr ScreenSize kElsewhere{800, 600};
constexpr auto kPatience = 10s;

// How a process ended: its exit code, or the signal that killed it.
struct Ended {
    int exitCode = -1;
    int signal = 0;
};

std::optional<Ended> WaitForEnd(pid_t pid, std::chrono::milliseconds timeout, bool* gone = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status)) return Ended{WEXITSTATUS(status), 0};
            if (WIFSIGNALED(status)) return Ended{-1, WTERMSIG(status)};
        }
        if (done < 0 && gone) {  // not ours to wait for: its parent reaped it
            *gone = true;
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
}

// guarded_program in a process group of its own, as a shell starts a job.
class GuardedProgram {
public:
    explicit GuardedProgram(const std::vector<std::string>& steps) {
        const char* path = std::getenv("GUARDED_PROGRAM");
        int out[2], err[2];
        if (!path || pipe(out) != 0 || pipe(err) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (int fd : {out[0], out[1], err[0], err[1]}) close(fd);
            std::vector<char*> argv{const_cast<char*>(path)};
            for (const auto& step : steps) argv.push_back(const_cast<char*>(step.c_str()));
            argv.push_back(nullptr);
            execv(path, argv.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        output_ = out[0];
        errors_ = err[0];
    }
    ~GuardedProgram() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            crossword::WaitForEnd(pid_, kPatience);
        }
        if (output_ >= 0) close(output_);
        if (errors_ >= 0) close(errors_);
    }

    // Waits for "ready <guardian pid>"; the guardian's pid, or -1.
    pid_t WaitUntilReady() {
        std::string line;
        pollfd ready{output_, POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) > 0 &&
               read(output_, &c, 1) == 1 && c != '\n') {
            line += c;
        }
        if (line.rfind("ready ", 0) != 0) return -1;
        return static_cast<pid_t>(std::stoi(line.substr(6)));
    }

    pid_t Pid() const { return pid_; }

    // Everything written on the program's standard error, once the program
    // and its guardian, which shares it, have ended.
    std::string Errors() const {
        std::string text;
        char buffer[256];
        pollfd readable{errors_, POLLIN, 0};
        while (poll(&readable, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) > 0) {
            const ssize_t n = read(errors_, buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, static_cast<std::size_t>(n));
        }
        return text;
    }

    std::optional<Ended> WaitForEnd() {
        auto ended = crossword::WaitForEnd(pid_, kPatience);
        ended_ = ended.has_value();
        return ended;
    }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int errors_ = -1;
    bool ended_ = false;
};

class Guardian : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // An orphaned guardian comes to this process, which can then see how it ended.
        prctl(PR_SET_CHILD_SUBREAPER, 1);
    }
    void SetUp() override {
        ASSERT_TRUE(observer_.Connected());
        ASSERT_NE(std::getenv("GUARDED_PROGRAM"), nullptr);
    }
    void TearDown() override { SetModeWithXrandr("1280x1024"); }

    // The guardian must be gone: ended by itself (exit code 0), or reaped
    // by the program, which waits for it.
    void ExpectGuardianGone(pid_t guardian) {
        bool reapedByProgram = false;
        const auto ended = WaitForEnd(guardian, kPatience, &reapedByProgram);
        if (reapedByProgram) return;
        ASSERT_TRUE(ended) << "the guardian is still there";
        EXPECT_EQ(ended->signal, 0) << "the guardian was killed by signal " << ended->signal;
        EXPECT_EQ(ended->exitCode, 0);
    }

    RandrObserver observer_;
};

// What the guardian says when it has put the display back.
bool SaysTheGuardianRestored(const std::string& errors) {
    return errors.find("прежний режим экрана восстановлен") != std::string::npos;
}

struct EndingCase {
    const char* name;
    const char* startMode;
    std::vector<std::string> steps;
    int deathSignal;  // 0: returns 0
    ScreenSize expected;
    bool guardianRestores;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class GuardianEnding : public Guardian, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(GuardianEnding, LeavesTheDisplayAsExpected) {
    const EndingCase& c = GetParam();
    ASSERT_TRUE(SetModeWithXrandr(c.startMode));
    const ScreenSize startMm = RandrObserver::Millimetres();
    GuardedProgram program(c.steps);
    const pid_t guardian = program.WaitUntilReady();
    ASSERT_GT(guardian, 0);

    const auto ended = program.WaitForEnd();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->signal, c.deathSignal);
    if (c.deathSignal == 0) {
        EXPECT_EQ(ended->exitCode, 0);
    }
    EXPECT_TRUE(observer_.WaitForRootSize(c.expected, kPatience))
        << "the display is " << observer_.RootSize() << ", not " << c.expected;
    ExpectGuardianGone(guardian);
    // A late restore would come after the guardian ended; none may come.
    EXPECT_EQ(observer_.RootSize(), c.expected);
    if (c.expected == kStart) {
        EXPECT_EQ(RandrObserver::Millimetres(), startMm);
    }
    EXPECT_EQ(SaysTheGuardianRestored(program.Errors()), c.guardianRestores);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GuardianEnding,
    ::testing::Values(
        // The program restored: later changes are someone else's, left alone.
        EndingCase{
            "restored_then_changed", "1280x1024", {"switch", "restore", "elsewhere", "exit"}, 0, kElsewhere, false},
        // Nothing was switched: nothing to put back, even after SIGKILL.
        EndingCase{"never_switched", "1280x1024", {"elsewhere", "kill"}, SIGKILL, kElsewhere, false},
        EndingCase{"already_1024x768", "1024x768", {"switch", "elsewhere", "kill"}, SIGKILL, kElsewhere, false},
        // Switched and gone without a word: the guardian puts it back.
        EndingCase{"sigkill", "1280x1024", {"switch", "kill"}, SIGKILL, kStart, true},
        EndingCase{"sigsegv", "1280x1024", {"switch", "segv"}, SIGSEGV, kStart, true},
        EndingCase{"sigbus", "1280x1024", {"switch", "bus"}, SIGBUS, kStart, true},
        EndingCase{"sigfpe", "1280x1024", {"switch", "fpe"}, SIGFPE, kStart, true},
        EndingCase{"sigabrt", "1280x1024", {"switch", "abort"}, SIGABRT, kStart, true},
        EndingCase{"exit_without_restore", "1280x1024", {"switch", "exit"}, 0, kStart, true}),
    [](const auto& info) { return std::string(info.param.name); });

// SIGTERM, SIGINT and SIGHUP end the program the ordinary way: it restores
// the display itself and returns 0. Sent to the whole process group, as
// Ctrl+C and a closing terminal do, they reach the guardian too.
struct SignalCase {
    const char* name;
    int signal;
    bool toGroup;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class ShutdownSignal : public Guardian, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(ShutdownSignal, EndsTheProgramTheOrdinaryWay) {
    GuardedProgram program({"switch", "signals"});
    const pid_t guardian = program.WaitUntilReady();
    ASSERT_GT(guardian, 0);
    ASSERT_EQ(observer_.RootSize(), (ScreenSize{1024, 768}));

    kill(GetParam().toGroup ? -program.Pid() : program.Pid(), GetParam().signal);

    const auto ended = program.WaitForEnd();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->signal, 0);
    EXPECT_EQ(ended->exitCode, 0);
    EXPECT_EQ(observer_.RootSize(), kStart);  // already back when it ended
    ExpectGuardianGone(guardian);
    EXPECT_FALSE(SaysTheGuardianRestored(program.Errors()));
}

INSTANTIATE_TEST_SUITE_P(Signals, ShutdownSignal,
                         ::testing::Values(SignalCase{"sigterm", SIGTERM, false},
                                           SignalCase{"sigterm_to_group", SIGTERM, true},
                                           SignalCase{"sigint_to_group", SIGINT, true},
                                           SignalCase{"sighup_to_group", SIGHUP, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// "fd what" for each open descriptor: what is "socket" or the file's path.
std::set<std::string> OpenDescriptors(pid_t pid) {
    std::set<std::string> open;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& fd : std::filesystem::directory_iterator(fds)) {
        std::string what = std::filesystem::read_symlink(fd.path()).string();
        if (what.rfind("socket:", 0) == 0) what = "socket";
        open.insert(fd.path().filename().string() + " " + what);
    }
    return open;
}

TEST_F(Guardian, HoldsOnlyItsSocketAndOutlivesTerminalSignals) {
    GuardedProgram program({"switch", "hold"});
    const pid_t guardian = program.WaitUntilReady();
    ASSERT_GT(guardian, 0);

    // No X connection, no pipe or file of the program's but its standard
    // error: /dev/null, the program's stderr and the socket.
    const std::string programErrors =
        std::filesystem::read_symlink("/proc/" + std::to_string(program.Pid()) + "/fd/2").string();
    EXPECT_EQ(OpenDescriptors(guardian),
              (std::set<std::string>{"0 /dev/null", "1 /dev/null", "2 " + programErrors, "3 socket"}));

    for (int signal : {SIGINT, SIGHUP, SIGTERM, SIGQUIT}) kill(guardian, signal);
    kill(program.Pid(), SIGKILL);
    ASSERT_TRUE(program.WaitForEnd());

    EXPECT_TRUE(observer_.WaitForRootSize(kStart, kPatience)) << "the display is " << observer_.RootSize();
    ExpectGuardianGone(guardian);
}

}  // namespace
}  // namespace crossword
