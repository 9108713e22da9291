// One whole calc. sheet export as a process: the office started, the template filled and saved,
// the office ended. Timed from outside against the floor of any export through the office, one
// headless conversion of the same sheet to .xls (see the README):
//
//   export_bench [FOLDER]     writes FOLDER/bench.xls (FOLDER: the temporary folder)

#include "design/designcommand.h"
#include "output/calcsheet/calcsheetcommand.h"
#include "output/office/showndocuments.h"
#include "settings/settings.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// The user at once names the file and reads no message.
class Answers : public corbel::output::Dialogs {
public:
    explicit Answers(QString name) : name_(std::move(name)) {}
    int messages = 0;

    void message(const QString& text, const QString&, corbel::output::MessageIcon) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        ++messages;
    }
    std::optional<QString> input(const QString&, const QString&) override { return std::nullopt; }
    std::optional<corbel::output::SaveChoice> saveFileName(const QString&, const QString&) override
    {
        return corbel::output::SaveChoice{name_, QString()};
    }
    std::optional<QString> openFileName(const QString&, const QString&) override { return std::nullopt; }
    std::optional<int> chooseItem(const QString&, const QString&, const QStringList&) override { return std::nullopt; }
    std::optional<corbel::output::ProjectLines> projectLines(const corbel::output::ProjectLines&) override
    {
        return std::nullopt;
    }
    bool openWithDefaultApplication(const QString&) override { return true; }

private:
    QString name_;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();

    QString error;
    const std::optional<corbel::Settings> settings =
        corbel::Settings::load(QStringLiteral(CORBEL_SETTINGS_PATH), error);
    if (!settings) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const corbel::DesignRecord design =
        corbel::designCommand(corbel::defaultTexts(corbel::defaultCode()), corbel::DesignSettings{});

    Answers answers(folder + QStringLiteral("/bench.xls"));
    QString lastChosenName;
    corbel::output::ExportRequest request = corbel::output::exportRequestFor(*settings);
    request.design = &design;
    request.dialogs = &answers;
    request.lastChosenName = &lastChosenName;
    request.office.headless = true;
    corbel::output::exportCommand(request);

    // The user closes the sheet at once: its office ends before closeShownDocuments returns.
    corbel::office::closeShownDocuments();
    return answers.messages == 0 ? 0 : 1;
}
