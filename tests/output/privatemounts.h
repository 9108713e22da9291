#pragma once
// Small disks of the tests' own: a tmpfs mounted over a folder, full or read-only, in a mount
// namespace of this test program alone. The offices it starts see the mounts, nothing else on the
// machine does, and they vanish with the program however it ends.
//
// The program enters the namespace before main (see privatemounts.cpp): as root a mount namespace,
// otherwise a user namespace with one too, as `unshare -rm` makes. When neither can be had, every
// test that needs a mount is skipped, but under CI=true it fails instead.

#include <QString>

#include <cstdint>

namespace corbel::test {

// Empty when mounts can be made; otherwise why not.
QString whyNoMounts();

// Skips the test, or fails it under CI=true, when no mount can be made. Use at the test's top.
#define CORBEL_NEEDS_MOUNTS()                                                                                          \
    do {                                                                                                               \
        if (const QString why = corbel::test::whyNoMounts(); !why.isEmpty()) {                                         \
            if (qEnvironmentVariable("CI") == QLatin1String("true")) FAIL() << why.toStdString();                      \
            GTEST_SKIP() << why.toStdString();                                                                         \
        }                                                                                                              \
    } while (false)

// A tmpfs of `bytes` over `folder` (made when missing), unmounted when this goes.
class Tmpfs {
public:
    Tmpfs(const QString& folder, std::int64_t bytes);
    ~Tmpfs();
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;

    QString folder() const { return folder_; }
    // Fills it to the last byte with a file of that name, so that any further write fails.
    void fill(const QString& fileName = QStringLiteral("filler"));
    // From now on nobody, root included, can write there; what it holds stays readable.
    void makeReadOnly();

private:
    QString folder_;
};

} // namespace corbel::test
