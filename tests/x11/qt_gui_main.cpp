// Runs the tests inside a QGuiApplication on the platform QT_QPA_PLATFORM
// names (xcb against the test's X server, or offscreen).
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
