// Runs GoogleTest inside a QGuiApplication, on the platform the test's
// environment names (the offscreen one in CTest): fonts, no widgets.
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();  // listing needs no platform
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
