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

#include <string>

namespace compare {

// Whether path can be written, checked before a long run so that a bad
// path is refused at once: "" when it can, otherwise the reason (a folder,
// a missing folder, a device that takes no bytes, /dev/full). Nothing is
// written to path, and nothing is left beside it.
std::string cannotWrite(const std::string& path);

// Writes text to path through a temporary file beside it: "" when done,
// otherwise the reason, with the old file whole and no temporary file left.
std::string replaceFile(const std::string& path, const std::string& text);

}  // namespace compare
