/*
 * Packs a body into gzip in a single pass and reads an Accept-Encoding header to tell whether the
 * client takes the result. The header is cut at commas into codings, and each coding's parameters
 * at semicolons, as views into the caller's text without copies.
 */
#include "server/Gzip.h"

#include <strings.h>
#include <zlib.h>

#include <cctype>

namespace cloud {

std::string Gzip(std::string_view data) {
    // The zeroed struct makes zlib use its own allocator; deflateInit2 reads those fields.
    z_stream z{};
    // 15 window bits, plus 16 for the gzip header and trailer.
    if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // The bound is the worst case for this stream's settings, so one deflate call with Z_FINISH
    // has room to end. It needs the initialised stream.
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Even empty input packs to a header and trailer, so an empty result can only mean failure.
    return rc == Z_STREAM_END ? out : std::string();
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

// Whether a coding's parameters ("q=0.5") refuse it: q of 0, 0.0, 0.00 or 0.000.
bool Refused(std::string_view params) {
    while (!params.empty()) {
        const size_t semi = params.find(';');
        std::string_view p = Trim(params.substr(0, semi));
        params = semi == std::string_view::npos ? std::string_view() : params.substr(semi + 1);
        // The first q parameter decides: "level=1; q=0" skips the level and refuses, while "q=0.5"
        // stops at the 5 and does not.
        if (p.size() < 2 || std::tolower(static_cast<unsigned char>(p[0])) != 'q' || p[1] != '=')
            continue;
        std::string_view q = Trim(p.substr(2));
        return !q.empty() && q.find_first_not_of("0.") == std::string_view::npos;
    }
    return false;
}

}  // namespace

bool AcceptsGzip(std::string_view header) {
    bool star = false, gzip = false, gzipRefused = false;
    while (!header.empty()) {
        const size_t comma = header.find(',');
        std::string_view item = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view() : header.substr(comma + 1);
        const size_t semi = item.find(';');
        std::string_view coding = Trim(item.substr(0, semi));
        const bool refused = semi != std::string_view::npos && Refused(item.substr(semi + 1));
        // The length is checked first because the view does not end in a null character.
        if (coding.size() == 4 && ::strncasecmp(coding.data(), "gzip", 4) == 0) {
            gzip = true;
            gzipRefused = refused;
        } else if (coding == "*" && !refused) {
            star = true;
        }
    }
    // A named gzip outranks the star whatever their order: "gzip;q=0, *" gives false, "br, *"
    // gives true.
    return gzip ? !gzipRefused : star;
}

}  // namespace cloud
