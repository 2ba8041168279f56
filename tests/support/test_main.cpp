#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No test asks the maker's server: an update check goes to a local port
    // where nothing listens, unless the test serves a feed of its own.
    if (qEnvironmentVariableIsEmpty("KELVARO_UPDATE_FEED"))
        qputenv("KELVARO_UPDATE_FEED", "http://127.0.0.1:9/products/kelvaro/versioninfo_11.5_linux.php");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
