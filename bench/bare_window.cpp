// The baseline of the start-up benchmark: a Qt window of the main window's
// size and flags, painted white, and nothing else.
#include <QApplication>
#include <QWidget>

#include <unistd.h>
#include <csignal>

int main(int argc, char* argv[]) {
    // The probe ends it with SIGTERM; there is nothing to tidy.
    std::signal(SIGTERM, [](int) { _exit(0); });
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette white = window.palette();
    white.setColor(QPalette::Window, Qt::white);
    window.setPalette(white);
    window.setAutoFillBackground(true);
    window.setGeometry(2, 2, 1020, 764);
    window.show();
    return application.exec();
}
