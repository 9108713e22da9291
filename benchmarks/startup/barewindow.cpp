// The floor of the start-up benchmark: a bare Qt window of the main window's size with as many
// fields (17) and buttons (5), in Qt's own style and fonts, and nothing else.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(655, 312);
    for (int i = 0; i < 17; ++i)
        (new QLineEdit(QString::number(i), &window))->setGeometry(8 + i % 4 * 40, 8 + i / 4 * 24, 33, 19);
    for (int i = 0; i < 5; ++i)
        (new QPushButton(QStringLiteral("button"), &window))->setGeometry(320 + i * 64, 250, 60, 25);
    window.show();
    return app.exec();
}
