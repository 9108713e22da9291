#include "document.h"

#include "officeerror.h"
#include "sheet.h"
#include "uno.h"
#include "unohandles.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/implbase1.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <atomic>
#include <vector>

#include <sys/statvfs.h>
#include <unistd.h>

using namespace css;

namespace corbel::office {

namespace {

class CloseListener : public cppu::WeakImplHelper1<util::XCloseListener> {
public:
    explicit CloseListener(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {}

    void SAL_CALL queryClosing(const lang::EventObject&, sal_Bool) override {}
    void SAL_CALL notifyClosing(const lang::EventObject&) override { closed(); }
    void SAL_CALL disposing(const lang::EventObject&) override { closed(); }

private:
    void closed()
    {
        if (!told_.exchange(true)) onClosed_();
    }

    std::function<void()> onClosed_;
    std::atomic<bool> told_{false};
};

// A store writes a lock file beside the file, then a temporary copy ("lu....tmp") that it renames
// over the file once complete, so the file itself is never half-written. A store that fails, or
// that a crash cuts short, leaves those two behind: what was not there before it is removed.
class StoreLeftovers {
public:
    explicit StoreLeftovers(const QString& path)
        : folder_(QFileInfo(path).absolutePath()), lock_(lockFileOf(path)), temporariesBefore_(temporaries()),
          lockBefore_(QFileInfo::exists(lock_))
    {
    }

    // A lock file stood beside the file before the store: an office held it open.
    bool wasLocked() const { return lockBefore_; }
    QString lockFile() const { return lock_; }

    void removeNew() const
    {
        for (const QString& name : temporaries())
            if (!temporariesBefore_.contains(name)) QFile::remove(folder_.filePath(name));
        if (!lockBefore_) QFile::remove(lock_);
    }

private:
    QStringList temporaries() const
    {
        return folder_.entryList({QStringLiteral("lu*.tmp")}, QDir::Files | QDir::Hidden);
    }

    QDir folder_;
    QString lock_;
    QStringList temporariesBefore_;
    bool lockBefore_;
};

// Why nothing can be written at `path`, in words the user can act on; empty when the system shows
// no reason. Asked after a store failed, so a nearly full disk is taken for the cause.
QString whyNotWritable(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    const QFileInfo info(folder);
    if (!info.exists()) return QStringLiteral("the folder %1 does not exist").arg(folder);
    if (!info.isDir()) return QStringLiteral("%1 is a file, not a folder").arg(folder);
    const QByteArray name = QFile::encodeName(folder);
    struct statvfs disk {};
    if (::statvfs(name.constData(), &disk) == 0) {
        if (disk.f_flag & ST_RDONLY) return QStringLiteral("the disk that holds %1 is read-only").arg(folder);
        const bool noRoom = static_cast<unsigned long long>(disk.f_bavail) * disk.f_frsize < (1u << 20);
        const bool noFileLeft = disk.f_files > 0 && disk.f_favail == 0; // some file systems count no files
        if (noRoom || noFileLeft) return QStringLiteral("the disk that holds %1 is full").arg(folder);
    }
    if (::access(name.constData(), W_OK) != 0) return QStringLiteral("you may not write in %1").arg(folder);
    return QString();
}

// The office that holds `path` open, from its lock file ("name,host,user,date,profile;"), as
// " (by NAME on HOST)"; empty when the lock file names none.
QString lockHolder(const QString& lockFile)
{
    QFile lock(lockFile);
    if (!lock.open(QIODevice::ReadOnly)) return QString();
    const QStringList fields = QString::fromUtf8(lock.read(4096)).split(QLatin1Char(','));
    if (fields.size() < 2 || fields[0].trimmed().isEmpty()) return QString();
    return QStringLiteral(" (by %1 on %2)").arg(fields[0].trimmed(), fields[1].trimmed());
}

// The office's own failure, else why the system does not let `path` be written. A file that
// another office held open (its lock file was there before the store, which the office refuses
// then) is said to be open elsewhere; a document's own lock, of a file it stored, is not another's.
[[noreturn]] void throwStoreFailure(const QString& path, const StoreLeftovers& leftovers, bool ownLock = false)
{
    if (leftovers.wasLocked() && !ownLock && QFileInfo::exists(leftovers.lockFile()))
        throwFailure(QStringLiteral("%1 is open in another program%2: close it there, then try again. If no program "
                                    "has it open, delete its lock file %3.")
                         .arg(path, lockHolder(leftovers.lockFile()), leftovers.lockFile()));
    const QString why = whyNotWritable(path);
    throwFailure(why.isEmpty() ? QStringLiteral("%1 cannot be written.").arg(path)
                               : QStringLiteral("%1 cannot be written: %2.").arg(path, why));
}

// Tells the office's watch of a store about to begin, so that it can tidy up after it should the
// program die during it.
void noteStore(const DocumentHandle& document, const QString& path)
{
    if (const std::shared_ptr<OfficeProcess> process = document.process.lock()) process->noteStore(path);
}

} // namespace

QString Document::fileName() const { return impl_->fileName; }

Sheet Document::firstSheet() const
{
    try {
        const uno::Reference<sheet::XSpreadsheetDocument> spreadsheet(impl_->component, uno::UNO_QUERY);
        if (!spreadsheet.is()) throw OfficeError(QStringLiteral("%1 is not a spreadsheet.").arg(impl_->fileName));
        const uno::Reference<container::XIndexAccess> sheets(spreadsheet->getSheets(), uno::UNO_QUERY_THROW);
        uno::Reference<sheet::XSpreadsheet> first;
        if (sheets->getCount() < 1 || !(sheets->getByIndex(0) >>= first) || !first.is())
            throw OfficeError(QStringLiteral("The first sheet of %1 is not a worksheet.").arg(impl_->fileName));
        auto impl = std::make_shared<SheetHandle>();
        impl->sheet = first;
        impl->document = impl_;
        return Sheet(impl);
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The sheets of %1 cannot be read.").arg(impl_->fileName));
    }
}

QString Document::filterFor(const QString& path) const
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == QLatin1String("xls")) return QStringLiteral("MS Excel 97");
    if (extension == QLatin1String("xlsx")) return QStringLiteral("Calc MS Excel 2007 XML");
    if (extension == QLatin1String("ods")) return QStringLiteral("calc8");
    try {
        const uno::Reference<frame::XModel> model(impl_->component, uno::UNO_QUERY_THROW);
        for (const beans::PropertyValue& arg : model->getArgs()) {
            rtl::OUString filter;
            if (arg.Name == "FilterName" && (arg.Value >>= filter) && !filter.isEmpty()) return fromUno(filter);
        }
    } catch (const uno::Exception&) {
    }
    throw OfficeError(QStringLiteral("The file format of %1 cannot be told.").arg(impl_->fileName));
}

void Document::storeAs(const QString& path, const QString& filter, const QString& password)
{
    std::vector<beans::PropertyValue> args = {
        property("FilterName", uno::Any(toUno(filter))),
        property("Overwrite", uno::Any(true)),
    };
    // A document opened with a password keeps its encryption through a save under a new name
    // unless it is given empty encryption data.
    if (password.isEmpty()) {
        if (filter != QLatin1String("calc8"))
            args.push_back(property("EncryptionData", uno::Any(uno::Sequence<beans::NamedValue>())));
    } else
        args.push_back(property("Password", uno::Any(toUno(password))));
    const StoreLeftovers leftovers(path);
    const bool ownLock =
        impl_->stored && QFileInfo(path).absoluteFilePath() == QFileInfo(impl_->fileName).absoluteFilePath();
    noteStore(*impl_, path);
    try {
        const uno::Reference<frame::XStorable> storable(impl_->component, uno::UNO_QUERY_THROW);
        storable->storeAsURL(fileUrl(path),
                             uno::Sequence<beans::PropertyValue>(args.data(), static_cast<sal_Int32>(args.size())));
    } catch (const uno::Exception&) {
        leftovers.removeNew();
        throwStoreFailure(path, leftovers, ownLock);
    }
    impl_->fileName = path;
    impl_->stored = true;
}

void Document::store()
{
    const StoreLeftovers leftovers(impl_->fileName);
    noteStore(*impl_, impl_->fileName);
    try {
        const uno::Reference<frame::XStorable> storable(impl_->component, uno::UNO_QUERY_THROW);
        storable->store();
    } catch (const uno::Exception&) {
        leftovers.removeNew();
        throwStoreFailure(impl_->fileName, leftovers, true);
    }
}

void Document::storeCopy(const QString& path, const QString& filter)
{
    const beans::PropertyValue args[] = {property("FilterName", uno::Any(toUno(filter))),
                                         property("Overwrite", uno::Any(true))};
    const StoreLeftovers leftovers(path);
    noteStore(*impl_, path);
    try {
        const uno::Reference<frame::XStorable> storable(impl_->component, uno::UNO_QUERY_THROW);
        storable->storeToURL(fileUrl(path), uno::Sequence<beans::PropertyValue>(args, 2));
    } catch (const uno::Exception&) {
        leftovers.removeNew();
        throwStoreFailure(path, leftovers);
    }
}

void Document::show()
{
    try {
        const uno::Reference<frame::XModel> model(impl_->component, uno::UNO_QUERY_THROW);
        const uno::Reference<frame::XController> controller(model->getCurrentController(), uno::UNO_SET_THROW);
        const uno::Reference<frame::XFrame> frame(controller->getFrame(), uno::UNO_SET_THROW);
        const uno::Reference<awt::XWindow> window(frame->getContainerWindow(), uno::UNO_SET_THROW);
        if (impl_->headless) return; // no display: laying the window out would be work for no one
        window->setVisible(true);
        const uno::Reference<awt::XTopWindow> top(window, uno::UNO_QUERY);
        if (top.is()) top->toFront();
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The window of %1 cannot be shown.").arg(impl_->fileName));
    }
}

void Document::close()
{
    try {
        const uno::Reference<util::XCloseable> closeable(impl_->component, uno::UNO_QUERY);
        if (closeable.is())
            closeable->close(true);
        else if (impl_->component.is())
            impl_->component->dispose();
    } catch (const uno::Exception&) {
    }
}

void Document::whenClosed(std::function<void()> onClosed)
{
    try {
        const uno::Reference<util::XCloseBroadcaster> broadcaster(impl_->component, uno::UNO_QUERY_THROW);
        broadcaster->addCloseListener(new CloseListener(std::move(onClosed)));
    } catch (const uno::Exception&) {
        throwFailure(QStringLiteral("The closing of %1 cannot be watched.").arg(impl_->fileName));
    }
}

} // namespace corbel::office
