// Windows closing only between two frames (FrameSafeClose), on the offscreen
// platform: there a timer delivers the update request that under Wayland
// the compositor's frame does, in the same order of events.
#include <QCloseEvent>
#include <QDialog>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame_safe_close.h"
#include "window_driver.h"

namespace crossword {
namespace {

using testing::WindowDriver;

// A window that counts what it draws, and may refuse to close.
class Window : public QWidget {
public:
    explicit Window(Qt::WindowFlags flags = {}) : QWidget(nullptr, flags) { resize(200, 100); }
    int paints = 0;
    bool refusesToClose = false;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void closeEvent(QCloseEvent* event) override { event->setAccepted(!refusesToClose); }
};

bool Show(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

bool AwaitHidden(const QWidget& window) {
    return QTest::qWaitFor([&window] { return !window.isVisible(); }, 3000);
}

// Notes the windows in the order they hide, and whether each was hidden
// while its update request was handled.
class Watcher : public QObject {
public:
    void Watch(QWidget& window) {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }
    std::vector<QObject*> hidden;
    std::vector<QObject*> hiddenDuringUpdateRequest;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) hidden.push_back(watched);
        // The guard filters the application's events, before this one sees them.
        if (event->type() == QEvent::UpdateRequest && watched->isWindowType()) {
            if (!static_cast<QWindow*>(watched)->isVisible()) hiddenDuringUpdateRequest.push_back(watched);
        }
        return false;
    }
};

TEST(FrameSafeClose, AWindowClosesWhileItsNextUpdateRequestIsHandledDrawingNothingMeanwhile) {
    const FrameSafeClose guard(FrameSafeClose::Platforms::All);
    Window window;
    ASSERT_TRUE(Show(window));
    Watcher watcher;
    watcher.Watch(window);

    EXPECT_FALSE(window.close()) << "not at once";
    EXPECT_TRUE(window.isVisible());
    // The widget's own update request, which Qt's widgets post to repaint,
    // tells nothing of frames.
    QEvent widgetsUpdateRequest(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window, &widgetsUpdateRequest);
    EXPECT_TRUE(window.isVisible()) << "closed at the widget's own update request";
    const int paintsBefore = window.paints;
    window.update();
    window.repaint();
    ASSERT_TRUE(AwaitHidden(window));
    EXPECT_EQ(window.paints, paintsBefore) << "it drew while it waited to close";
    EXPECT_EQ(watcher.hiddenDuringUpdateRequest, std::vector<QObject*>{window.windowHandle()});
    EXPECT_TRUE(window.updatesEnabled()) << "shown again, it must draw";
}

TEST(FrameSafeClose, AMainWindowsShownDialogClosesFirstADialogClosesAlone) {
    const FrameSafeClose guard(FrameSafeClose::Platforms::All);
    Window main;
    ASSERT_TRUE(Show(main));
    // Owned by no window, transient for the main one, as the program's message is.
    auto showDialog = [&main] {
        auto dialog = std::make_unique<Window>(Qt::Tool);
        dialog->winId();  // its native window, to name the transient parent on
        dialog->windowHandle()->setTransientParent(main.windowHandle());
        EXPECT_TRUE(Show(*dialog));
        return dialog;
    };

    const auto alone = showDialog();
    alone->close();
    ASSERT_TRUE(AwaitHidden(*alone));
    QTest::qWait(50);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.updatesEnabled());

    const auto dialog = showDialog();
    Watcher watcher;
    watcher.Watch(main);
    watcher.Watch(*dialog);
    main.close();
    ASSERT_TRUE(AwaitHidden(main));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(watcher.hidden, (std::vector<QObject*>{dialog.get(), &main}));
}

TEST(FrameSafeClose, AWindowThatRefusesToCloseStaysAndDraws) {
    const FrameSafeClose guard(FrameSafeClose::Platforms::All);
    Window window;
    window.refusesToClose = true;
    ASSERT_TRUE(Show(window));
    Watcher watcher;
    watcher.Watch(window);
    window.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.updatesEnabled(); }, 3000));
    EXPECT_TRUE(window.isVisible());
    const int paintsBefore = window.paints;
    window.repaint();
    EXPECT_GT(window.paints, paintsBefore);
}

// The message's own event loop ends with it; the main window then closes as
// Escape asks.
TEST(FrameSafeClose, TheProgramsMessageAndWindowClose) {
    WindowDriver w;
    const FrameSafeClose guard(FrameSafeClose::Platforms::All);
    w.Click(w.form->Button1);  // «подсказка»: the message opens and its ОК is clicked
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_FALSE(w.dialog->isVisible());
    w.Key(Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(AwaitHidden(*w.form));
}

TEST(FrameSafeClose, OnlyUnderWaylandByDefault) {
    const FrameSafeClose guard;  // on the offscreen platform
    Window window;
    ASSERT_TRUE(Show(window));
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST(FrameSafeClose, IsNeededOnlyBeforeQtTakesTheFrameCallbackUnderItsLock) {
    const std::pair<const char*, bool> cases[] = {
        {"6.4.2", true}, {"6.4.3", true}, {"6.2.4", true}, {"6.5.0", false}, {"6.5", false}, {"6.8.3", false},
    };
    for (const auto& [version, needed] : cases)
        EXPECT_EQ(QtNeedsFrameSafeClose(QVersionNumber::fromString(QLatin1StringView(version))), needed)
            << version;
}

}  // namespace
}  // namespace crossword
