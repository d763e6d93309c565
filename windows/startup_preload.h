// Start-up work of the windows that needs no QApplication, begun before one
// exists so that it runs on other threads beside the application's own
// start: fontconfig reads its configuration and font lists, and the
// pictures the windows show are decoded.
#pragma once

#include <optional>
#include <thread>
#include <vector>

#include "design_font_config.h"

namespace crossword {

class StartupPreload {
public:
    // Starts threads: create it after the restore guardian has forked.
    // Given the texts of the crossword the game shows, fontconfig is set up
    // with the game's own configuration where that draws them (SetUpDesignFonts).
    explicit StartupPreload(std::optional<std::vector<DesignText>> texts = std::nullopt);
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
