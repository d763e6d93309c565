// A word from outside the game (another start of the program) in a message
// box of the main window.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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
    EXPECT_TRUE(OnTop(*w.form)) << "the panels would come above the main window";
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "the box would stay below it";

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

// Over the hint, the box is the one that takes the keyboard; the window
// stays on top throughout.
TEST(Notice, OverTheHintTheBoxTakesTheKeyboardAndTheWindowStaysOnTop) {
    WindowDriver w;
    bool boxOnTopOfTheHint = false, onTopWithTheHintAlone = false;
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
    EXPECT_TRUE(onTopWithTheHintAlone);
    EXPECT_TRUE(OnTop(*w.form));
}

// A file's texts are never read as markup, in the window or in the message
// that lists its mistakes.
}  // namespace
}  // namespace crossword
