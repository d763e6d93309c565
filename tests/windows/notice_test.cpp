// A word from outside the game (another start of the program) in a message
// box of the main window, and texts from a crossword file shown as they are.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "lesson_file.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

QMessageBox* Notice(const TForm1& form) { return form.findChild<QMessageBox*>("Notice"); }
bool OnTop(const TForm1& form) { return form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }

TEST(Notice, ShowsItsTextsPlainInAModalBoxAboveTheWindowUntilClosed) {
    WindowDriver w;
    w.form->ShowNotice("Кроссворд уже открыт", "Чтобы играть в «<b>x</b>», закройте");
    QMessageBox* box = Notice(*w.form);
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    EXPECT_EQ(box->windowTitle(), "Кроссворд уже открыт");
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Чтобы играть в «<b>x</b>», закройте");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(OnTop(*w.form)) << "the main window would hide the box";

    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(OnTop(*w.form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Notice(*w.form); }, 2000)) << "the box is not kept";
}

TEST(Notice, ASecondWordWhileOneIsOpenReplacesIt) {
    WindowDriver w;
    w.form->ShowNotice("первое", "один");
    w.form->ShowNotice("второе", "два");
    EXPECT_EQ(w.form->findChildren<QMessageBox*>().size(), 1);
    QMessageBox* box = Notice(*w.form);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "второе");
    EXPECT_EQ(box->text(), "два");
    box->button(QMessageBox::Ok)->click();
    EXPECT_TRUE(OnTop(*w.form));
}

// Over the hint, the box is the one that takes the keyboard; the window stays
// below until both have closed.
TEST(Notice, OverTheHintTheWindowStaysBelowUntilBothAreClosed) {
    WindowDriver w;
    bool boxOnTopOfTheHint = false, onTopWithTheHintAlone = true;
    w.onDialog = [&](TForm2& d) {
        w.form->ShowNotice("Кроссворд уже открыт", "текст");
        QMessageBox* box = Notice(*w.form);
        boxOnTopOfTheHint = box && QApplication::activeModalWidget() == box;
        if (box) box->button(QMessageBox::Ok)->click();
        onTopWithTheHintAlone = OnTop(*w.form);
        d.Button1->click();
    };
    w.Click(w.form->Button1);
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_TRUE(boxOnTopOfTheHint);
    EXPECT_FALSE(onTopWithTheHintAlone);
    EXPECT_TRUE(OnTop(*w.form));
}

// A file's texts are never read as markup, in the window or in the message
// that lists its mistakes.
TEST(FileTexts, ShowAsTheyAreWrittenNeverAsMarkup) {
    const auto parse =
        ParsePuzzleFile("title: <b>Урок</b>\ncredit: <i>7 «Б»</i>\n1. [к]от | <u>Зверь</u>.\n");
    ASSERT_TRUE(parse.Errors.empty()) << FormatFileErrors("f", parse.Errors);
    WindowDriver w(1024, 768, false, parse.File.puzzle(), parse.File.Credit());
    for (const QLabel* label : {w.form->Label2, w.form->Label1, w.form->Lbl[0]})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    EXPECT_EQ(w.form->Label2->text(), "<b>Урок</b>");

    QTemporaryDir dir;
    const std::string path = dir.filePath("<b>урок.crossword").toStdString();
    std::ofstream(path) << "title: <b>Урок</b>\n1. <i>кот</i> | Зверь.\n";
    auto lesson = ReadLessonFile(path);
    ASSERT_TRUE(lesson);
    std::vector<Qt::TextFormat> formats;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"})
            if (const auto* label = box->findChild<QLabel*>(name)) formats.push_back(label->textFormat());
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(CheckBeforePlay(*lesson));
    EXPECT_EQ(formats, (std::vector<Qt::TextFormat>{Qt::PlainText, Qt::PlainText}));
}

}  // namespace
}  // namespace crossword
