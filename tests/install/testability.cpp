// libqttestability.so: presses print, then DESIGN, in an installed corbel-design and prints what
// they show, and the window's commands that no button shows.
//
// QGuiApplication loads a library of this name, and calls its qt_testability_init(), when the
// program is started with -testability; the installed program is driven as it is, with no hook of
// its own. Started so (with LD_LIBRARY_PATH naming this library's folder), the program prints
//   print: <the message print shows with no design standing>
//   title: <the main window's title>
//   menu: <each entry of the background's context menu>\t<its shortcut, if any>
//   shortcut: <each key the window takes that no menu entry gives: its default button's, its own>
//   line: <each of the three result lines>
// and ends with 0 once the main window is up. print is pressed first, before any design, so that
// it only loads the outputs' module and says why it does not print (no design, or no printer):
// nothing is ever printed. A message box shown instead of the window (the start-up's report of a
// missing file) is printed as "message box: <text>" and closed, which lets the program end with
// its own status. Nothing seen in 60 s ends it with 3.

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

QWidget* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form1") && window->isVisible()) return window;
    return nullptr;
}

// Presses print with no design standing, and prints the message it shows (and closes it).
void printWithoutADesign(QWidget* window)
{
    auto* print = window->findChild<QPushButton*>(QStringLiteral("Command4"));
    if (!print) {
        std::printf("no print button\n");
        return;
    }
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&closer] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("print: %s\n", qPrintable(box->text()));
            closer.stop();
            box->done(0);
        }
    });
    closer.start(20);
    print->click();
    closer.stop();
}

// The window's context menu is its actions (Qt::ActionsContextMenu); Enter presses its default
// button.
void printCommands(const QWidget* window)
{
    for (const QAction* action : window->actions())
        if (!action->isSeparator())
            std::printf("menu: %s\t%s\n", qPrintable(action->text()),
                        qPrintable(action->shortcut().toString(QKeySequence::PortableText)));
    for (const QPushButton* button : window->findChildren<QPushButton*>())
        if (button->isDefault()) std::printf("shortcut: Enter\n");
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        std::printf("shortcut: %s\n", qPrintable(shortcut->key().toString(QKeySequence::PortableText)));
}

void designAndQuit(QWidget* window)
{
    auto* design = window->findChild<QPushButton*>(QStringLiteral("Command2"));
    if (!design) {
        std::printf("no DESIGN button\n");
        QCoreApplication::exit(3);
        return;
    }
    std::printf("title: %s\n", qPrintable(window->windowTitle()));
    printCommands(window);
    design->click();
    for (const char* name : {"Label25", "Label26", "Label27"}) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(name));
        std::printf("line: %s\n", label ? qPrintable(label->text()) : "(missing)");
    }
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

} // namespace

extern "C" Q_DECL_EXPORT void qt_testability_init()
{
    // Called while QApplication is being made: the window comes later, once the event loop runs.
    auto* poll = new QTimer(QCoreApplication::instance());
    QElapsedTimer clock;
    clock.start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            std::printf("message box: %s\n", qPrintable(box->text()));
            std::fflush(stdout);
            box->done(0);
        } else if (QWidget* window = mainWindow()) {
            poll->stop();
            printWithoutADesign(window);
            designAndQuit(window);
        } else if (clock.elapsed() > 60000) {
            poll->stop();
            std::printf("no main window after 60 s\n");
            QCoreApplication::exit(3);
        }
    });
    poll->start(20);
}
