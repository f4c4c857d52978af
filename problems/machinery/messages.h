// The messages a method's child sends its parent through a pipe: a kind
// ("outcome", "time", "crash", "error") and its fields, each field a
// length, a colon and its bytes, so that any bytes pass.

#pragma once

#include <string>
#include <vector>

namespace compare {

// Sends a message; a pipe that takes no more ends the child (status 121).
void sendMessage(int fd, const std::string& kind, const std::vector<std::string>& fields);

// Adds a message to out, as sendMessage would send it, for one write of
// many.
void appendMessage(std::string& out, const std::string& kind,
                   const std::vector<std::string>& fields);

// Takes the first complete message off the front of buffer: its kind and
// then its fields. False while the buffer holds no complete message.
bool takeMessage(std::string& buffer, std::vector<std::string>& fields);

}  // namespace compare
