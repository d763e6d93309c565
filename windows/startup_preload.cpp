#include "startup_preload.h"

#include <QThread>

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "pictures.h"

namespace crossword {

StartupPreload::StartupPreload() {
    // Qt takes the first thread it meets for its main thread: let that be this one.
    QThread::currentThread();
    try {
        fonts_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        FcInit();  // no thread to spare: here, then
    }
    // What TForm1 and TForm2 decode while they are created.
    PreloadBuiltInPictures({":/pictures/background.jpg", ":/pictures/thumbsup.gif", ":/pictures/dialog.jpg"});
}

StartupPreload::~StartupPreload() { AwaitFonts(); }

void StartupPreload::AwaitFonts() {
    if (fonts_.joinable()) fonts_.join();
}

}  // namespace crossword
