// The print button against a real CUPS: a private scheduler whose first (and only) queue writes
// PDF, read back with poppler-utils; the BMP, the clipboard and every way the command can end.

#include "output/print/printcommand.h"
#include "printedpage.h"
#include "printfixture.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace corbel::test {
namespace {

testing::Environment* const printServer =
    testing::AddGlobalTestEnvironment(new PrintEnvironment(PrivateCups::Queues::Pdf));

// How the stand-in window's 655 x 312 pixels, at 15 twips a pixel, are expected on the page.
// Qt gives an A4 page in landscape on this queue the driver's A4 margins as they stand, 18 pt at
// the sides and 36 pt at top and bottom: a printable area of 806 x 523 pt, 16120 twips wide.
constexpr double marginLeft = 18, marginTop = 36, printableHeight = 523; // points
constexpr double pictureWidth = 655 * 15 / 20.0, pictureHeight = 312 * 15 / 20.0;
constexpr double pictureLeft = marginLeft + (16120 - 655 * 15) / 2.0 / 20; // fraction kept
constexpr double pictureTop = marginTop + 800 / 20.0;
constexpr double creditLeft = marginLeft + 800 / 20.0;
constexpr double creditTop = marginTop + printableHeight - 400 / 20.0;

// The queue prints on upright A4 paper with the landscape page turned a quarter, counter-clockwise
// as the driver says (Plus90). This turns a box of the sheet back onto the landscape page.
QRectF onLandscapePage(const QRectF& box, const QSizeF& sheet)
{
    return QRectF(QPointF(sheet.height() - box.bottom(), box.left()), QPointF(sheet.height() - box.top(), box.right()));
}

// The box of the pixels in the window's own background colour, on the page rendered at one
// pixel a point and turned back to landscape.
QRectF pictureOnLandscapePage(const QImage& sheet)
{
    const QImage page = sheet.convertToFormat(QImage::Format_RGB32).transformed(QTransform().rotate(90));
    const QColor wanted = QColor::fromRgb(StandInWindow::background);
    int left = page.width(), top = page.height(), right = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) >
                24)
                continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    if (right < 0) return {};
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

struct BmpHeader {
    QByteArray magic;
    qint32 width = 0, height = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
};

BmpHeader readBmpHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray h = file.read(54);
    if (h.size() < 54) return {};
    const auto* d = reinterpret_cast<const uchar*>(h.constData());
    return BmpHeader{h.left(2), qFromLittleEndian<qint32>(d + 18), qFromLittleEndian<qint32>(d + 22),
                     qFromLittleEndian<quint16>(d + 28), qFromLittleEndian<quint32>(d + 30)};
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

class PrintCommand : public PrintCommandTest {};

TEST_F(PrintCommand, PrintsThePictureAndTheCreditLineOnOneA4PageInLandscape)
{
    press();
    expectPagesPrinted(1);

    const PrintedPage page = PrintedPage::read(QString::fromStdString(cups().pagePath()));
    ASSERT_TRUE(page.error.isEmpty()) << page.error.toStdString();
    EXPECT_EQ(page.pages, 1);
    EXPECT_NEAR(page.sheet.width(), 595, 1);
    EXPECT_NEAR(page.sheet.height(), 842, 1);

    // The credit line is the page's only text, in one 12-point bold italic face.
    QStringList words;
    for (const PdfWord& w : page.words) words << w.text;
    EXPECT_EQ(words.join(QLatin1Char(' ')), creditLine);
    ASSERT_FALSE(page.words.isEmpty());
    const QRectF first = page.words.front().box;
    EXPECT_GT(first.height(), first.width()) << "the text runs along the long side of the sheet";
    const QRectF credit = onLandscapePage(first, page.sheet);
    EXPECT_NEAR(credit.left(), creditLeft, 1.5);
    EXPECT_NEAR(credit.top(), creditTop, 2);
    EXPECT_GT(credit.height(), 12);
    EXPECT_LT(credit.height(), 17);
    ASSERT_EQ(page.fonts.size(), 1);
    EXPECT_TRUE(page.fonts[0].contains(QLatin1String("Bold"))) << page.fonts[0].toStdString();
    EXPECT_TRUE(page.fonts[0].contains(QLatin1String("Oblique")) || page.fonts[0].contains(QLatin1String("Italic")))
        << page.fonts[0].toStdString();

    // One picture, every pixel of the window, at the window's own size in twips (96 an inch).
    ASSERT_EQ(page.images.size(), 1);
    EXPECT_EQ(page.images[0].width, 655);
    EXPECT_EQ(page.images[0].height, 312);
    EXPECT_EQ(page.images[0].xPpi, 96);
    EXPECT_EQ(page.images[0].yPpi, 96);
    const QRectF picture = pictureOnLandscapePage(page.rendered);
    EXPECT_NEAR(picture.left(), pictureLeft, 1.5);
    EXPECT_NEAR(picture.top(), pictureTop, 1.5);
    EXPECT_NEAR(picture.width(), pictureWidth, 1.5);
    EXPECT_NEAR(picture.height(), pictureHeight, 1.5);

    EXPECT_EQ(dialogs_.messages, std::vector<ShownMessage>{savedInBmp});
    EXPECT_EQ(dialogs_.inputPrompts.size(), 1);
    expectWindowAsItWas();
}

TEST_F(PrintCommand, SavesTheWindowPictureAsA24BitBmpThatStaysOnTheClipboard)
{
    press();

    const QString path = inFolder(QStringLiteral("snapshot.BMP"));
    EXPECT_EQ(dialogs_.opened, QStringList{path});
    const BmpHeader header = readBmpHeader(path);
    EXPECT_EQ(header.magic, QByteArray("BM"));
    EXPECT_EQ(header.bitsPerPixel, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.width, 655);
    EXPECT_EQ(header.height, 312);

    // The picture is the window as shown, the focus moved to DESIGN.
    EXPECT_TRUE(window_->design->hasFocus());
    const QImage shown = rgb(window_->grab().toImage());
    const QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(rgb(saved) == shown);
    EXPECT_TRUE(rgb(QGuiApplication::clipboard()->image()) == shown);
    expectWindowAsItWas();
}

// With no program to show a BMP, the user is told where the picture went, after it was saved.
TEST_F(PrintCommand, ABmpThatNoProgramOpensIsToldByItsFullPath)
{
    dialogs_.opens = false;
    dialogs_.standingInput = QStringLiteral("sub/snap");
    QDir(folder_.path()).mkdir(QStringLiteral("sub"));
    bool savedWhenTold = false;
    dialogs_.onMessage = [&] { savedWhenTold = QFile::exists(inFolder(QStringLiteral("sub/snap.BMP"))); };

    press();

    expectPagesPrinted(1);
    const QString path = inFolder(QStringLiteral("sub/snap.BMP"));
    EXPECT_EQ(dialogs_.opened, QStringList{path});
    const ShownMessage told{
        QStringLiteral("The picture was saved as \"%1\". No program to show BMP pictures is installed, "
                       "so it was not opened.")
            .arg(path),
        QStringLiteral("BMP not opened"), output::MessageIcon::Information};
    EXPECT_EQ(dialogs_.messages, (std::vector<ShownMessage>{savedInBmp, told}));
    EXPECT_TRUE(savedWhenTold);
    EXPECT_EQ(QImage(path, "BMP").size(), QSize(655, 312));
    expectWindowAsItWas();
}

TEST_F(PrintCommand, WithoutADesignOnlyTheRefusalIsShown)
{
    design_.designed = false;
    QGuiApplication::clipboard()->setText(QStringLiteral("copied before"));

    press();

    const ShownMessage refusal{QStringLiteral("  design first then print  "), QStringLiteral("print aborted"),
                               output::MessageIcon::Information};
    EXPECT_EQ(dialogs_.messages, std::vector<ShownMessage>{refusal});
    EXPECT_EQ(dialogs_.inputPrompts.size(), 0);
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied before"));
    EXPECT_TRUE(window_->other->hasFocus());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(cups().allJobs(), jobsBefore_) << "no job reached the queue";
    expectWindowAsItWas();
}

TEST_F(PrintCommand, APrinterThatRefusesTheJobIsReportedAndNothingIsSaved)
{
    ASSERT_TRUE(cups().run({"cupsreject", PrivateCups::queue})) << cups().logTail();
    press();
    ASSERT_TRUE(cups().run({"cupsaccept", PrivateCups::queue})) << cups().logTail();

    ASSERT_EQ(dialogs_.messages.size(), 1u);
    const ShownMessage& m = dialogs_.messages[0];
    EXPECT_EQ(m.title, QStringLiteral("print failed"));
    EXPECT_EQ(m.icon, output::MessageIcon::Stop);
    EXPECT_TRUE(m.text.contains(QLatin1String("\"pdf\""))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QLatin1String("not accepting jobs"))) << m.text.toStdString();
    EXPECT_EQ(dialogs_.inputPrompts.size(), 0);
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(655, 312));
    expectPagesPrinted(0);
    expectWindowAsItWas();
}

// What the name box answers, and where the picture lands or why it does not.
enum class Prepared { Nothing, Folder, PlainFile, OldSnapshot };

struct NameCase {
    const char* name;
    std::optional<QString> typed; // "{other}" stands for another folder's absolute path
    Prepared prepared;
    const char* savedAs; // relative to the working folder, or "{other}/..."; null when none
    bool reported;       // a failure message follows the BMP message
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameBox : public PrintCommand, public testing::WithParamInterface<NameCase> {
protected:
    QString withOther(QString text) const { return text.replace(QStringLiteral("{other}"), other_.path()); }
    QTemporaryDir other_;
};

TEST_P(NameBox, SavesAndOpensWhereTheNameSays)
{
    const NameCase& c = GetParam();
    QStringList before;
    switch (c.prepared) {
    case Prepared::Nothing: break;
    case Prepared::Folder: QDir(folder_.path()).mkdir(QStringLiteral("sub")); break;
    case Prepared::PlainFile: QFile(inFolder(QStringLiteral("plain"))).open(QIODevice::WriteOnly); break;
    case Prepared::OldSnapshot: {
        QFile old(inFolder(QStringLiteral("snapshot.BMP")));
        old.open(QIODevice::WriteOnly);
        old.write("an older file of that name");
        break;
    }
    }
    before = filesInFolder();
    dialogs_.standingInput = c.typed ? std::optional<QString>(withOther(*c.typed)) : std::nullopt;

    press();

    // Whatever the answer, the page was printed and the BMP message came first.
    expectPagesPrinted(1);
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(dialogs_.messages[0], savedInBmp);
    EXPECT_EQ(dialogs_.inputPrompts.size(), 1);

    QStringList after = before;
    if (c.savedAs) {
        const QString saved = QDir(folder_.path()).absoluteFilePath(withOther(QString::fromUtf8(c.savedAs)));
        EXPECT_EQ(dialogs_.opened, QStringList{saved});
        EXPECT_EQ(QImage(saved, "BMP").size(), QSize(655, 312)) << saved.toStdString();
        const QString top = QString::fromUtf8(c.savedAs).section(QLatin1Char('/'), 0, 0);
        if (!top.startsWith(QLatin1Char('{')) && !after.contains(top)) after << top;
    } else {
        EXPECT_TRUE(dialogs_.opened.isEmpty());
    }
    after.sort();
    EXPECT_EQ(filesInFolder(), after) << "no file besides the one named, none half-written";

    if (c.reported) {
        ASSERT_EQ(dialogs_.messages.size(), 2u);
        const ShownMessage& m = dialogs_.messages[1];
        EXPECT_EQ(m.title, QStringLiteral("BMP not saved"));
        EXPECT_EQ(m.icon, output::MessageIcon::Stop);
        EXPECT_TRUE(m.text.contains(withOther(*c.typed) + QStringLiteral(".BMP"))) << m.text.toStdString();
    } else {
        EXPECT_EQ(dialogs_.messages.size(), 1u);
    }
    expectWindowAsItWas();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, NameBox,
    testing::Values(
        NameCase{"CancelWritesAndOpensNothing", std::nullopt, Prepared::Nothing, nullptr, false},
        NameCase{"EmptyNameSavesTheExtensionAlone", QString(), Prepared::Nothing, ".BMP", false},
        NameCase{"NameIsTakenAsTyped", QStringLiteral(" corbel 1 "), Prepared::Nothing, " corbel 1 .BMP", false},
        NameCase{"NameWithAFolderSavesThere", QStringLiteral("sub/snap"), Prepared::Folder, "sub/snap.BMP", false},
        NameCase{"AbsoluteNameSavesThere", QStringLiteral("{other}/snap"), Prepared::Nothing, "{other}/snap.BMP",
                 false},
        NameCase{"SameNameReplacesTheFile", QStringLiteral("snapshot"), Prepared::OldSnapshot, "snapshot.BMP", false},
        NameCase{"MissingFolderIsReported", QStringLiteral("missing/snap"), Prepared::Nothing, nullptr, true},
        NameCase{"FolderThatIsAFileIsReported", QStringLiteral("plain/snap"), Prepared::PlainFile, nullptr, true},
        // The root of /proc takes no new file from anyone, root included.
        NameCase{"FolderThatRefusesFilesIsReported", QStringLiteral("/proc/snap"), Prepared::Nothing, nullptr, true},
        NameCase{"NameTooLongIsReported", QString(300, QLatin1Char('n')), Prepared::Nothing, nullptr, true}),
    [](const testing::TestParamInfo<NameCase>& row) { return row.param.name; });

// The file takes the picture the clipboard holds after the name box, as a paste would.
TEST_F(PrintCommand, APictureCopiedWhileTheNameBoxIsOpenIsTheOneSaved)
{
    QImage copied(40, 30, QImage::Format_RGB32);
    copied.fill(Qt::darkCyan);
    dialogs_.whileInputAsked = [&] { QGuiApplication::clipboard()->setImage(copied); };

    press();

    EXPECT_EQ(dialogs_.opened, QStringList{inFolder(QStringLiteral("snapshot.BMP"))});
    EXPECT_TRUE(rgb(QImage(inFolder(QStringLiteral("snapshot.BMP")), "BMP")) == copied);
}

TEST_F(PrintCommand, TextCopiedWhileTheNameBoxIsOpenLeavesNoPictureToSave)
{
    dialogs_.whileInputAsked = [] { QGuiApplication::clipboard()->setText(QStringLiteral("a copied text")); };

    press();

    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[1].title, QStringLiteral("BMP not saved"));
    EXPECT_TRUE(dialogs_.messages[1].text.contains(QLatin1String("clipboard")));
    EXPECT_TRUE(dialogs_.opened.isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

} // namespace
} // namespace corbel::test
