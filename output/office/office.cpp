#include "office.h"

#include "officeerror.h"
#include "uno.h"
#include "unohandles.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/ConnectionSetupException.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

#include <csignal>
#include <mutex>
#include <thread>
#include <vector>

using namespace css;

namespace corbel::office {

namespace {

// The UNO runtime of this process, bootstrapped once from the office's own files so that it
// knows every office type. Never released: tearing UNO down at exit gains nothing and can crash.
uno::Reference<uno::XComponentContext> localContext(const QString& programFolder)
{
    static std::mutex mutex;
    static uno::XComponentContext* context = nullptr;
    const std::lock_guard<std::mutex> lock(mutex);
    if (!context) {
        // The connection to an office is a socket that UNO writes without MSG_NOSIGNAL: a write that
        // falls between the office's death and the connection seeing it would end this program
        // with SIGPIPE. Ignored, the write fails and the call throws like any other to a dead office.
        std::signal(SIGPIPE, SIG_IGN);
        const QString folder = QUrl::fromLocalFile(programFolder).toString(QUrl::FullyEncoded);
        rtl::Bootstrap::set("URE_MORE_TYPES", toUno(folder + QStringLiteral("/types/offapi.rdb")));
        rtl::Bootstrap::set("URE_MORE_SERVICES", rtl::OUString());
        try {
            uno::Reference<uno::XComponentContext> made =
                cppu::defaultBootstrap_InitialComponentContext(toUno(folder + QStringLiteral("/unorc")));
            made->acquire();
            context = made.get();
        } catch (const uno::Exception&) {
            throw OfficeError(
                QStringLiteral("LibreOffice's UNO runtime cannot be started from %1.").arg(programFolder));
        }
    }
    return context;
}

// An office that closes a document removes its lock file; one that crashed or was killed leaves
// it, and the user's office would then call the file locked by someone else. Only a lock file
// that names this office's profile is removed, or an empty one, which a store cut short leaves
// as it rewrites the lock: any other belongs to an office of the user's.
void removeOwnLockFiles(const QStringList& files, const QString& profileFolder)
{
    if (profileFolder.isEmpty()) return;
    const QByteArray profileUrl = QUrl::fromLocalFile(profileFolder).toString(QUrl::FullyEncoded).toUtf8() + ';';
    for (const QString& file : files) {
        QFile lock(lockFileOf(file));
        if (lock.open(QIODevice::ReadOnly) && (lock.size() == 0 || lock.read(4096).contains(profileUrl))) {
            lock.close();
            lock.remove();
        }
    }
}

} // namespace

struct Office::Impl {
    explicit Impl(const StartOptions& options)
        : process(std::make_shared<OfficeProcess>(options)), quitGrace(options.quitGrace), headless(options.headless)
    {
    }

    std::shared_ptr<OfficeProcess> process; // its documents hold it weakly, for their stores' notes
    std::chrono::milliseconds quitGrace;
    bool headless;
    // endOnStop's watch: it ends, joined, before the process is finished.
    std::thread stopWatch;
    std::atomic<bool> watchEnds{false};
    void endStopWatch()
    {
        watchEnds = true;
        if (stopWatch.joinable()) stopWatch.join();
    }
    uno::Reference<frame::XDesktop2> desktop;
    std::vector<std::shared_ptr<DocumentHandle>> opened;
};

Office::Office(const StartOptions& options, std::chrono::milliseconds connectBound,
               const std::function<void()>& whileWaiting)
    : impl_(std::make_unique<Impl>(options))
{
    // The office takes a moment to open its pipe: try again, briefly, until it answers, ends, or
    // the bound has passed. An office that ends by itself before it answers is started once more,
    // with a profile of its own: a start cut off by a passing cause, such as a crash at start-up,
    // then costs the user nothing, and one that cannot start fails again as quickly.
    // A failure here kills the process group (~Impl).
    const auto deadline = std::chrono::steady_clock::now() + connectBound;
    bool startedAgain = false;
    try {
        const uno::Reference<bridge::XUnoUrlResolver> resolver =
            bridge::UnoUrlResolver::create(localContext(impl_->process->programFolder()));
        for (;;) {
            try {
                const uno::Reference<uno::XComponentContext> remote(resolver->resolve(toUno(impl_->process->unoUrl())),
                                                                    uno::UNO_QUERY_THROW);
                impl_->desktop = frame::Desktop::create(remote);
                break;
            } catch (const connection::NoConnectException&) {
            } catch (const connection::ConnectionSetupException&) {
            }
            if (impl_->process->hasEnded()) {
                if (startedAgain)
                    throw OfficeError(QStringLiteral("LibreOffice ended %1 before it could be reached (is a "
                                                     "display available?).")
                                          .arg(impl_->process->howItEnded()));
                startedAgain = true;
                impl_->process = std::make_shared<OfficeProcess>(options); // the first is finished
                continue;
            }
            if (std::chrono::steady_clock::now() >= deadline)
                throw OfficeError(QStringLiteral("LibreOffice did not answer within %1 seconds.")
                                      .arg(std::chrono::duration_cast<std::chrono::seconds>(connectBound).count()));
            if (whileWaiting) whileWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    } catch (const uno::Exception&) {
        throw OfficeError(QStringLiteral("LibreOffice started but cannot be driven over UNO."));
    }
}

Office::~Office() { end(); }

Document Office::open(const QString& path, const QString& password)
{
    if (!QFileInfo(path).isFile()) throw OfficeError(QStringLiteral("The file %1 is missing.").arg(path));
    if (!impl_->desktop.is())
        throw OfficeError(QStringLiteral("LibreOffice has ended; %1 cannot be opened.").arg(path));

    std::vector<beans::PropertyValue> args = {
        property("Hidden", uno::Any(true)),
        property("MacroExecutionMode", uno::Any(document::MacroExecMode::NEVER_EXECUTE)),
        property("UpdateDocMode", uno::Any(document::UpdateDocMode::NO_UPDATE)),
        property("ReadOnly", uno::Any(true)), // see office.h
    };
    if (!password.isEmpty()) args.push_back(property("Password", uno::Any(toUno(password))));

    uno::Reference<lang::XComponent> component;
    try {
        component = impl_->desktop->loadComponentFromURL(
            fileUrl(path), "_blank", 0,
            uno::Sequence<beans::PropertyValue>(args.data(), static_cast<sal_Int32>(args.size())));
    } catch (const lang::DisposedException&) {
        throw OfficeError(officeEnded);
    } catch (const uno::Exception&) {
        component.clear();
    }
    if (!component.is())
        throw OfficeError(
            QStringLiteral("%1 cannot be opened: its password does not open it, or LibreOffice cannot read it.")
                .arg(path));
    auto impl = std::make_shared<DocumentHandle>();
    impl->component = component;
    impl->fileName = path;
    impl->headless = impl_->headless;
    impl->process = impl_->process;
    impl_->opened.push_back(impl);
    return Document(impl);
}

Document Office::newSpreadsheet()
{
    if (!impl_->desktop.is()) throw OfficeError(QStringLiteral("LibreOffice has ended; no spreadsheet can be made."));
    const beans::PropertyValue args[] = {property("Hidden", uno::Any(true))};
    uno::Reference<lang::XComponent> component;
    try {
        component = impl_->desktop->loadComponentFromURL("private:factory/scalc", "_blank", 0,
                                                         uno::Sequence<beans::PropertyValue>(args, 1));
    } catch (const lang::DisposedException&) {
        throw OfficeError(officeEnded);
    } catch (const uno::Exception&) {
        component.clear();
    }
    if (!component.is()) throw OfficeError(QStringLiteral("LibreOffice cannot make a new spreadsheet."));
    auto impl = std::make_shared<DocumentHandle>();
    impl->component = component;
    impl->fileName = QStringLiteral("a new spreadsheet");
    impl->headless = impl_->headless;
    impl->process = impl_->process;
    impl_->opened.push_back(impl);
    return Document(impl);
}

bool Office::isRunning() const { return !impl_->process->hasEnded(); }

QString Office::profileFolder() const { return impl_->process->profileFolder(); }

void Office::endOnStop(const std::atomic<bool>& stop)
{
    if (impl_->stopWatch.joinable()) return;
    // The watch takes no signal: they go to the threads that wait for them.
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_BLOCK, &all, &before);
    impl_->stopWatch = std::thread([impl = impl_.get(), &stop] {
        while (!impl->watchEnds.load()) {
            if (stop.load()) {
                impl->process->kill();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

void Office::end()
{
    impl_->endStopWatch();
    std::vector<uno::Reference<lang::XComponent>> components;
    QStringList stored;
    for (const std::shared_ptr<DocumentHandle>& document : impl_->opened) {
        components.push_back(document->component);
        if (document->stored) stored << document->fileName;
    }
    impl_->opened.clear();
    const QString profile = impl_->process->profileFolder();

    // Closing and quitting run on a thread of their own while this one waits for the process,
    // bounded: if the office will not quit, killing its group also ends the calls made to it.
    std::thread quit([desktop = std::move(impl_->desktop), components = std::move(components)]() mutable {
        for (uno::Reference<lang::XComponent>& component : components) {
            try {
                const uno::Reference<util::XCloseable> closeable(component, uno::UNO_QUERY);
                if (closeable.is())
                    closeable->close(true);
                else
                    component->dispose();
            } catch (const uno::Exception&) {
            }
            component.clear();
        }
        try {
            if (desktop.is()) desktop->terminate();
        } catch (const uno::Exception&) {
        }
        desktop.clear();
    });
    impl_->desktop.clear();
    impl_->process->finish(impl_->quitGrace);
    quit.join();
    removeOwnLockFiles(stored, profile);
}

void Office::keepPastProgramEnd() { impl_->process->keepPastProgramEnd(); }

void Office::release()
{
    impl_->endStopWatch();
    impl_->process->release();
    impl_->desktop.clear();
    impl_->opened.clear();
}

} // namespace corbel::office
