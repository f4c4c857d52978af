// The check that a problem's claims (stated_cost.h) quote what the
// programs' opening comments say: the comments are read from the programs'
// sources at build time (program_comments.h, written by
// opening_comments.cmake), and a problem's file checks its claims with
// quotedInComments in a static_assert, so that a comment that no longer
// says what a claim quotes stops the build and no stale claim is ever
// measured against.

#pragma once

#include <cstddef>
#include <string_view>

#include "machinery/stated_cost.h"
#include "program_comments.h"

namespace compare {

// True when program's opening comment holds quote.
constexpr bool inOpeningComment(std::string_view program, std::string_view quote) {
    for (const program_comments::Comment& comment : program_comments::COMMENTS) {
        if (comment.program == program) {
            return comment.text.find(quote) != std::string_view::npos;
        }
    }
    return false;
}

// True when every claim that names a program quotes its opening comment.
template <size_t N>
constexpr bool quotedInComments(const Claim (&claims)[N]) {
    for (const Claim& claim : claims) {
        if (*claim.program != '\0' && !inOpeningComment(claim.program, claim.quote)) {
            return false;
        }
    }
    return true;
}

}  // namespace compare
