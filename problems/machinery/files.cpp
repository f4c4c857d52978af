// The tool's files (files.h).

#include "machinery/files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace compare {

// Makes temporary files, moves whole contents through descriptors and finds files beside the
// executable. Failures come back as -1, false or an empty string, and the caller decides what to
// do with them.
std::string temporaryFolder() {
    const char* folder = getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

int anonymousFile() {
    // A file with no name at all where the system makes one (O_TMPFILE),
    // so that a tool killed at any moment leaves nothing in the folder;
    // elsewhere a named one, unlinked at once.
#ifdef O_TMPFILE
    int unnamed = open(temporaryFolder().c_str(), O_TMPFILE | O_RDWR, 0600);
    // A failure here is not final: a file system without O_TMPFILE support still gets the named
    // file below.
    if (unnamed >= 0) {
        return unnamed;
    }
#endif
    std::string path = temporaryFolder() + "/compare-XXXXXX";
    // mkstemp overwrites the six X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(path.begin(), path.end());
    name.push_back('\0');
    int fd = mkstemp(name.data());
    if (fd >= 0) {
        unlink(name.data());
    }
    return fd;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t count = write(fd, data, size);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        // A count of 0 makes no progress, so it ends the loop as a failure instead of repeating
        // forever.
        if (count <= 0) {
            return false;
        }
        data += count;
        size -= static_cast<size_t>(count);
    }
    return true;
}

bool readWhole(int fd, std::string& text) {
    text.clear();
    char buffer[65536];
    ssize_t got = 0;
    // The length read so far is the next offset, and pread leaves the descriptor's own offset
    // alone. The loop ends with 0 at the end of the file or -1 on an error.
    while ((got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0) {
        text.append(buffer, static_cast<size_t>(got));
    }
    return got == 0;
}

std::string besideTool(const std::string& suffix, int mode) {
    char self[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return "";
    }
    // readlink adds no terminating null, so the length bounds the path.
    std::string path(self, static_cast<size_t>(length));
    if (suffix[0] == '/') {
        // For a tool at /opt/x/compare, the suffix "/a.py" gives /opt/x/a.py.
        path.erase(path.rfind('/'));
        path += suffix;
    } else {
        path += suffix;
    }
    return access(path.c_str(), mode) == 0 ? path : "";
}

bool readStream(int fd, std::string& text, size_t limit) {
    char buffer[65536];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            return true;
        }
        text.append(buffer, static_cast<size_t>(got));
        // A text longer than limit tells the caller the input was too long; at exactly limit bytes
        // reading goes on, to learn whether more follows.
        if (text.size() > limit) {
            return true;
        }
    }
}

}  // namespace compare
