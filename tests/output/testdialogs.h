#pragma once
// Dialogs that the tests answer: each message is recorded, each question takes the next answer
// given, or the standing answer once those are used up (none: the user cancels).

#include "output/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace corbel::test {

struct ShownMessage {
    QString text;
    QString title;
    output::MessageIcon icon;

    friend bool operator==(const ShownMessage& x, const ShownMessage& y)
    {
        return x.text == y.text && x.title == y.title && x.icon == y.icon;
    }
    friend void PrintTo(const ShownMessage& m, std::ostream* os)
    {
        *os << '{' << '"' << m.text.toStdString() << "\", \"" << m.title.toStdString() << "\", "
            << (m.icon == output::MessageIcon::Stop ? "Stop" : "Information") << '}';
    }
};

class TestDialogs : public output::Dialogs {
public:
    std::deque<std::optional<QString>> inputAnswers, saveAnswers, openAnswers;
    std::optional<QString> standingInput, standingSave, standingOpen;
    QString chosenFilter;                         // the filter's entry chosen with each name; empty: the filter's first
    std::deque<std::optional<int>> choiceAnswers; // the index picked from a list
    std::optional<int> standingChoice;
    std::deque<std::optional<output::ProjectLines>> projectAnswers; // the lines as edited; none: cancelled
    // Each runs while its box or dialog is "on screen", before it answers.
    std::function<void()> onMessage, whileInputAsked, whileSaveAsked, whileOpenAsked, whileChoiceAsked;
    bool opens = true;                                  // whether a program opens what is handed to the desktop
    std::deque<bool> actionAnswers;                     // a message's second button pressed; none: OK
    std::deque<output::SaveAnswer> saveQuestionAnswers; // none left: cancel
    std::deque<std::optional<int>> rowAnswers;          // the row picked from a table
    std::function<void()> whileRowsAsked;

    std::vector<ShownMessage> messages;
    QStringList inputPrompts; // "prompt | title"
    QStringList saveFilters, saveStartNames, opened;
    QStringList openFilters, openStartNames;
    std::vector<QStringList> choiceItems;                // each list offered
    QStringList choicePrompts;                           // "prompt | title"
    std::vector<output::ProjectLines> projectLinesShown; // what each project lines dialog opened with
    QStringList actionsOffered;                          // each message's second button
    QStringList saveQuestions;                           // "question | title"
    QStringList rowPrompts;                              // "prompt | title"
    QStringList rowHeaders;                              // the last table's
    std::vector<QStringList> rowsOffered;
    int markedRow = -1;

    void message(const QString& text, const QString& title, output::MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
        if (onMessage) onMessage();
    }
    bool messageWithAction(const QString& text, const QString& title, output::MessageIcon icon,
                           const QString& action) override
    {
        actionsOffered << action;
        message(text, title, icon);
        if (actionAnswers.empty()) return false;
        const bool pressed = actionAnswers.front();
        actionAnswers.pop_front();
        return pressed;
    }
    output::SaveAnswer askToSave(const QString& question, const QString& title) override
    {
        saveQuestions << question + QStringLiteral(" | ") + title;
        if (saveQuestionAnswers.empty()) return output::SaveAnswer::Cancel;
        const output::SaveAnswer answer = saveQuestionAnswers.front();
        saveQuestionAnswers.pop_front();
        return answer;
    }
    std::optional<QString> input(const QString& prompt, const QString& title) override
    {
        inputPrompts << prompt + QStringLiteral(" | ") + title;
        if (whileInputAsked) whileInputAsked();
        return next(inputAnswers, standingInput);
    }
    std::optional<output::SaveChoice> saveFileName(const QString& filter, const QString& startName) override
    {
        saveFilters << filter;
        saveStartNames << startName;
        if (whileSaveAsked) whileSaveAsked();
        const std::optional<QString> path = next(saveAnswers, standingSave);
        if (!path) return std::nullopt;
        return output::SaveChoice{*path,
                                  chosenFilter.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : chosenFilter};
    }
    std::optional<QString> openFileName(const QString& filter, const QString& startName) override
    {
        openFilters << filter;
        openStartNames << startName;
        if (whileOpenAsked) whileOpenAsked();
        return next(openAnswers, standingOpen);
    }
    std::optional<int> chooseItem(const QString& prompt, const QString& title, const QStringList& items) override
    {
        choicePrompts << prompt + QStringLiteral(" | ") + title;
        choiceItems.push_back(items);
        if (whileChoiceAsked) whileChoiceAsked();
        return next(choiceAnswers, standingChoice);
    }
    std::optional<int> chooseRow(const QString& prompt, const QString& title, const QStringList& headers,
                                 const std::vector<QStringList>& rows, int marked) override
    {
        rowPrompts << prompt + QStringLiteral(" | ") + title;
        rowHeaders = headers;
        rowsOffered = rows;
        markedRow = marked;
        if (whileRowsAsked) whileRowsAsked();
        return next(rowAnswers, std::optional<int>());
    }
    std::optional<output::ProjectLines> projectLines(const output::ProjectLines& current) override
    {
        projectLinesShown.push_back(current);
        return next(projectAnswers, std::optional<output::ProjectLines>());
    }
    bool openWithDefaultApplication(const QString& path) override
    {
        opened << path;
        return opens;
    }

private:
    template <class T>
    static std::optional<T> next(std::deque<std::optional<T>>& answers, const std::optional<T>& standing)
    {
        if (answers.empty()) return standing;
        // Copied as a plain value: gcc takes a moved-from optional<QString> for uninitialized.
        const bool cancelled = !answers.front().has_value();
        const T answer = cancelled ? T() : *answers.front();
        answers.pop_front();
        if (cancelled) return std::nullopt;
        return answer;
    }
};

} // namespace corbel::test
