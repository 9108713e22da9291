#pragma once
// The about window: a banner, the program's title and the designer's lines. It takes the main
// window's place while shown; back (or Esc) brings the main window back and hides this one.

#include "settings/settings.h"
#include "twips.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace corbel::ui {

class Form2 : public QWidget {
    Q_OBJECT
public:
    // `showMainWindow` runs first in the back step, before this window hides itself.
    Form2(const Settings& settings, std::function<void()> showMainWindow, QWidget* parent = nullptr);

    QPushButton* backButton() const { return back_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createPicture(const Settings& settings);
    void createLabels(const Settings& settings);
    void createButton();
    void goBack();

    std::function<void()> showMainWindow_;
    TwipsScale scale_;
    QPushButton* back_ = nullptr;
    bool shownOnce_ = false;
};

} // namespace corbel::ui
