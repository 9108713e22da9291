// The time from Ctrl+G in the window to the dialog of suggestions painted on the screen: the real
// window and its real dialogs, the key sent to the window as the keyboard sends it, the dialog
// closed as soon as its first paint is done. Prints each run and the median, in milliseconds.
//
//   suggest_dialog_bench [RUNS]      (on an X server, or QT_QPA_PLATFORM=offscreen)

#include "designfile/csvdesignfiles.h"
#include "output/dialogs.h"
#include "settings/settings.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Ends the dialog once it has painted, and records the time since the key.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer& sinceKey) : sinceKey_(sinceKey) {}
    double lastMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Paint && lastMs < 0) {
            lastMs = static_cast<double>(sinceKey_.nsecsElapsed()) / 1e6;
            QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }

private:
    const QElapsedTimer& sinceKey_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

    QString error;
    const std::optional<corbel::Settings> settings =
        corbel::Settings::load(QStringLiteral(CORBEL_SETTINGS_PATH), error);
    if (!settings) {
        std::fprintf(stderr, "suggest_dialog_bench: %s\n", qPrintable(error));
        return 1;
    }
    corbel::output::QtDialogs dialogs;
    corbel::designfile::CsvDesignFiles files;
    corbel::ui::Form1 form1(*settings, dialogs, &files);
    dialogs.setParentWindow(&form1);
    form1.show();
    QApplication::processEvents();

    QElapsedTimer sinceKey;
    FirstPaint paint(sinceKey);
    app.installEventFilter(&paint);
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        paint.lastMs = -1;
        form1.activateWindow();
        QApplication::processEvents();
        sinceKey.start();
        // The key as the keyboard gives it to the focused field, its shortcut found by the
        // application; the dialog's own loop runs until the filter ends it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form1, Qt::Key_G,
                        Qt::ControlModifier);
        if (paint.lastMs < 0) {
            std::fprintf(stderr, "suggest_dialog_bench: no dialog was painted after Ctrl+G\n");
            return 1;
        }
        times.push_back(paint.lastMs);
        std::printf("run %d: %.2f ms\n", run + 1, paint.lastMs);
        QApplication::processEvents();
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.2f ms over %d runs (least %.2f, most %.2f)\n", times[times.size() / 2], runs, times.front(),
                times.back());
    return 0;
}
