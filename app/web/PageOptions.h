#pragma once
// What the page's address asks for (`?autoplay`). Read strictly: a name the page does not know,
// or a value where none is taken, is reported and ignored, so a mistyped address plays
// normally rather than doing something unasked.
#include <string>
#include <string_view>
#include <vector>

namespace web {

struct PageOptions {
    bool autoplay = false;
    std::vector<std::string> warnings;  // one line each, for the log
};

// `query` is the address's search part, with or without the leading '?'.
PageOptions ParsePageOptions(std::string_view query);

}  // namespace web
