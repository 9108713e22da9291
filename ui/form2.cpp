/*
 * Builds a fixed-size window of a banner, text lines and one button, placed at twip positions that
 * scale_ turns into pixels. The constructor makes the picture before the button, because
 * createButton looks it up for the tab order. A click and Esc both end in goBack, which calls the
 * function given to the constructor and then hides the window. The window is hidden, not
 * destroyed, so shownOnce_ limits centring and setting the focus to the first showing.
 */
#include "form2.h"

#include "artwork.h"
#include "buttonface.h"
#include "windowfonts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

namespace corbel::ui {

namespace {

// In twips, 1440 to the inch: at 96 dpi a pixel is 15 twips, so the client area is 579 by 402
// pixels.
constexpr int clientWidth = 8685;
constexpr int clientHeight = 6030;

struct Line {
    const char* name;
    int left, top;
    double points;
    bool italic;
    QRgb colour;
    QRgb background;
};

// Texts of their own size, keeping their left and top.
constexpr Line title1{"Label1", 2745, 3240, 12, false, 0x000000, 0xFFFFFF};
constexpr Line title2{"Label2", 2085, 3720, 12, false, 0x000000, 0xFFFFFF};
constexpr Line support{"Label4", 2985, 4200, 13.5, false, 0xC00000, 0xFFFFFF};
constexpr Line nameLine{"Label8", 1455, 4560, 13.5, true, 0x000000, 0xFF8080};
constexpr Line contactLines[3] = {
    {"Label5", 30, 5280, 9.75, false, 0x0000FF, 0xFFFFFF},
    {"Label6", 30, 5520, 9.75, false, 0x0000FF, 0xFFFFFF},
    {"Label7", 30, 5760, 9.75, false, 0x0000FF, 0xFFFFFF},
};

// Changes one role in a copy of the widget's current palette, so a second call for another role
// keeps the first. A Window colour is painted only with autoFillBackground on.
void colour(QWidget* widget, QPalette::ColorRole role, const QColor& c)
{
    QPalette palette = widget->palette();
    palette.setColor(role, c);
    widget->setPalette(palette);
}

} // namespace

// showMainWindow must hold a callable, since goBack calls it unconditionally. Without a primary
// screen the scale falls back to 96 dpi.
Form2::Form2(const Settings& settings, std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      showMainWindow_(std::move(showMainWindow)),
      scale_(QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInch() : 96)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("about program and designer"));
    setWindowIcon(aboutWindowIcon());
    setFont(sansFont(8.25, true));
    setFixedSize(scale_.size(clientWidth, clientHeight));
    colour(this, QPalette::Window, Qt::white);
    setAutoFillBackground(true);

    createPicture(settings);
    createLabels(settings);
    createButton();
}

void Form2::createPicture(const Settings& settings)
{
    // Wider than the window, which cuts it off at its right edge; the banner itself fits and is
    // drawn unscaled from the area's top-left corner.
    auto* picture = new QLabel(this);
    // createButton and showEvent find the picture by this name, so all three must change together.
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(scale_.rect(120, 120, 9975, 3015));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An image that cannot be read gives a null pixmap, and the area stays plain white.
    picture->setPixmap(QPixmap::fromImage(QImage(settings.bannerPath)));
    colour(picture, QPalette::Window, Qt::white);
    picture->setAutoFillBackground(true);
    picture->setFocusPolicy(Qt::StrongFocus); // the picture area takes the focus first
}

void Form2::createLabels(const Settings& settings)
{
    auto make = [this](const Line& line, const QString& text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(line.name));
        // Some texts come from the settings; as plain text, a tag in them is shown and not read as
        // markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(sansFont(line.points, true, line.italic));
        colour(label, QPalette::WindowText, QColor(line.colour));
        colour(label, QPalette::Window, QColor(line.background));
        label->setAutoFillBackground(true);
        label->move(scale_.point(line.left, line.top));
        // Measures the text in the font set above, so it has to follow setFont.
        label->adjustSize();
        return label;
    };
    make(title1, QStringLiteral("This is my small program for:"));
    make(title2, QStringLiteral("Corbel Design Based on ECP 203-2007"));
    make(support, QStringLiteral("For Technical support"));
    make(nameLine, settings.designerName);
    for (int i = 0; i < 3; ++i) make(contactLines[i], settings.aboutContact[i]);
}

void Form2::createButton()
{
    back_ = new QPushButton(QStringLiteral("back"), this);
    back_->setObjectName(QStringLiteral("Command1"));
    back_->setGeometry(scale_.rect(7560, 5520, 1095, 495));
    back_->setToolTip(QStringLiteral("back to main window"));
    back_->setFont(sansFont(8.25));
    back_->setAutoDefault(true); // Enter presses it only when it has the focus: no default button
    setButtonFace(back_, QColor(0xFF8080));
    connect(back_, &QPushButton::clicked, this, &Form2::goBack);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, back_, &QPushButton::click);
    setTabOrder(findChild<QWidget*>(QStringLiteral("Picture1")), back_);
}

void Form2::goBack()
{
    showMainWindow_();
    // hide() sends no close event, so closeEvent's refusal does not stop it.
    hide();
}

void Form2::closeEvent(QCloseEvent* event)
{
    event->ignore(); // back and Esc are the only ways out
}

void Form2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_) return; // later visits come back where it was last shown
    shownOnce_ = true;
    // An available area of 1920 by 1040 at 0,0 has its centre at 959,519; less 289,200 for a 579
    // by 402 window, that moves it to 670,319. The title bar is not counted in rect().
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    findChild<QWidget*>(QStringLiteral("Picture1"))->setFocus(Qt::OtherFocusReason);
}

} // namespace corbel::ui
