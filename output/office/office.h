#pragma once
// A LibreOffice instance of our own, driven over UNO: started for one job, connected over a
// private pipe, and ended with everything it opened. It knows nothing of what the documents hold.
//
//   Office office(options);                          // a new soffice, private profile
//   Document doc = office.open(path, password);      // hidden, macros never run
//   Sheet sheet = doc.firstSheet();  ... doc.storeAs(name, doc.filterFor(name));
//   office.end();                                    // or keepShownUntilClosed(...)
//
// Every failure throws OfficeError, saying what failed.

#include "document.h"
#include "officeprocess.h"

#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace corbel::office {

class Office {
public:
    // Starts a new office and connects to it, trying again until `connectBound` has passed.
    // `whileWaiting` runs between two tries (the window keeps painting there).
    explicit Office(const StartOptions& options, std::chrono::milliseconds connectBound = std::chrono::seconds(60),
                    const std::function<void()>& whileWaiting = {});
    // Ends the instance if end() has not.
    ~Office();
    Office(const Office&) = delete;
    Office& operator=(const Office&) = delete;

    // Opens a document hidden, with its macros never run; an empty password opens it without
    // one. It is opened read-only, so that the file is never locked nor written (a template in a
    // folder the user cannot write, or one opened by two exports at once); storeAs makes it the
    // new file, open for writing. Throws when the file is missing or the office cannot open it.
    Document open(const QString& path, const QString& password);

    // A new, empty spreadsheet, hidden, that no file holds yet: Document::storeCopy writes it.
    Document newSpreadsheet();

    // True while the office process runs.
    bool isRunning() const;
    QString profileFolder() const;

    // Closes every document it opened, asks the office to quit, kills its process group if it
    // does not, and removes the profile. Safe to call more than once; never throws.
    void end();

    // The office goes on for the user if the program ends, however it ends; end() still ends it
    // (see OfficeProcess::keepPastProgramEnd).
    void keepPastProgramEnd();

    // Lets the office go on for the user after this object is gone (see OfficeProcess::release).
    void release();

    // Once `stop` is set (by a signal handler), the office is killed within some tens of
    // milliseconds, so that a call that keeps the program waiting on it (a large sheet being
    // opened) fails at once, as OfficeError, rather than when it is done. Watched on a thread of
    // its own until end().
    void endOnStop(const std::atomic<bool>& stop);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace corbel::office
