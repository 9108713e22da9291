/*
 * Reaches the system clipboard through Qt's application-wide clipboard object.
 */
#include "clipboardpicture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace corbel::output::clipboard {

void clear() { QGuiApplication::clipboard()->clear(); }

bool put(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
    // setImage returns nothing, so reading the picture back is the check.
    return !QGuiApplication::clipboard()->image().isNull();
}

QImage picture() { return QGuiApplication::clipboard()->image(); }

} // namespace corbel::output::clipboard
