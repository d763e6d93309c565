#include "startup_preload.h"

#include <QThread>

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "pictures.h"

namespace crossword {

StartupPreload::StartupPreload(std::optional<std::vector<DesignText>> texts) {
    // Qt takes the first thread it meets for its main thread: let that be this one.
    QThread::currentThread();
    auto setUp = [texts = std::move(texts)] {
        if (texts)
            SetUpDesignFonts(*texts);
        else
            FcInit();
    };
    try {
        fonts_ = std::thread(setUp);
    } catch (const std::system_error&) {
        setUp();  // no thread to spare: here, then
    }
    // What TForm1 decodes while it is created; the message's picture waits
    // for the message.
    PreloadBuiltInPictures({":/pictures/background.jpg", ":/pictures/thumbsup.gif"});
}

StartupPreload::~StartupPreload() { AwaitFonts(); }

void StartupPreload::AwaitFonts() {
    if (fonts_.joinable()) fonts_.join();
}

}  // namespace crossword
