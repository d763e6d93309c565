// The maker's baseline in the start-up benchmark: a main window of the
// maker's first size and place (nine tenths of a 1024 x 768 screen,
// centred), with a menu, a few labelled fields and a status bar, and
// nothing else.
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <unistd.h>
#include <csignal>

int main(int argc, char* argv[]) {
    // The probe ends it with SIGTERM; there is nothing to tidy.
    std::signal(SIGTERM, [](int) { _exit(0); });
    QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Файл"))->addAction(QStringLiteral("&Создать"));
    window.menuBar()->addMenu(QStringLiteral("&Правка"))->addAction(QStringLiteral("&Отменить"));
    auto* form = new QWidget;
    auto* fields = new QFormLayout(form);
    for (const char* name : {"Заголовок", "Подпись", "Ключевое слово", "Ответ", "Описание"})
        fields->addRow(QString::fromUtf8(name), new QLineEdit);
    window.setCentralWidget(form);
    window.statusBar()->showMessage(QStringLiteral("Готово"));
    window.resize(921, 691);
    window.move(512 - 921 / 2, 384 - 691 / 2);
    window.show();
    return application.exec();
}
