/*
 * Supplies a window test's main function as a macro, which builds the application and passes one
 * test object to QTest.
 */
#pragma once
// The window tests run on Qt's offscreen platform in the Fusion style, as CI has no display.

#include <QApplication>
#include <QStyleFactory>
#include <QTest>

// The platform must be chosen before QApplication is constructed, since Qt loads its platform
// plugin there; a QT_QPA_PLATFORM that is already set is kept. The test object is made after the
// application, so it may own widgets.
#define CORBEL_UI_TEST_MAIN(TestClass)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");                   \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));                                       \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
