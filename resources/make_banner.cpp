// make-banner FILE: writes the about window's banner, drawn in code, as a 24-bit BMP.

#include "ui/artwork.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-banner FILE\n");
        return 2;
    }
    if (!corbel::ui::aboutBanner().save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "make-banner: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
