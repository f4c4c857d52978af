// What a method printed (method.h).

#include "machinery/method.h"

#include <cstdio>

#include <unistd.h>

#include "machinery/files.h"

namespace compare {

namespace {

bool wordsAreShown = true;

}  // namespace

bool wordsShown() {
    return wordsAreShown;
}

void showWords(bool shown) {
    wordsAreShown = shown;
}

std::string printed() {
    // The text is read back through the descriptor, so anything still in stdio's buffer would be
    // missing without this flush.
    fflush(stdout);
    std::string text;
    readWhole(STDOUT_FILENO, text);
    return text;
}

std::vector<size_t> methodsNamed(const std::vector<Method>& methods, const std::string& name) {
    std::vector<size_t> named;
    for (size_t k = 0; k < methods.size(); k++) {
        bool byFile = methods[k].learner != nullptr && name == fileName(methods[k].name);
        if (name.empty() || name == methods[k].name || name == std::to_string(k + 1) || byFile) {
            named.push_back(k);
        }
    }
    return named;
}

std::string fileName(const std::string& path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    // The search resumes one character after a match's start, so overlapping matches count: "aa"
    // occurs twice in "aaa".
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        count++;
    }
    return count;
}

}  // namespace compare
