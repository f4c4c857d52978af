// The messages of a method's child (messages.h).

#include "machinery/messages.h"

#include <cstdlib>

#include <unistd.h>

#include "machinery/files.h"

namespace compare {

namespace {

// A field is its length in decimal, a colon and its bytes, so the bytes may themselves hold
// colons: a:b is written 3:a:b, an empty field 0:.
void putField(std::string& message, const std::string& field) {
    message += std::to_string(field.size()) + ":" + field;
}

bool takeField(const std::string& message, size_t& at, std::string& field) {
    size_t colon = message.find(':', at);
    if (colon == std::string::npos || colon == at) {
        return false;
    }
    // Checked digit by digit because strtoul would also accept leading blanks and a sign.
    for (size_t k = at; k < colon; k++) {
        if (message[k] < '0' || message[k] > '9') {
            return false;
        }
    }
    size_t length = std::strtoul(message.c_str() + at, nullptr, 10);
    // The first test keeps the sum in the second from overflowing on a huge length.
    if (length > message.size() || colon + 1 + length > message.size()) {
        return false;
    }
    field = message.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

}  // namespace

void appendMessage(std::string& out, const std::string& kind,
                   const std::vector<std::string>& fields) {
    std::string body;
    putField(body, kind);
    for (const std::string& field : fields) {
        putField(body, field);
    }
    // The body is wrapped as a field too, so one length covers the whole message: kind call with
    // field 7 goes out as 9:4:call1:7.
    putField(out, body);
}

void sendMessage(int fd, const std::string& kind, const std::vector<std::string>& fields) {
    std::string message;
    appendMessage(message, kind, fields);
    if (!writeAll(fd, message.data(), message.size())) {
        _exit(121);
    }
}

// On false the buffer is untouched, so more bytes can be appended and the take repeated.
bool takeMessage(std::string& buffer, std::vector<std::string>& fields) {
    size_t at = 0;
    std::string body;
    if (!takeField(buffer, at, body)) {
        return false;
    }
    buffer.erase(0, at);
    fields.clear();
    size_t in = 0;
    std::string field;
    while (in < body.size() && takeField(body, in, field)) {
        fields.push_back(field);
    }
    return true;
}

}  // namespace compare
