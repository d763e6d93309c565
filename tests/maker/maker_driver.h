// Drives the crossword maker's window as a teacher would, through the
// window system's queue: keys typed into the focused field, clicks, and
// the message boxes the window opens, caught and answered.
#pragma once

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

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

inline std::string FileBytes(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Calls `take` on the next modal window of that type to open (a message
// box, a file dialog) that it takes (returns true for), once. The timer that
// looks for it belongs to `owner`; started before the window opens, it runs
// in the window's own event loop too.
template <class Modal, class Take>
void OnNextModal(QObject* owner, Take take) {
    auto* timer = new QTimer(owner);
    timer->setObjectName(QStringLiteral("MessageAnswerer"));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, take] {
        auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
        if (!modal || !take(*modal)) return;
        timer->deleteLater();
        timer->stop();
    });
    timer->start(20);
}

// The next message box that opens is answered with `button`; what it said
// (its object name, a «|» and its text) is filled in then.
inline std::shared_ptr<QString> AnswerNextMessageBox(QObject* owner, QMessageBox::StandardButton button) {
    auto seen = std::make_shared<QString>();
    OnNextModal<QMessageBox>(owner, [seen, button](QMessageBox& box) {
        if (!box.button(button)) return false;
        *seen = box.objectName() + u'|' + box.text();
        box.button(button)->click();
        return true;
    });
    return seen;
}

// A stand-in for the program that records how it was started and ends as told.
inline QString FakeGame(const QTemporaryDir& dir, const QString& ending) {
    const QString script = dir.filePath(QStringLiteral("game.sh"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral("#!/bin/sh\nfor last; do :; done\nprintf '%s\\n' \"$@\" | head -n -1 > '%1/args'\n"
                       "cat \"$last\" > '%1/played'\nsleep 0.3\n%2\n")
            .arg(dir.path(), ending)
            .toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return script;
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

    // What the file dialog that `open` opens suggests, as its «Сохранить»
    // button would take it; the dialog is then accepted or cancelled.
    QString SuggestedBySaveDialog(const std::function<void()>& open, bool accept) {
        auto suggested = std::make_shared<QString>();
        OnNextModal<QFileDialog>(window.get(), [suggested, accept](QFileDialog& dialog) {
            *suggested = dialog.selectedFiles().value(0);
            // As its buttons do.
            QMetaObject::invokeMethod(&dialog, accept ? "accept" : "reject");
            return true;
        });
        open();
        return *suggested;
    }

    bool active = false;
};

}  // namespace crossword::testing
