// The tool's files: temporary files that vanish with their last
// descriptor, and whole reads and writes of a descriptor.

#pragma once

#include <cstddef>
#include <string>

namespace compare {

// The folder for temporary files: TMPDIR, or /tmp.
std::string temporaryFolder();

// A temporary file that no one else can open and that disappears with its
// last descriptor, so an interrupted run leaves nothing behind. -1 with
// errno set when it cannot be made.
int anonymousFile();

// Writes all of data, through interrupted and partial writes; false when
// the descriptor takes no more.
bool writeAll(int fd, const char* data, size_t size);

// Reads a file's whole contents into text, from its start, whatever its
// descriptor's offset; false when reading fails.
bool readWhole(int fd, std::string& text);

// The path of a file beside this tool's executable: the tool's own path
// with suffix added, or, for a suffix that starts with '/', that file in
// the tool's folder. Empty unless access() grants mode (R_OK, X_OK).
std::string besideTool(const std::string& suffix, int mode);

// Reads fd to its end into text, through interrupted reads, but no more
// than limit bytes and one byte more. A terminal's first end of file ends
// it. False with errno set when reading fails.
bool readStream(int fd, std::string& text, size_t limit);

}  // namespace compare
