// Drives the main window as a pupil would, through the window system's
// queue, and catches the modal message dialog when it opens.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "cell_edit.h"
#include "display_session.h"
#include "fake_display.h"
#include "qt_printers.h"

namespace crossword::testing {

struct SeenMessage {
    QString caption;
    QString text;
    QWidget* focusBefore = nullptr;  // the main window's focus while the dialog was open
};

class WindowDriver : public QObject {
public:
    explicit WindowDriver(int screenWidth = 1024, int screenHeight = 768, bool refuses = false,
                          const Puzzle& puzzle = BuiltInPuzzle,
                          std::optional<std::u32string_view> credit = std::nullopt)
        : display(screenWidth, screenHeight, refuses),
          session(std::make_unique<DisplaySession>(display)),
          form(std::make_unique<TForm1>(session->Monitor(), puzzle, credit)),
          dialog(std::make_unique<TForm2>(*form)) {
        form->SetMessageDialog(dialog.get());
        dialog->installEventFilter(this);
        form->show();
        form->activateWindow();
        activated = QTest::qWaitForWindowActive(form.get());
    }

    ~WindowDriver() override { Destroy(); }

    // The program's shutdown order: the dialog first, then the main window,
    // then the display is restored.
    void Destroy() {
        dialog.reset();
        form.reset();
        session.reset();
    }

    // What happens in the open dialog: by default it is read and closed with its button.
    std::function<void(TForm2&)> onDialog = [](TForm2& d) { d.Button1->click(); };

    // Keys go to the window that has the keyboard, press and release apart,
    // so the release reaches whatever is focused by then.
    void Key(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Press(key, text, modifiers);
        Release(key, text, modifiers);
    }
    void Press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Press, ActiveWindow(), key, text, modifiers);
        AwaitReturnFromDialog();
    }
    void Release(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Release, ActiveWindow(), key, text, modifiers);
        AwaitReturnFromDialog();
    }

    void Type(const QString& letters) {
        for (QChar letter : letters) Key(Qt::Key(letter.toUpper().unicode()), QString(letter));
    }

    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          QPoint(widget->width() / 2, widget->height() / 2));
        AwaitReturnFromDialog();
    }

    // A finger's tap on the widget's middle, on a touch screen: Qt makes
    // the mouse events of widgets that take no touch events from it.
    void Tap(QWidget* widget) {
        TapNow(widget);
        AwaitReturnFromDialog();
    }
    // The same, inside the dialog's own event loop.
    static void TapNow(QWidget* widget) {
        TouchDown(widget);
        QTest::touchEvent(widget->window(), TouchScreen()).release(0, widget->rect().center(), widget);
    }
    // A finger put down, moved and lifted, at points of the widget.
    static void TouchDown(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
        QTest::touchEvent(widget->window(), TouchScreen())
            .press(0, at.value_or(widget->rect().center()), widget);
    }
    static void TouchMove(QWidget* widget, QPoint at) {
        QTest::touchEvent(widget->window(), TouchScreen()).move(0, at, widget);
    }
    void TouchUp(QWidget* widget, QPoint at) {
        QTest::touchEvent(widget->window(), TouchScreen()).release(0, at, widget);
        AwaitReturnFromDialog();
    }
    static QPointingDevice* TouchScreen() {
        static QPointingDevice* const device = QTest::createTouchDevice();
        return device;
    }

    TEdit* Cell(int n) const { return form->cell(n); }
    int FocusedCell() const {
        auto* edit = qobject_cast<TEdit*>(QApplication::focusWidget());
        return edit ? edit->Tag() : 0;
    }

    FakeDisplay display;
    std::unique_ptr<DisplaySession> session;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> dialog;
    std::vector<SeenMessage> messages;
    bool activated = false;

private:
    QWindow* ActiveWindow() const {
        QWidget* modal = QApplication::activeModalWidget();
        return (modal ? modal : form.get())->windowHandle();
    }

    // Once the dialog has closed, the window system hands the keyboard back
    // to the main window, as it does on a real display.
    void AwaitReturnFromDialog() {
        if (!dialogClosed_ || dialog->isVisible()) return;
        dialogClosed_ = false;
        (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }, 2000);
    }

    bool dialogClosed_ = false;

    // The dialog runs its own event loop: a timer queued when it shows fires inside it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) dialogClosed_ = true;
        if (event->type() == QEvent::Show) {
            QTimer::singleShot(0, dialog.get(), [this] {
                messages.push_back({dialog->windowTitle(), dialog->Label1->text(), form->focusWidget()});
                onDialog(*dialog);
            });
        }
        return false;
    }
};

}  // namespace crossword::testing
