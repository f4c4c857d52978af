// Reading the instance's text (instance_text.h).

#include "machinery/instance_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "machinery/failure.h"
#include "machinery/files.h"
#include "machinery/reader.h"

namespace compare {

namespace {

// Opens the file to read, or standard input.
int openInstance(const Problem& problem, const InstanceChoice& choice, bool prompt,
                 std::string& source) {
    if (choice.source == InstanceChoice::File) {
        source = choice.path;
        int fd = open(choice.path.c_str(), O_RDONLY);
        if (fd < 0) {
            refuse(source, std::string("cannot open the file: ") + strerror(errno));
        }
        return fd;
    }
    source = "standard input";
    // The notice goes to standard error, so it does not mix with what is printed on standard
    // output, and piped input gets none.
    if (isatty(STDIN_FILENO) && prompt) {
        fprintf(stderr,
                "compare %s: reading the instance from standard input (end it with Ctrl-D; "
                "--help shows the format)\n",
                problem.name);
    }
    return STDIN_FILENO;
}

}  // namespace

InstanceText readInstanceText(const Problem& problem, const InstanceChoice& choice, bool prompt) {
    InstanceText instance;
    // The example is text held by the problem, so it returns before anything is opened and passes
    // none of the checks below.
    if (choice.source == InstanceChoice::Example) {
        instance.text = problem.example;
        instance.source = "example";
        return instance;
    }
    int fd = openInstance(problem, choice, prompt, instance.source);
    bool read = readStream(fd, instance.text, MAX_INSTANCE_BYTES);
    // Kept before close(), which may set errno itself and so change the reason given in the
    // refusal.
    int error = errno;
    // Standard input was not opened here, so it is left open.
    if (fd != STDIN_FILENO) {
        close(fd);
    }
    if (!read) {
        refuse(instance.source, std::string("cannot read the file: ") + strerror(error));
    }
    // A text of exactly MAX_INSTANCE_BYTES is still accepted.
    if (instance.text.size() > MAX_INSTANCE_BYTES) {
        refuse(instance.source, "the instance is larger than 16 MiB");
    }
    Reader reader;
    reader.text = instance.text;
    restart(reader);
    // For a raw-text problem each byte counts, so a lone newline is an instance and only zero
    // bytes are empty; for the others the reader, set to its start, tells whether anything is
    // there to read.
    if (problem.rawText ? instance.text.empty() : atEnd(reader)) {
        refuse(instance.source, "the instance is empty (--help shows the format)");
    }
    return instance;
}

}  // namespace compare
