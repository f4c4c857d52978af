// Where the learners' compiled files are kept (learner_cache.h).

#include "machinery/learner_cache.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"

namespace compare {

namespace {

// Chooses the folder for compiled files and lets several processes fill it at once without locks.
// The folder is looked up once per process: the one beside the tool if it can be written, else a
// fresh temporary folder deleted at exit. A writer takes a hidden name beside the target, fills it
// and renames it into place. That name carries the writer's process id, which the stale sweep
// reads back to tell leftovers from files still being written.
const char* const TEMPORARY_MARK = ".tmp-";

std::string& temporaryCache() {
    static std::string folder;
    return folder;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

// FTW_DEPTH visits a folder's contents before the folder, so each removal finds it empty; FTW_PHYS
// keeps the walk from following symbolic links out of the cache.
void removeTemporaryCache() {
    if (!temporaryCache().empty()) {
        nftw(temporaryCache().c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
}

bool writableFolder(const std::string& path) {
    return makeFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::string findCache() {
    std::string tool = besideTool("/", F_OK);
    if (!tool.empty()) {
        std::string folder = tool + "learners";
        if (writableFolder(folder)) {
            return folder;
        }
    }
    std::string pattern = temporaryFolder() + "/compare-learners.XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        toolFailure("cannot make a folder for the compiled files in " + temporaryFolder() + ": " +
                    strerror(errno));
    }
    temporaryCache() = name.data();
    // Registered after the static string is constructed, so at exit the handler runs before that
    // string is destroyed.
    atexit(removeTemporaryCache);
    return temporaryCache();
}

unsigned long long fnv(const std::string& text, unsigned long long hash) {
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

}  // namespace

const std::string& cacheFolder() {
    static const std::string folder = findCache();
    return folder;
}

// Two 64-bit passes over the same text from different starting values, each padded to 16 digits,
// so the length is fixed at 32.
std::string hashOf(const std::string& text) {
    char digits[40];
    snprintf(digits, sizeof digits, "%016llx%016llx", fnv(text, 14695981039346656037ULL),
             fnv(text, 0x84222325cbf29ce4ULL));
    return digits;
}

bool makeFolder(const std::string& path) {
    struct stat status = {};
    if (stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode);
    }
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !makeFolder(path.substr(0, slash))) {
        return false;
    }
    // EEXIST covers another process making the folder between the stat and this call.
    return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

// The first call in process 70 for "/c/ab.o" gives "/c/.ab.o.tmp-70-0"; the count keeps later
// names distinct, and the shared folder keeps the rename within one file system.
std::string temporaryBeside(const std::string& path) {
    static unsigned count = 0;
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "." + base + TEMPORARY_MARK + std::to_string(getpid()) + "-" +
           std::to_string(count++);
}

bool publish(const std::string& temporary, const std::string& path) {
    // A hard link puts the file in place only where none is. An entry is
    // named by what it is made from, so one that another run published
    // first is the same, and it stays: a program started from it must not
    // have its file replaced under it (its sanitizers, reading the
    // program's mappings as they start, would find it "(deleted)"). Where
    // the folder takes no hard links, a rename.
    if (link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST) {
        unlink(temporary.c_str());
        return true;
    }
    if (rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    unlink(temporary.c_str());
    return false;
}

void removeStale(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> stale;
    while (dirent* entry = readdir(listing)) {
        const char* mark = strstr(entry->d_name, TEMPORARY_MARK);
        if (entry->d_name[0] != '.' || mark == nullptr) {
            continue;
        }
        long pid = strtol(mark + strlen(TEMPORARY_MARK), nullptr, 10);
        // Signal 0 only probes. ESRCH alone proves the process gone; a refusal such as EPERM means
        // it lives, and its file stays.
        if (pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            stale.push_back(folder + "/" + entry->d_name);
        }
    }
    closedir(listing);
    for (const std::string& path : stale) {
        unlink(path.c_str());
    }
}

bool exists(const std::string& path) {
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace compare
