// One press of print, to the PDF on disk: Qt started on the offscreen platform, a window of the
// main window's size shown and painted, printCommand with its dialogs answered at once (the BMP
// saved as NAME.BMP), then a wait until the queue has written the page. Run it against
// `print_floor serve`; timed from outside, it is the whole process. It prints the time from the
// press to the PDF on disk, which leaves out Qt's start and end:
//
//   print_bench NAME

#include "output/print/printcommand.h"
#include "privatecups.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class AnsweredAtOnce : public corbel::output::Dialogs {
public:
    explicit AnsweredAtOnce(QString name) : name_(std::move(name)) {}
    void message(const QString& text, const QString&, corbel::output::MessageIcon icon) override
    {
        if (icon == corbel::output::MessageIcon::Stop) std::fprintf(stderr, "print_bench: %s\n", qPrintable(text));
        if (icon == corbel::output::MessageIcon::Stop) failed = true;
    }
    std::optional<QString> input(const QString&, const QString&) override { return name_; }
    std::optional<corbel::output::SaveChoice> saveFileName(const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<int> chooseItem(const QString&, const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<corbel::output::ProjectLines> projectLines(const corbel::output::ProjectLines&) override
    {
        return std::nullopt;
    }
    bool openWithDefaultApplication(const QString&) override { return opened = true; }

    bool failed = false;
    bool opened = false;

private:
    QString name_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_bench NAME\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(655, 312);
    QPushButton design(QStringLiteral("DESIGN"), &window);
    design.setGeometry(208, 96, 97, 105);
    window.show();
    QCoreApplication::processEvents(); // on screen before the user can press print

    corbel::DesignRecord record;
    record.designed = true;
    AnsweredAtOnce dialogs(QString::fromLocal8Bit(argv[1]));
    const auto pressed = std::chrono::steady_clock::now();
    corbel::output::printCommand({&window, &design, &record, &dialogs, QStringLiteral("Corbel Design - benchmark")});
    if (dialogs.failed || !dialogs.opened || !corbel::test::waitForIdleQueue(60)) return 1;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - pressed;
    std::printf("press to PDF on disk: %.1f ms\n", took.count());
    return 0;
}
