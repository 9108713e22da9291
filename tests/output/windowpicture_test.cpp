// The print of the main window where the screen shows it only in part: a window partly off the
// screen, or covered by another window, at Qt's scale factors 1 and 2, on a virtual X server
// (see CMakeLists.txt: a run for each scale). The page and the BMP show the whole window all the
// same. With a window manager running (CORBEL_WINDOW_MANAGER=twm, a run of its own), the picture
// carries the manager's title bar and frame where they can be had whole, and is the window alone
// where they cannot.

#include "installedsettings.h"
#include "printedpage.h"
#include "printfixture.h"
#include "ui/form1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corbel::test {
namespace {

// The window manager that CORBEL_WINDOW_MANAGER names (twm), started before Qt connects to the X
// server, as a desktop session starts it, and at work before the first window is shown.
class WindowManager : public testing::Environment {
public:
    static bool running() { return pid_ > 0 && ::kill(pid_, 0) == 0; }

    void SetUp() override
    {
        const char* manager = std::getenv("CORBEL_WINDOW_MANAGER");
        if (!manager || !*manager) return;
        char folder[] = "/tmp/corbel-wm-XXXXXX";
        if (!::mkdtemp(folder)) return;
        config_ = std::string(folder) + "/twmrc";
        // Windows go where the program puts them, with no placing by hand; the virtual X server
        // has the core font "fixed" alone, and the C locale needs no other.
        if (FILE* rc = std::fopen(config_.c_str(), "w")) {
            std::fputs("RandomPlacement\nUsePPosition \"on\"\nNoGrabServer\nTitleFont \"fixed\"\nResizeFont \"fixed\"\n"
                       "MenuFont \"fixed\"\nIconFont \"fixed\"\nIconManagerFont \"fixed\"\n",
                       rc);
            std::fclose(rc);
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("LC_ALL", "C", 1);
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, 1);
            ::dup2(null, 2);
            ::execlp(manager, manager, "-f", config_.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // No client but the manager has a window on the screen yet: once one is mapped, it works.
        xcb_connection_t* x = xcb_connect(nullptr, nullptr);
        for (int tries = 0; tries < 300 && !xcb_connection_has_error(x) && running(); ++tries) {
            if (anyWindowMapped(x)) break;
            ::usleep(100000);
        }
        xcb_disconnect(x);
    }
    void TearDown() override
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        pid_ = 0;
        if (!config_.empty()) {
            std::remove(config_.c_str());
            ::rmdir(config_.substr(0, config_.rfind('/')).c_str());
        }
    }

private:
    static bool anyWindowMapped(xcb_connection_t* x)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
        if (!tree) return false;
        bool mapped = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !mapped; ++i) {
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr);
            mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(a);
        }
        std::free(tree);
        return mapped;
    }

    static pid_t pid_;
    std::string config_;
};

pid_t WindowManager::pid_ = 0;

testing::Environment* const windowManager = testing::AddGlobalTestEnvironment(new WindowManager);
testing::Environment* const printServer = testing::AddGlobalTestEnvironment(
    new PrintEnvironment(PrivateCups::Queues::Pdf, PrintEnvironment::Mounts::Shared, "xcb"));

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// Colours of the window where its layout puts them, in a picture of it at `scale` pixels a pixel
// of the window (twips / 15 at 96 dpi), `inset` pixels in from the picture's edges (a frame).
void expectTheWindowsColours(const QImage& picture, double scale, QPoint inset, int tolerance, const char* what)
{
    struct Place {
        const char* name;
        int x, y; // twips, or pixels of the window for the DESIGN button's face
        bool pixels;
        QRgb colour;
    };
    const Place places[] = {
        {"Frame1, left of Frame4, off the screen when its left 150 pixels are", 200, 2000, false, 0xFF80FF},
        {"Frame3, between its fields", 400, 700, false, 0xFFC0FF},
        {"Frame5, right of the main steel line", 4640, 3450, false, 0xFF80FF},
        {"the bearing plate of the sketch", 6700, 1260, false, 0x000000},
        {"behind the designer's name line", 8200, 3900, false, 0xFFC0FF},
        {"the DESIGN button's face", 216, 105, true, 0xFFFFC0},
        {"the window's white at its far right", 9700, 600, false, 0xFFFFFF},
    };
    for (const Place& p : places) {
        const double x = p.pixels ? p.x : p.x / 15.0, y = p.pixels ? p.y : p.y / 15.0;
        const QColor c =
            picture.pixelColor(inset.x() + static_cast<int>(x * scale), inset.y() + static_cast<int>(y * scale));
        const QColor want = QColor::fromRgb(p.colour);
        EXPECT_LE(std::abs(c.red() - want.red()) + std::abs(c.green() - want.green()) +
                      std::abs(c.blue() - want.blue()),
                  tolerance)
            << what << ": " << p.name << " is " << c.name().toStdString() << ", not " << want.name().toStdString();
    }
}

class WindowPicture : public PrintServerTest {
protected:
    void SetUp() override
    {
        PrintServerTest::SetUp();
        if (!ready()) return;
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under an X server";
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        settings_ = installedSettings();
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        QFile::remove(QString::fromStdString(PrintEnvironment::cups().pagePath()));
        window_ = std::make_unique<ui::Form1>(*settings_, dialogs_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        window_->designButton()->click();
        ASSERT_TRUE(window_->design().designed);
    }
    void TearDown() override
    {
        if (!window_) return;
        expectOnlyNameBoxes(dialogs_);
        cover_.reset();
        window_.reset();
        QDir::setCurrent(previousFolder_);
        PrintEnvironment::cups().waitUntilIdle(60);
    }

    QRect screen() const { return window_->screen()->geometry(); }
    double scale() const { return window_->devicePixelRatioF(); }

    void moveTo(QPoint topLeft)
    {
        window_->move(topLeft);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->pos() == topLeft; }, 5000)) << "the window did not move";
        QTest::qWait(100);
    }

    // Another program's window over part of the main window (or of its frame), shown above it.
    void cover(QRect over)
    {
        cover_ = std::make_unique<QWidget>(nullptr, Qt::Window);
        QPalette palette = cover_->palette();
        palette.setColor(QPalette::Window, Qt::darkCyan);
        cover_->setPalette(palette);
        cover_->setAutoFillBackground(true);
        cover_->setGeometry(over);
        cover_->show();
        cover_->raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(cover_.get()));
        QTest::qWait(100);
        window_->activateWindow();
        QTest::qWait(100);
    }

    // Print, and what the page and the BMP hold.
    void print(QImage& bmp, PrintedPage& page)
    {
        window_->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
        ASSERT_TRUE(PrintEnvironment::cups().waitUntilIdle(60)) << PrintEnvironment::cups().logTail();
        for (const ShownMessage& m : dialogs_.messages)
            if (m.icon == output::MessageIcon::Stop) ADD_FAILURE() << m.text.toStdString();
        const QString path = QDir(folder_.path()).absoluteFilePath(QStringLiteral("snapshot.BMP"));
        ASSERT_EQ(dialogs_.opened, QStringList{path});
        bmp = QImage(path, "BMP");
        ASSERT_FALSE(bmp.isNull());
        page = PrintedPage::read(QString::fromStdString(PrintEnvironment::cups().pagePath()));
        ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
        ASSERT_EQ(page.images.size(), 1);
        EXPECT_EQ(page.images[0].width, bmp.width());
        EXPECT_EQ(page.images[0].height, bmp.height());
    }

    std::optional<Settings> settings_;
    QTemporaryDir folder_;
    QString previousFolder_;
    TestDialogs dialogs_ = printDialogs();
    std::unique_ptr<ui::Form1> window_;
    std::unique_ptr<QWidget> cover_;
};

// Where the main window stands when print is pressed, on a screen with no window manager.
enum class Where { AsItOpens, LeftPartOffTheScreen, RightAndBottomOffTheScreen, CoveredByAnotherWindow };

struct Placement {
    const char* name;
    Where where;
};

void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class Placements : public WindowPicture, public testing::WithParamInterface<Placement> {};

TEST_P(Placements, PrintTheWholeWindow)
{
    if (!ready()) return;
    switch (GetParam().where) {
    case Where::AsItOpens: break;
    case Where::LeftPartOffTheScreen: moveTo({screen().left() - 150, screen().top() + 100}); break;
    case Where::RightAndBottomOffTheScreen: moveTo({screen().right() - 300, screen().bottom() - 120}); break;
    case Where::CoveredByAnotherWindow:
        moveTo({screen().left() + 40, screen().top() + 40});
        cover(QRect(window_->mapToGlobal(QPoint(150, 60)), QSize(400, 200))); // DESIGN, the frames, the sketch
        break;
    }
    if (HasFatalFailure()) return;
    QImage bmp;
    PrintedPage page;
    print(bmp, page);
    if (HasFatalFailure()) return;

    const QImage shown = rgb(window_->grab().toImage());
    EXPECT_EQ(bmp.size(), shown.size());
    EXPECT_TRUE(rgb(bmp) == shown) << "the BMP is the window as it draws itself";
    expectTheWindowsColours(bmp, scale(), {}, 0, "the BMP");
    expectTheWindowsColours(page.firstImage, scale(), {}, 24, "the printed page");
}

// At scale 2 on a 1280-pixel screen, the window opens centred with its left edge off the screen.
INSTANTIATE_TEST_SUITE_P(OnTheScreen, Placements,
                         testing::Values(Placement{"AsItOpens", Where::AsItOpens},
                                         Placement{"LeftPartOffTheScreen", Where::LeftPartOffTheScreen},
                                         Placement{"RightAndBottomOffTheScreen", Where::RightAndBottomOffTheScreen},
                                         Placement{"CoveredByAnotherWindow", Where::CoveredByAnotherWindow}),
                         [](const testing::TestParamInfo<Placement>& row) { return row.param.name; });

// With a window manager, which draws the title bar and the frame in a window of its own.
class Framed : public WindowPicture {
protected:
    void SetUp() override
    {
        if (!WindowManager::running())
            GTEST_FAIL() << "no window manager runs: CORBEL_WINDOW_MANAGER names the one to start (twm)";
        WindowPicture::SetUp();
        if (!ready()) return;
        moveTo({screen().left() + 60, screen().top() + 80});
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->frameGeometry() != window_->geometry(); }, 10000))
            << "the window manager put no frame around the window";
    }

    QRect frame() const { return window_->frameGeometry(); }
};

TEST_F(Framed, AWholeFrameOnTheScreenIsInThePicture)
{
    if (!ready()) return;
    QImage bmp;
    PrintedPage page;
    print(bmp, page);
    if (HasFatalFailure()) return;

    EXPECT_EQ(bmp.size(), frame().size() * scale()) << "the picture spans the frame";
    const QPoint inset = (window_->geometry().topLeft() - frame().topLeft()) * scale();
    EXPECT_GT(inset.y(), 0) << "a title bar above the window";
    const QImage shown = rgb(window_->grab().toImage());
    EXPECT_TRUE(rgb(bmp).copy(QRect(inset, shown.size())) == shown) << "the window within it as it draws itself";
    expectTheWindowsColours(page.firstImage, scale(), inset, 24, "the printed page");
}

TEST_F(Framed, ACoveredFrameLeavesTheWindowAlone)
{
    if (!ready()) return;
    cover(QRect(frame().topLeft() + QPoint(200, -40), QSize(200, 60))); // over the title bar alone
    QImage bmp;
    PrintedPage page;
    print(bmp, page);
    if (HasFatalFailure()) return;

    EXPECT_TRUE(rgb(bmp) == rgb(window_->grab().toImage()));
    expectTheWindowsColours(page.firstImage, scale(), {}, 24, "the printed page");
}

TEST_F(Framed, AFramePartlyOffTheScreenLeavesTheWindowAlone)
{
    if (!ready()) return;
    moveTo({screen().left() - 150, screen().top() + 80});
    QImage bmp;
    PrintedPage page;
    print(bmp, page);
    if (HasFatalFailure()) return;

    EXPECT_TRUE(rgb(bmp) == rgb(window_->grab().toImage()));
    expectTheWindowsColours(bmp, scale(), {}, 0, "the BMP");
}

} // namespace
} // namespace corbel::test
