#include "ownmounts.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace corbel::test {

namespace {

std::string failed(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeProcFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path);
    out << text;
    out.close();
    return static_cast<bool>(out);
}

} // namespace

std::string enterOwnMountNamespace()
{
    // A namespace belongs to the thread that enters it: with a second thread already running, it
    // could write files where the test's mounts are not.
    std::error_code ignored;
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", ignored),
                                       std::filesystem::directory_iterator());
    if (threads != 1) return "the test process has " + std::to_string(threads) + " threads already";

    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return failed("unshare(CLONE_NEWNS) as root");
    } else {
        // What `unshare --user --mount` does, but mapping the user to itself rather than to root:
        // the private print server started later must see the same user as before.
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return failed("unshare(CLONE_NEWUSER | CLONE_NEWNS), as a user who is not root");
        if (!writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return "the user namespace's id maps could not be written";
    }
    // Mounts made from now on stay in this namespace, and none made outside reaches it.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return {};
    if (errno != EINVAL) return failed("making / private");
    // The root is no mount point (a chroot, say): make each mount that can be seen private.
    std::ifstream mountinfo("/proc/self/mountinfo");
    std::string line;
    while (std::getline(mountinfo, line)) {
        // ID PARENT MAJOR:MINOR ROOT MOUNT-POINT ...; the point's spaces are escaped as \040.
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        if (!(fields >> id >> parent >> device >> root >> point)) continue;
        for (std::size_t at; (at = point.find("\\040")) != std::string::npos;) point.replace(at, 4, " ");
        if (::mount("none", point.c_str(), nullptr, MS_PRIVATE, nullptr) != 0 && errno != EINVAL)
            return failed("making " + point + " private");
    }
    return {};
}

std::string mountTmpfs(const std::string& at, std::size_t bytes)
{
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
    if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        return failed("mount -t tmpfs -o " + options + " on " + at);
    return {};
}

std::string remountReadOnly(const std::string& at)
{
    // A bind remount changes this mount's flags alone, which a user namespace may do.
    if (::mount(nullptr, at.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0)
        return failed("remounting " + at + " read-only");
    return {};
}

void unmount(const std::string& at) { ::umount2(at.c_str(), MNT_DETACH); }

} // namespace corbel::test
