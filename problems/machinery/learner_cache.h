// Where the learners' compiled files are kept: a folder of the build tree,
// beside the tools (compare-bin/learners), keyed by what they are compiled
// from, so that a file is compiled once however many runs use it; where
// the build tree cannot be written, a temporary folder that the run
// removes when it ends.
//
// Method: an entry's name is a hash of everything its files depend on (the
// compiler and its flags, the driver's sources, the problem's function, the
// learner's file and its path), so an entry found is up to date and is
// never changed, only made. Each of its files is made under a temporary
// name beside its place, with the maker's process id in it, and renamed
// when complete: two runs that compile the same file at once each make it
// whole, and the last rename wins, with the same bytes. A temporary name
// left behind by a run that was killed is removed by the next run that
// looks there.
//
// Cost: a hash is linear in its text.

#pragma once

#include <string>

namespace compare {

// The cache's folder; the tool's failure when none can be made.
const std::string& cacheFolder();

// A hash of text, as 32 hexadecimal digits.
std::string hashOf(const std::string& text);

// The folder at path, made if missing (with its parents up to the cache);
// false when it cannot be made.
bool makeFolder(const std::string& path);

// A temporary name beside path, for this process.
std::string temporaryBeside(const std::string& path);

// Puts temporary at path, unless a file is there already (the same entry,
// published first by another run, which stays); false (the temporary
// removed) when it fails.
bool publish(const std::string& temporary, const std::string& path);

// Removes the temporary names in folder left by processes that ended.
void removeStale(const std::string& folder);

// Whether path is a file that exists.
bool exists(const std::string& path);

}  // namespace compare
