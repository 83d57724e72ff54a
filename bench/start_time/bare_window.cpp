// The bare Qt window the program's start is compared with: a label, shown.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("さんすうシート"));
    label.show();
    return app.exec();
}
