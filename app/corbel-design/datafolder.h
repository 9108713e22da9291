#pragma once
// The folder of the program's data: its settings file, the about banner and the calculation-sheet
// template. In a build they lie beside the program (build/bin/); installed, under the prefix's
// share/corbel-design/, found relative to the program, so that an install under any prefix, or a
// package unpacked anywhere, finds its own files.

#include <QDir>
#include <QFileInfo>
#include <QString>

// Where the install rules put the data, relative to where they put the program (cmake/install.cmake).
#ifndef CORBEL_DATA_FROM_PROGRAM
#define CORBEL_DATA_FROM_PROGRAM "../share/corbel-design"
#endif

namespace corbel::app {

// The program's own folder when the settings file `settingsFile` lies there, else the installed
// data folder. A file missing from the folder chosen is then reported with its full path there.
inline QString dataFolder(const QString& programFolder, const QString& settingsFile)
{
    const QDir program(programFolder);
    if (QFileInfo::exists(program.filePath(settingsFile))) return program.path();
    return QDir::cleanPath(program.filePath(QStringLiteral(CORBEL_DATA_FROM_PROGRAM)));
}

} // namespace corbel::app
