#pragma once
// Dialogs that answer as a test tells them and remember what they were asked.

#include "ui/dialogs.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace corbel::test {

struct ShownMessage {
    QString text, title;
    MessageIcon icon;
};

class ScriptedDialogs : public ui::Dialogs {
public:
    std::optional<QString> saveAnswer; // nothing: the user cancels
    std::function<void()> whileSaveAsked; // runs while the save dialog is up, before it answers

    std::vector<ShownMessage> messages;
    std::vector<QString> saveFilters, saveStartNames;

    void message(const QString& text, const QString& title, MessageIcon icon) override
    {
        messages.push_back({text, title, icon});
    }
    std::optional<QString> input(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const QString& filter, const QString& startName) override
    {
        saveFilters.push_back(filter);
        saveStartNames.push_back(startName);
        if (whileSaveAsked) whileSaveAsked();
        return saveAnswer;
    }
    void openWithDefaultApplication(const QString&) override {}
};

} // namespace corbel::test
