/*
 * Splits the address's query at each '&' and turns the parts into options, starting from the
 * defaults; a part that does not fit adds a warning and leaves its option as it was. Parts are
 * taken from left to right, so when a valid option is repeated the last one wins. Names and values
 * are compared as written, with case and percent signs left alone.
 */
#include "app/web/PageOptions.h"

#include <charconv>

namespace web {

namespace {

// Shown in warnings as it was written, but cut short: an address can be any length.
std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 40;
    std::string out;
    for (char c : text.substr(0, kLongest)) {
        auto u = static_cast<unsigned char>(c);
        // Control characters, line breaks among them, become '?', which keeps each warning on one
        // line.
        out += u < 0x20 || u == 0x7f ? '?' : c;
    }
    return "\"" + out + (text.size() > kLongest ? "...\"" : "\"");
}

}  // namespace

PageOptions ParsePageOptions(std::string_view query) {
    PageOptions o;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        std::size_t end = query.find('&');
        std::string_view part = query.substr(0, end);
        // The test for npos ends the loop: npos + 1 wraps to 0, and the last part would be read
        // again forever.
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (part.empty()) continue;
        std::size_t eq = part.find('=');
        std::string_view name = part.substr(0, eq);
        // An '=' with nothing after it counts as no value: "autoplay=" still turns autoplay on,
        // while "msaa=" gets a warning.
        bool hasValue = eq != std::string_view::npos && eq + 1 < part.size();
        if (name == "autoplay") {
            if (hasValue)
                o.warnings.push_back("Page option autoplay takes no value, not " +
                                     Quoted(part.substr(eq + 1)) + ": ignored");
            else
                o.autoplay = true;
        } else if (name == "physics") {
            std::string_view value = hasValue ? part.substr(eq + 1) : std::string_view();
            if (value == "real" || value == "kinematic")
                o.physics = value;
            else
                o.warnings.push_back("Page option physics takes real or kinematic, not " +
                                     Quoted(value) + ": ignored");
        } else if (name == "bench") {
            std::string_view value = hasValue ? part.substr(eq + 1) : std::string_view();
            if (value == "trees")
                o.bench = value;
            else
                o.warnings.push_back("Page option bench takes trees, not " + Quoted(value) +
                                     ": ignored");
        } else if (name == "msaa") {
            std::string_view value = hasValue ? part.substr(eq + 1) : std::string_view();
            if (value == "0" || value == "1")
                o.multisampling = value == "1";
            else
                o.warnings.push_back("Page option msaa takes 0 or 1, not " + Quoted(value) +
                                     ": ignored");
        } else if (name == "k") {
            std::string_view value = hasValue ? part.substr(eq + 1) : std::string_view();
            int k = -1;
            auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), k);
            // Parsing stops at the first character that is no digit, so the end is checked as
            // well: "12x" reads as 12 but is refused. An empty value is an error, and 1001 is over
            // the limit.
            if (error == std::errc() && end == value.data() + value.size() && k >= 0 &&
                k <= kMostBenchCopies)
                o.benchCopies = k;
            else
                o.warnings.push_back("Page option k takes 0 to " +
                                     std::to_string(kMostBenchCopies) + ", not " + Quoted(value) +
                                     ": ignored");
        } else {
            o.warnings.push_back("Unknown page option " + Quoted(name) + ": ignored");
        }
    }
    return o;
}

bool UsesRealPhysics(const PageOptions& o) {
    // A model named in the address wins over autoplay's default.
    if (!o.physics.empty()) return o.physics == "real";
    return !o.autoplay;
}

}  // namespace web
