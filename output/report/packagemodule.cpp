// libcorbel-package.so: the calculation package with Qt Gui, which corbel-batch loads only when
// it is asked for a package (package.h), so that a plain run loads no Qt Gui. Only its entry
// points are exported.

#include "output/report/package.h"
#include "output/report/packagewriter.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

// Qt draws text only within a QGuiApplication: the program has none, so the module makes one on
// the offscreen platform, which needs no display, for the package alone, and ends it (and with
// it the font database it loaded) once the package is written. What Qt says of its platform (no
// runtime folder, say) is nothing the program's user can act on: only its errors are told.
std::unique_ptr<QGuiApplication> guiApplication()
{
    if (QCoreApplication::instance()) return nullptr;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "corbel-batch: %s\n", message.toLocal8Bit().constData());
    });
    static int argc = 3;
    static char name[] = "corbel-batch", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

extern "C" {

Q_DECL_EXPORT std::size_t corbel_package_abi() { return corbel::output::packageAbi(); }

Q_DECL_EXPORT bool corbel_write_package(int fd, const corbel::output::PackageHeading& heading,
                                        const corbel::output::PackageRows& rows, std::string& error)
{
    const std::unique_ptr<QGuiApplication> app = guiApplication();
    QFile file;
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        error = file.errorString().toStdString();
        return false;
    }
    const QString why = corbel::output::writePackage(file, heading, rows);
    file.close();
    error = why.toStdString();
    return why.isEmpty();
}
}
