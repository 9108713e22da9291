#include "outputfile.h"

#include "stopsignals.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corbel::schedule {

namespace {

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

unsigned newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
}

void syncFolder(const std::string& folder)
{
    // Makes the rename itself last through a crash; a folder that cannot be synced costs nothing.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a symbolic link names, through every link of a chain, whether that file exists or not
// (a dangling link names the file to make). Empty after too many links.
std::string linkedFile(std::string path)
{
    for (int links = 0; links < 40; ++links) {
        struct stat seen {};
        if (::lstat(path.c_str(), &seen) != 0 || !S_ISLNK(seen.st_mode)) return path;
        char to[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), to, sizeof to - 1);
        if (n < 0) return path;
        const std::string named(to, static_cast<std::size_t>(n));
        path = named.front() == '/' ? named : folderOf(path) + "/" + named;
    }
    return {};
}

std::string notRegular(mode_t mode)
{
    const char* kind = S_ISFIFO(mode)                   ? "a named pipe"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : nullptr;
    return kind ? std::string("it is ") + kind + ", not a regular file" : "it is not a regular file";
}

} // namespace

OutputFile::OutputFile(const std::string& target, bool unnamedIfPossible) : target_(target)
{
    make(unnamedIfPossible, false);
}

OutputFile::OutputFile(const std::string& target, RegularOnly) : target_(target) { make(true, true); }

void OutputFile::make(bool unnamedIfPossible, bool regularOnly)
{
    const auto fail = [&](const std::string& why) { throw std::runtime_error("cannot write " + target_ + ": " + why); };
    // A symbolic link stays one: the file it names is the one replaced, or made when it names
    // none yet.
    std::string real = target_;
    struct stat seen {};
    if (::lstat(target_.c_str(), &seen) == 0 && S_ISLNK(seen.st_mode)) {
        char resolved[PATH_MAX];
        if (::realpath(target_.c_str(), resolved))
            real = resolved;
        else if (errno == ENOENT)
            real = linkedFile(target_);
        else
            fail(std::strerror(errno));
        if (real.empty()) fail(std::strerror(ELOOP));
    }
    real_ = real;
    folder_ = folderOf(real);
    if (::stat(real.c_str(), &seen) == 0) {
        if (S_ISDIR(seen.st_mode)) fail("it is a folder");
        if (!S_ISREG(seen.st_mode)) {
            if (regularOnly) fail(notRegular(seen.st_mode));
            fd_ = ::open(real.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd_ < 0) fail(std::strerror(errno));
            direct_ = true;
            return;
        }
        existed_ = true;
        mode_ = seen.st_mode & 07777;
    } else {
        mode_ = newFileMode();
    }

    if (unnamedIfPossible) {
        fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ >= 0) return;
        // Only a file system without unnamed files is a reason to try a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) fail(std::strerror(errno));
    }
    std::string pattern = folder_ + "/." + baseOf(real) + ".corbel-XXXXXX";
    const BlockedStopSignals blocked;
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) fail(std::strerror(errno));
    temporary_ = pattern;
    setTemporaryToRemove(temporary_.c_str());
}

OutputFile::~OutputFile()
{
    if (!done_) discard();
}

void OutputFile::linkUnnamed()
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const auto link = [&](const std::string& to) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        // Without /proc, an unnamed file can be linked by its descriptor, which needs privilege.
        if (errno == ENOENT && ::linkat(fd_, "", AT_FDCWD, to.c_str(), AT_EMPTY_PATH) == 0) return true;
        return false;
    };
    if (!existed_ && link(real_)) return;
    if (errno != EEXIST && !existed_) throw std::runtime_error("cannot write " + target_ + ": " + std::strerror(errno));

    // A file is there: the new one gets a name beside it and then takes its place. A SIGKILL just
    // between the two leaves that name; every other end removes it.
    for (int attempt = 0;; ++attempt) {
        const std::string name =
            folder_ + "/." + baseOf(real_) + ".corbel-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        {
            const BlockedStopSignals blocked;
            if (!link(name)) {
                if (errno == EEXIST && attempt < 100) continue;
                throw std::runtime_error("cannot write " + target_ + ": " + std::strerror(errno));
            }
            temporary_ = name;
            setTemporaryToRemove(temporary_.c_str());
        }
        return;
    }
}

void OutputFile::commit()
{
    const auto fail = [&](int error) {
        const std::string why = std::strerror(error);
        discard();
        throw std::runtime_error("cannot write " + target_ + ": " + why);
    };
    if (direct_) {
        done_ = true;
        if (::close(fd_) != 0) throw std::runtime_error("cannot write " + target_ + ": " + std::strerror(errno));
        fd_ = -1;
        return;
    }
    if (::fsync(fd_) != 0) fail(errno);
    if (::fchmod(fd_, mode_) != 0) fail(errno);
    if (temporary_.empty()) {
        try {
            linkUnnamed();
        } catch (const std::runtime_error&) {
            discard();
            throw;
        }
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) fail(errno);
    if (!temporary_.empty() && ::rename(temporary_.c_str(), real_.c_str()) != 0) fail(errno);
    {
        const BlockedStopSignals blocked;
        setTemporaryToRemove(nullptr);
        temporary_.clear();
    }
    done_ = true;
    syncFolder(folder_);
}

void OutputFile::discard()
{
    done_ = true;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) {
        const BlockedStopSignals blocked;
        ::unlink(temporary_.c_str());
        setTemporaryToRemove(nullptr);
        temporary_.clear();
    }
}

} // namespace corbel::schedule
