// Files the tools write, whole or not at all (write_file.h).

#include "machinery/write_file.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "machinery/files.h"

namespace compare {

namespace {

// The file a path names in the end: a symbolic link's target, otherwise
// the path itself.
std::string finalPath(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat link = {};
    // A rename onto a symbolic link would replace the link itself, so the target is used instead.
    // When the target cannot be resolved, the path is kept as it is.
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
        realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

// True when the path exists but is not a regular file, such as a device or a pipe, which has to be
// written through and not replaced. mode gets the old file's permission bits or, when stat fails,
// those a new file would get.
bool inPlace(const std::string& path, mode_t& mode) {
    struct stat old = {};
    if (stat(path.c_str(), &old) != 0) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // mode 0644.
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
        return false;
    }
    mode = old.st_mode & 07777;
    return !S_ISREG(old.st_mode);
}

// A new temporary file beside path ("dir/.name.XXXXXX"), its name in name;
// -1 with errno set when the folder takes no new file.
int besideFile(const std::string& path, std::vector<char>& name) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "." + base + ".XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkstemp writes the chosen name over the X's, so the buffer must be writable and end in a
    // null. Staying in the target's folder lets the later rename work within one file system.
    return mkstemp(name.data());
}

}  // namespace

std::string cannotWrite(const std::string& path) {
    std::string target = finalPath(path);
    mode_t mode = 0;
    if (inPlace(target, mode)) {
        struct stat old = {};
        bool folder = stat(target.c_str(), &old) == 0 && S_ISDIR(old.st_mode);
        if (folder) {
            return strerror(EISDIR);
        }
        if (access(target.c_str(), W_OK) != 0) {
            return strerror(errno);
        }
        // A device is asked with a write of no bytes, which writes nothing
        // but fails where every write would (/dev/full). A pipe is not
        // opened: that would wait for its reader.
        if (S_ISCHR(old.st_mode) || S_ISBLK(old.st_mode)) {
            int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            bool writes = fd >= 0 && write(fd, "", 0) == 0;
            int error = errno;
            if (fd >= 0) {
                close(fd);
            }
            return writes ? "" : strerror(error);
        }
        return "";
    }
    std::vector<char> name;
    int fd = besideFile(target, name);
    if (fd < 0) {
        return strerror(errno);
    }
    close(fd);
    unlink(name.data());
    return "";
}

std::string replaceFile(const std::string& path, const std::string& text) {
    std::string target = finalPath(path);
    mode_t mode = 0;
    if (inPlace(target, mode)) {
        int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        bool written = fd >= 0 && writeAll(fd, text.data(), text.size());
        // errno is saved before close can change it; a failing close is reported only when the
        // write itself succeeded.
        int error = errno;
        if (fd >= 0 && close(fd) != 0 && written) {
            written = false;
            error = errno;
        }
        return written ? "" : strerror(error);
    }
    sigset_t ending;
    sigset_t before;
    sigemptyset(&ending);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        sigaddset(&ending, signal);
    }
    // These signals wait until the temporary file is renamed or removed, so that ending the
    // program by one of them leaves no stray file behind.
    sigprocmask(SIG_BLOCK, &ending, &before);
    std::vector<char> name;
    int fd = besideFile(target, name);
    int error = errno;
    bool done = fd >= 0;
    if (done) {
        // mkstemp creates the file readable by its owner only, so the mode is set explicitly.
        // fsync comes before the rename so that the name does not move to data not yet on the
        // disk.
        done = fchmod(fd, mode) == 0 && writeAll(fd, text.data(), text.size()) && fsync(fd) == 0;
        error = errno;
        if (close(fd) != 0 && done) {
            done = false;
            error = errno;
        }
        // The rename swaps the file in one step: a reader finds the old text or the new, and a
        // failure up to here leaves the target as it was.
        if (done && rename(name.data(), target.c_str()) != 0) {
            done = false;
            error = errno;
        }
        if (!done) {
            unlink(name.data());
        }
    }
    // Restores the caller's own mask; a signal held back meanwhile is delivered now, after the
    // cleanup.
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return done ? "" : strerror(error);
}

}  // namespace compare
