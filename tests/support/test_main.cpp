// Entry point of every test program: a QApplication exists for the whole run,
// so widget tests and pure tests share one process.
#include <QApplication>
#include <gtest/gtest.h>

#ifdef SANSU_LSAN_SUPPRESSIONS
// Read by the leak checker at start, also when a test program is run by hand.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" SANSU_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
