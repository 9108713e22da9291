#pragma once
// What the window and the outputs ask of the user and of the desktop, behind one small interface:
// the program answers with Qt's real dialogs (QtDialogs), the tests with their own answers.

#include "output/projectlines.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace corbel::output {

enum class MessageIcon { Stop, Information };

// What the user answers when changes would be lost.
enum class SaveAnswer { Save, Discard, Cancel };

// What the save dialog gives back: the chosen full path, as chosen, and the entry of its filter
// that was chosen with it ("Microsoft Office Excel Workbook (*.xls)").
struct SaveChoice {
    QString path;
    QString filter;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with a single OK button.
    virtual void message(const QString& text, const QString& title, MessageIcon icon) = 0;

    // The same box with a second button, `action`, beside OK: whether that one was pressed. Where
    // no second button can be shown, the plain box, and OK.
    virtual bool messageWithAction(const QString& text, const QString& title, MessageIcon icon,
                                   const QString& /*action*/)
    {
        message(text, title, icon);
        return false;
    }

    // A modal question with save, discard and cancel ("save changes to C12.csv?"). Where none can
    // be asked, cancel: nothing is given up unasked.
    virtual SaveAnswer askToSave(const QString& /*question*/, const QString& /*title*/) { return SaveAnswer::Cancel; }

    // A modal input box with an empty default text: the typed text, or nothing when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title) = 0;

    // A modal save-file dialog. `filter` is in Qt's form ("Name (*.ext);;All Files (*)"),
    // `startName` the name it opens with. The choice, or nothing when cancelled.
    virtual std::optional<SaveChoice> saveFileName(const QString& filter, const QString& startName) = 0;

    // A modal open-file dialog for an existing file: its full path, or nothing when cancelled.
    virtual std::optional<QString> openFileName(const QString& filter, const QString& startName) = 0;

    // A modal list of `items` (each different from the others) to pick one from: the index of the
    // one picked, or nothing when cancelled.
    virtual std::optional<int> chooseItem(const QString& prompt, const QString& title, const QStringList& items) = 0;

    // A modal table of `rows` under `headers` to pick one row from, `marked` (when in range) set
    // apart and picked at first: the index of the one picked, or nothing when cancelled. Where
    // no table can be shown, nothing.
    virtual std::optional<int> chooseRow(const QString& /*prompt*/, const QString& /*title*/,
                                         const QStringList& /*headers*/, const std::vector<QStringList>& /*rows*/,
                                         int /*marked*/)
    {
        return std::nullopt;
    }

    // The small dialog of the project lines, opening with `current`: the lines as edited, or
    // nothing when cancelled.
    virtual std::optional<ProjectLines> projectLines(const ProjectLines& current) = 0;

    // Opens a file with the desktop's default application for its type; false when no program
    // is there to open it.
    virtual bool openWithDefaultApplication(const QString& path) = 0;
};

// The real dialogs, parented to `parent`.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    void message(const QString& text, const QString& title, MessageIcon icon) override;
    bool messageWithAction(const QString& text, const QString& title, MessageIcon icon, const QString& action) override;
    SaveAnswer askToSave(const QString& question, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title) override;
    std::optional<SaveChoice> saveFileName(const QString& filter, const QString& startName) override;
    std::optional<QString> openFileName(const QString& filter, const QString& startName) override;
    std::optional<int> chooseItem(const QString& prompt, const QString& title, const QStringList& items) override;
    std::optional<int> chooseRow(const QString& prompt, const QString& title, const QStringList& headers,
                                 const std::vector<QStringList>& rows, int marked) override;
    std::optional<ProjectLines> projectLines(const ProjectLines& current) override;
    bool openWithDefaultApplication(const QString& path) override;

private:
    QWidget* parent_;
};

} // namespace corbel::output
