#pragma once
// The clipboard, a few calls wide: emptied, given the window's picture, and asked for the
// picture it holds at the moment. What is put there stays after the program has used it.

#include <QImage>

namespace corbel::output::clipboard {

void clear();

// True when the clipboard holds the picture afterwards.
bool put(const QImage& picture);

// The picture the clipboard holds now; a null image when it holds none.
QImage picture();

} // namespace corbel::output::clipboard
