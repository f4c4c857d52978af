// The comparison as a page (page.h).

#include "machinery/page.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "compare_page_files.h"
#include "machinery/failure.h"
#include "machinery/status.h"

namespace compare {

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
        at = next + found->first.size();
    }
    out.append(page, at, std::string::npos);
    return out;
}

FILE* openPage(const std::string& path) {
    FILE* file = fopen(path.c_str(), "we");
    if (file == nullptr) {
        fprintf(stderr, "%s: --html %s: cannot write the page: %s\n", toolName().c_str(),
                path.c_str(), strerror(errno));
        exit(BAD_INSTANCE);
    }
    return file;
}

void writePage(FILE* file, const std::string& path, const std::string& document) {
    std::string page = pageText(document);
    int error = fwrite(page.data(), 1, page.size(), file) == page.size() ? 0 : errno;
    if (fclose(file) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        toolFailure("cannot write the page " + path + ": " + strerror(error));
    }
}

}  // namespace compare
