#include "startup_preload.h"

#include <QThread>

#include <fontconfig/fontconfig.h>

#include "pictures.h"

namespace crossword {

StartupPreload::StartupPreload() {
    // Qt takes the first thread it meets for its main thread: let that be this one.
    QThread::currentThread();
    fonts_ = std::thread([] { FcInit(); });
    // What TForm1 and TForm2 decode while they are created.
    PreloadBuiltInPictures({":/pictures/background.jpg", ":/pictures/thumbsup.gif", ":/pictures/dialog.jpg"});
}

StartupPreload::~StartupPreload() { AwaitFonts(); }

void StartupPreload::AwaitFonts() {
    if (fonts_.joinable()) fonts_.join();
}

}  // namespace crossword
