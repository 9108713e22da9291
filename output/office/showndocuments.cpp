#include "showndocuments.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <vector>

namespace corbel::office {

namespace {

struct Shown {
    std::unique_ptr<Office> office;
    Document document;
    std::shared_ptr<std::atomic<bool>> closed;
};

class ShownDocuments : public QObject {
public:
    ShownDocuments() : QObject(QCoreApplication::instance())
    {
        // Often enough that the office goes soon after its window, rarely enough to cost nothing.
        timer_.setInterval(250);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    }

    ~ShownDocuments() override
    {
        for (Shown& s : shown_) s.office->release();
    }

    void add(std::unique_ptr<Office> office, Document document)
    {
        auto closed = std::make_shared<std::atomic<bool>>(false);
        document.whenClosed([closed] { closed->store(true); });
        office->keepPastProgramEnd(); // the user's document now: it stays open if the program dies
        shown_.push_back(Shown{std::move(office), std::move(document), closed});
        timer_.start();
    }

    void closeAll()
    {
        // Each closing is told to our listener before close() returns, so one look ends them all.
        for (Shown& s : shown_) s.document.close();
        look();
    }

private:
    void look()
    {
        for (auto it = shown_.begin(); it != shown_.end();) {
            if (it->closed->load() || !it->office->isRunning()) {
                it->office->end();
                it = shown_.erase(it);
            } else {
                ++it;
            }
        }
        if (shown_.empty()) timer_.stop();
    }

    std::vector<Shown> shown_;
    QTimer timer_;
};

ShownDocuments& watch()
{
    static QPointer<ShownDocuments> instance;
    if (!instance) instance = new ShownDocuments; // owned by the application object
    return *instance;
}

} // namespace

void keepShownUntilClosed(std::unique_ptr<Office> office, Document document)
{
    watch().add(std::move(office), std::move(document));
}

void closeShownDocuments() { watch().closeAll(); }

} // namespace corbel::office
