// The real dialogs' open with the desktop's default program, against stand-ins for the desktop's
// launcher (xdg-open) and its table of default programs (xdg-mime), put first on PATH. Qt's
// offscreen platform opens nothing: run on X11, under a virtual X server (see CMakeLists.txt).

#include "output/dialogs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace corbel::output {
namespace {

struct Desktop {
    const char* name;
    const char* xdgMimeAnswer; // null: no xdg-mime
    bool launcher;             // an xdg-open
    bool opens;                // what the open answers
    bool launched;             // whether the launcher was handed the file
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

// Qt finds the launcher once and keeps its path: every case uses the one folder of stand-ins.
class OpenWithDefaultApplication : public testing::TestWithParam<Desktop> {
protected:
    static void SetUpTestSuite() { bin_ = new QTemporaryDir; }
    static void TearDownTestSuite() { delete bin_; }

    void SetUp() override
    {
        ASSERT_TRUE(bin_->isValid());
        for (const char* name : {"xdg-mime", "xdg-open", "launched"}) QFile::remove(bin_->filePath(QLatin1String(name)));
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin_->path()) + ":/usr/bin:/bin");
    }
    void TearDown() override { qputenv("PATH", oldPath_); }

    void script(const QString& name, const QByteArray& body)
    {
        QFile f(bin_->filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QTemporaryDir* bin_;
    QByteArray oldPath_;
};

QTemporaryDir* OpenWithDefaultApplication::bin_ = nullptr;

TEST_P(OpenWithDefaultApplication, SaysWhetherAProgramOpensTheFile)
{
    const Desktop& d = GetParam();
    const QString launched = bin_->filePath(QStringLiteral("launched"));
    if (d.xdgMimeAnswer) script(QStringLiteral("xdg-mime"), QByteArray("echo '") + d.xdgMimeAnswer + "'\n");
    if (d.launcher) script(QStringLiteral("xdg-open"), "echo \"$1\" > '" + QFile::encodeName(launched) + "'\n");
    const QString picture = bin_->filePath(QStringLiteral("snap.BMP"));

    QtDialogs dialogs;
    EXPECT_EQ(dialogs.openWithDefaultApplication(picture), d.opens);
    if (d.launched) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(launched); }, 10000));
        QFile f(launched);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(f.readAll().trimmed()), QUrl::fromLocalFile(picture).toString());
    } else {
        QTest::qWait(200);
        EXPECT_FALSE(QFile::exists(launched)) << "the launcher was not to be started";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, OpenWithDefaultApplication,
    testing::Values(Desktop{"AViewerForTheType", "viewer.desktop", true, true, true},
                    Desktop{"NoProgramForTheType", "", true, false, false},
                    Desktop{"NoTableOfDefaultsLeavesItToTheLauncher", nullptr, true, true, true},
                    Desktop{"NoLauncher", nullptr, false, false, false}),
    [](const testing::TestParamInfo<Desktop>& row) { return std::string(row.param.name); });

} // namespace
} // namespace corbel::output

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
