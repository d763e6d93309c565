// Start-up work of the windows that needs no QApplication, begun before one
// exists so that it runs on other threads beside the application's own
// start: fontconfig reads its configuration and font lists, and the
// pictures the windows show are decoded.
#pragma once

#include <thread>

namespace crossword {

class StartupPreload {
public:
    // Starts threads: create it after the restore guardian has forked.
    StartupPreload();
    ~StartupPreload();
    StartupPreload(const StartupPreload&) = delete;
    StartupPreload& operator=(const StartupPreload&) = delete;

    // Returns once fontconfig is set up. Call it before the first font is
    // used, or Qt would set fontconfig up a second time alongside.
    void AwaitFonts();

private:
    std::thread fonts_;
};

}  // namespace crossword
