// Files the tools write (the page of --html, the instance of --save): each
// is written to a temporary file beside its place and renamed over it when
// complete, so that a run that is interrupted (SIGINT, SIGTERM, SIGKILL) or
// fails leaves the file that was there whole, never empty or cut short.
//
// Method: the temporary file is made in the destination's own folder
// (mkstemp, named after the destination with a dot in front), so that the
// rename stays within one file system and replaces the old file in one
// step; it gets the old file's mode, or for a new file the mode fopen would
// give (0666 less the umask). The signals that end the tool are held while
// the temporary file exists, so that none leaves it behind. A destination
// that exists and is no regular file (/dev/null, a pipe) is written in
// place: renaming over it would replace the device. A symbolic link is
// followed: the file it names is replaced, the link stays.
//
// Cost: the file's bytes written once, one rename.

#pragma once

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace compare {

namespace writing {

// The file a path names in the end: a symbolic link's target, otherwise
// the path itself.
inline std::string finalPath(const std::string& path) {
    char resolved[PATH_MAX];
    struct stat link = {};
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode) &&
        realpath(path.c_str(), resolved) != nullptr) {
        return resolved;
    }
    return path;
}

inline bool inPlace(const std::string& path, mode_t& mode) {
    struct stat old = {};
    if (stat(path.c_str(), &old) != 0) {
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
inline int besideFile(const std::string& path, std::vector<char>& name) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = folder + "." + base + ".XXXXXX";
    name.assign(pattern.begin(), pattern.end());
    name.push_back('\0');
    return mkstemp(name.data());
}

inline bool writeAllOf(int fd, const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        ssize_t wrote = write(fd, text.data() + at, text.size() - at);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            return false;
        }
        at += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace writing

// Whether path can be written, checked before a long run so that a bad
// path is refused at once: "" when it can, otherwise the reason. Nothing is
// left at path or beside it.
inline std::string cannotWrite(const std::string& path) {
    std::string target = writing::finalPath(path);
    mode_t mode = 0;
    if (writing::inPlace(target, mode)) {
        struct stat old = {};
        bool folder = stat(target.c_str(), &old) == 0 && S_ISDIR(old.st_mode);
        return folder ? strerror(EISDIR) : access(target.c_str(), W_OK) != 0 ? strerror(errno) : "";
    }
    std::vector<char> name;
    int fd = writing::besideFile(target, name);
    if (fd < 0) {
        return strerror(errno);
    }
    close(fd);
    unlink(name.data());
    return "";
}

// Writes text to path through a temporary file beside it: "" when done,
// otherwise the reason, with the old file whole and no temporary file left.
inline std::string replaceFile(const std::string& path, const std::string& text) {
    std::string target = writing::finalPath(path);
    mode_t mode = 0;
    if (writing::inPlace(target, mode)) {
        int fd = open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        bool written = fd >= 0 && writing::writeAllOf(fd, text);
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
    sigprocmask(SIG_BLOCK, &ending, &before);
    std::vector<char> name;
    int fd = writing::besideFile(target, name);
    int error = errno;
    bool done = fd >= 0;
    if (done) {
        done = fchmod(fd, mode) == 0 && writing::writeAllOf(fd, text) && fsync(fd) == 0;
        error = errno;
        if (close(fd) != 0 && done) {
            done = false;
            error = errno;
        }
        if (done && rename(name.data(), target.c_str()) != 0) {
            done = false;
            error = errno;
        }
        if (!done) {
            unlink(name.data());
        }
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return done ? "" : strerror(error);
}

}  // namespace compare
