// Drives the crossword maker's window as a teacher would, through the
// window system's queue: keys typed into the focused field, clicks, and
// the message boxes the window opens, caught and answered.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "cell_edit.h"
#include "error_note.h"
#include "form_line_edit.h"
#include "form_view.h"
#include "key_letter_strip.h"
#include "maker_preview.h"
#include "maker_window.h"
#include "qt_printers.h"

namespace crossword::testing {

// The next message box that opens is answered with `button`; what it said
// (its object name, a «|» and its text) is filled in then. The timer
// belongs to `owner`.
inline std::shared_ptr<QString> AnswerNextMessageBox(QObject* owner, QMessageBox::StandardButton button) {
    auto seen = std::make_shared<QString>();
    // Started before the box opens: it runs in the box's own event loop too.
    auto* timer = new QTimer(owner);
    timer->setObjectName(QStringLiteral("MessageAnswerer"));
    QObject::connect(timer, &QTimer::timeout, timer, [seen, button, timer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->button(button)) return;
        *seen = box->objectName() + u'|' + box->text();
        timer->deleteLater();
        timer->stop();
        box->button(button)->click();
    });
    timer->start(20);
    return seen;
}

// Stops answering the messages that have not come.
inline void StopAnsweringMessages(QObject* owner) {
    qDeleteAll(owner->findChildren<QTimer*>(QStringLiteral("MessageAnswerer")));
}

// Sets an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() { qputenv(name_, old_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    QByteArray old_;
};

struct MakerDriver {
    std::unique_ptr<MakerWindow> window = std::make_unique<MakerWindow>();

    MakerDriver() {
        window->show();
        window->activateWindow();
        active = QTest::qWaitForWindowActive(window.get());
    }

    MakerFormView& form() const { return window->form(); }
    const TForm1& preview() const { return window->preview().form(); }

    // Keys go to the focused field, as from the keyboard.
    void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), key, text, modifiers);
    }
    void Type(const QString& letters) {
        for (QChar letter : letters) Key(Qt::Key(letter.toUpper().unicode()), QString(letter));
    }
    // Puts the focus on the field, the cursor after its text, and types.
    void TypeInto(FormLineEdit* field, const QString& letters) {
        field->setFocus(Qt::MouseFocusReason);
        field->end(false);
        Type(letters);
    }
    void Click(QWidget* widget, QPoint at) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at); }

    // The next message box that opens is answered with `button`; what it
    // said (its text, and its object name before a «|») is filled in then.
    std::shared_ptr<QString> AnswerNextMessage(QMessageBox::StandardButton button) {
        return AnswerNextMessageBox(window.get(), button);
    }

    bool active = false;
};

}  // namespace crossword::testing
