/*
 * Stands in for the program's dialogs so that a test runs without anyone at the screen. What the
 * program shows or asks is appended to public lists, and a question is answered at once from a
 * queue that the test fills beforehand, oldest answer first. An empty queue and a queued nullopt
 * both count as cancelling.
 */
#pragma once
// Dialogs that the tests answer: each message is recorded, each question takes the next answer.

#include "ui/dialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace corbel::test {

struct ShownMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

class FakeDialogs : public ui::Dialogs {
public:
    void message(const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
        // The message is recorded first, so the callback can already find it in messages.
        if (onMessage) onMessage();
    }
    std::optional<QString> input(const QString& prompt, const QString& title) override
    {
        inputPrompts << prompt + QStringLiteral(" | ") + title;
        return next(inputAnswers);
    }
    std::optional<QString> saveFileName(const QString& filter, const QString& startName) override
    {
        saveFilters << filter;
        saveStartNames << startName;
        return next(saveAnswers);
    }
    void openWithDefaultApplication(const QString& path) override { opened << path; }

    std::vector<ShownMessage> messages;
    std::function<void()> onMessage; // runs while the message is "on screen"
    std::deque<std::optional<QString>> inputAnswers, saveAnswers; // nothing left: cancelled
    QStringList inputPrompts, saveFilters, saveStartNames, opened;

private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers)
    {
        if (answers.empty()) return std::nullopt;
        // The front entry is read before pop_front, which destroys it.
        const bool cancelled = !answers.front().has_value();
        const QString text = cancelled ? QString() : *answers.front();
        answers.pop_front();
        if (cancelled) return std::nullopt;
        return text;
    }
};

} // namespace corbel::test
