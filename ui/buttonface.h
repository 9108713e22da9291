#pragma once
// Command buttons drawn with a face colour of their own instead of the style's button colour:
// a flat face in a raised bevel that sinks while pressed.

#include <QPushButton>

namespace corbel::ui {

inline void setButtonFace(QPushButton* button, const QColor& face)
{
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 2px outset %2; }"
                                         "QPushButton:pressed { border-style: inset; }"
                                         "QPushButton:focus { border-color: %3; }")
                              .arg(face.name(), face.darker(125).name(), face.darker(200).name()));
}

} // namespace corbel::ui
