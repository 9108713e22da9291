#pragma once
// A document open in an Office, and the first sheet of a spreadsheet.

#include <QString>

#include <functional>
#include <memory>

namespace corbel::office {

// The UNO objects behind it (unohandles.h).
struct DocumentHandle;

class Sheet;

class Document {
public:
    // The file it was opened or last stored under, for messages.
    QString fileName() const;

    // The first sheet. Throws unless the document is a spreadsheet whose first sheet is a
    // worksheet.
    Sheet firstSheet() const;

    // The filter that stores under `path`: by its extension .xls (Excel 97-2003), .xlsx (Excel
    // 2007-365) or .ods (OpenDocument); for any other name the document's own format.
    QString filterFor(const QString& path) const;

    // Stores under `path` with `filter`, overwriting; the document is from then on that file.
    // An empty password stores it readable without one. A file that another office holds open
    // (its lock file beside it) is refused, and the error says it is open elsewhere.
    void storeAs(const QString& path, const QString& filter, const QString& password = QString());
    // Stores again under the name of the last storeAs.
    void store();
    // Writes a copy under `path` with `filter` (an export filter such as "calc_pdf_Export"); the
    // document stays what it was.
    void storeCopy(const QString& path, const QString& filter);

    // Shows the document's window and brings it to the front; in a headless office, which has
    // no display, it only makes sure the window is there.
    void show();

    // Closes it without asking, whatever was changed. Never throws.
    void close();

    // Runs `onClosed` (on one of the office connection's threads) once the document closes,
    // however it is closed. It must not wait for the user-interface thread.
    void whenClosed(std::function<void()> onClosed);

    explicit Document(std::shared_ptr<DocumentHandle> impl) : impl_(std::move(impl)) {}

private:
    std::shared_ptr<DocumentHandle> impl_;
};

} // namespace corbel::office
