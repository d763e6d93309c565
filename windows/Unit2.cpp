#include "Unit2.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "design_fonts.h"
#include "pictures.h"

namespace crossword {

TForm2::TForm2(QWidget& mainWindow)
    // Above other windows, as the main window stays while the dialog is open:
    // xfwm4 keeps only the focused window in its full-screen layer, so the
    // main window's "above" is what keeps the panels below it then.
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowStaysOnTopHint),
      mainWindow_(&mainWindow) {
    setObjectName(QStringLiteral("Form2"));
    setWindowIcon(mainWindow.windowIcon());
    setWindowTitle(QStringLiteral("Form2"));
    setFixedSize(400, 174);
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    Label1 = new QLabel(this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(QStringLiteral("С подсказкой и я бы сумел!"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Arial(16, true));
    Label1->move(8, 16);
    Label1->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap::fromImage(BuiltInPicture(QStringLiteral(":/pictures/dialog.jpg"))));
    Image1->setGeometry(240, 8, 150, 150);

    Button1 = new QPushButton(QStringLiteral("ОК"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFont(Arial(16));
    Button1->setGeometry(152, 136, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // The button has the keyboard; keys it ignores reach the dialog.
    Button1->installEventFilter(this);
    installEventFilter(this);
}

bool TForm2::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.isAutoRepeat()) return false;
    if (event->type() == QEvent::KeyPress)
        keysDown_.insert(key.key());
    else
        keysDown_.remove(key.key());
    return false;
}

void TForm2::ShowModal(const QString& caption, const QString& message) {
    setWindowTitle(caption);
    Label1->setText(message);
    Label1->adjustSize();  // one line, growing to the right
    if (!shownBefore_) {
        shownBefore_ = true;
        // Centred on the main window's screen; a platform that reports no
        // screen at all leaves it where the window system puts it.
        const QScreen* screen = mainWindow_ ? mainWindow_->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->geometry();
            move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
        }
    }
    // What a Qt parent would have given it: the window manager keeps it above
    // the main window, as that window's dialog.
    if (!windowHandle()) create();
    windowHandle()->setTransientParent(mainWindow_ ? mainWindow_->windowHandle() : nullptr);
    Button1->setFocus(Qt::OtherFocusReason);
    keysDown_.clear();
    exec();
}

void TForm2::Button1Click() { close(); }

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Escape does not close the message: only the button or the close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm2::changeEvent(QEvent* event) {
    // A close box only: a window manager that offers minimising anyway
    // (openbox) sees the message come straight back.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            activateWindow();
        });
    QDialog::changeEvent(event);
}

}  // namespace crossword
