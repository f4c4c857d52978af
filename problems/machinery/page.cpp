// The comparison as a page (page.h).

#include "machinery/page.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "compare_page_files.h"
#include "machinery/failure.h"
#include "machinery/status.h"
#include "machinery/write_file.h"

namespace compare {

// Builds the comparison's page by putting the style, libraries, script and document in place of
// the markers in a template, and writes it to a path. pageText copies the template in one pass,
// from each marker to the next. checkPagePath tests a path without building anything and ends the
// tool when it cannot be written; writePage builds the page, replaces the file and reports a large
// page's size and time.
std::string pageText(const std::string& document) {
    auto text = [](const unsigned char* bytes, unsigned long size) {
        return std::string(reinterpret_cast<const char*>(bytes), size);
    };
    const std::string page = text(page_files::pageTemplate, page_files::pageTemplateSize);
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"@STYLE@", text(page_files::pageStyle, page_files::pageStyleSize)},
        {"@LIBRARIES@", text(page_files::pageLibraries, page_files::pageLibrariesSize)},
        {"@SCRIPT@", text(page_files::pageScript, page_files::pageScriptSize)},
        {"@DOCUMENT@", document},
    };
    std::string out;
    size_t at = 0;
    for (;;) {
        size_t next = std::string::npos;
        const std::pair<std::string, std::string>* found = nullptr;
        // The earliest marker from at on wins, whatever its place in parts; a missing one gives
        // npos, which is never less than next.
        for (const auto& part : parts) {
            size_t where = page.find(part.first, at);
            if (where < next) {
                next = where;
                found = &part;
            }
        }
        if (found == nullptr) {
            break;
        }
        out.append(page, at, next - at);
        out += found->second;
        // The search goes on in the template just past the marker, so inserted text is not
        // searched: a document that holds @STYLE@ keeps it as it stands.
        at = next + found->first.size();
    }
    out.append(page, at, std::string::npos);
    return out;
}

void checkPagePath(const std::string& path) {
    std::string reason = cannotWrite(path);
    if (!reason.empty()) {
        fprintf(stderr, "%s: --html %s: cannot write the page: %s\n", toolName().c_str(),
                path.c_str(), reason.c_str());
        exit(BAD_INSTANCE);
    }
}

// A page at least this large opens slowly: the tool says its size and how
// long the run took.
constexpr size_t LARGE_PAGE_BYTES = 1 << 20;

void writePage(const std::string& path, const std::string& document,
               std::chrono::steady_clock::time_point started) {
    std::string page = pageText(document);
    std::string reason = replaceFile(path, page);
    if (!reason.empty()) {
        toolFailure("cannot write the page " + path + ": " + reason);
    }
    // The limit is 1048576 bytes but the message counts in millions, so a page just at the limit
    // shows as 1.0 MB.
    if (page.size() >= LARGE_PAGE_BYTES) {
        double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fprintf(stderr, "%s: wrote %s: a large page, %.1f MB, made in %.0f s\n", toolName().c_str(),
                path.c_str(), static_cast<double>(page.size()) / 1e6, seconds);
    }
}

}  // namespace compare
