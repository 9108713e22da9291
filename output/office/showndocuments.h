#pragma once
// Documents shown to the user, each with the office started for it. When the user closes one,
// its office is ended and its profile removed; one still open when the program ends, however it
// ends, is left to the user, and its launcher removes the profile once the office quits.
//
// The watch runs on the Qt event loop of the user-interface thread: the office only raises a
// flag from its own thread, so nothing there ever waits for this thread.

#include "document.h"
#include "office.h"

#include <memory>

namespace corbel::office {

// Hands `office` over to the watch, until `document` closes. Needs a QCoreApplication.
void keepShownUntilClosed(std::unique_ptr<Office> office, Document document);

// Closes every shown document, as the user would; their offices end at the next look.
void closeShownDocuments();

} // namespace corbel::office
