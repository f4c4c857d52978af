// The page of ./compare --html around a document read from a file: the
// browser tests draw hand-made documents (every kind of picture) through
// the same page writer as the tools.
//
//   page_from_document DOCUMENT.json PAGE.html
//
// Method: the document's bytes are passed through unchanged. Cost: linear
// in the document's size.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "machinery/failure.h"
#include "machinery/page.h"

int main(int argc, char** argv) {
    compare::toolName() = "page_from_document";
    if (argc != 3) {
        fprintf(stderr, "usage: page_from_document DOCUMENT.json PAGE.html\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        fprintf(stderr, "page_from_document: cannot read %s\n", argv[1]);
        return 2;
    }
    std::ostringstream document;
    document << in.rdbuf();
    compare::checkPagePath(argv[2]);
    compare::writePage(argv[2], document.str(), std::chrono::steady_clock::now());
    return 0;
}
