#pragma once
// A frame: a coloured panel with an etched border and its caption set into the top edge.

#include <QWidget>

namespace corbel::ui {

class FrameBox : public QWidget {
public:
    FrameBox(const QString& caption, const QColor& background, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace corbel::ui
