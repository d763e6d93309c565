// Under Qt's Wayland plugin the program ends once its own objects are gone,
// just before the QApplication would tear down Qt's connection to the
// compositor: Qt 6.4 does that while its event threads still run, takes the
// display's lock after freeing it, and waits forever for one of those
// threads when the compositor has gone meanwhile. Nothing of the program's
// is left then: its windows are closed and destroyed, the single-instance
// lock is let go, and the restore guardian is never armed under Wayland.
#pragma once

#include <optional>

namespace crossword {

class EndBeforeQtTeardown {
public:
    // Create it right after the QApplication, so that it is destroyed just
    // before it.
    EndBeforeQtTeardown() = default;
    // Under Wayland, once Status was given: ends the process with it.
    ~EndBeforeQtTeardown();
    EndBeforeQtTeardown(const EndBeforeQtTeardown&) = delete;
    EndBeforeQtTeardown& operator=(const EndBeforeQtTeardown&) = delete;

    // The status main returns, which the program ends with.
    int Status(int status) {
        status_ = status;
        return status;
    }

private:
    std::optional<int> status_;
};

}  // namespace crossword
