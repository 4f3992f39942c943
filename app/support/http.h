// Blocking HTTP requests that need no browser. Certificates are verified. Redirects are followed, but a request that
// began on HTTPS stays on it. A request throws `Cancelled` as soon as its job is, even during a name look-up.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/text.h"
#include "base/timing.h"

namespace quillbay::http {

inline constexpr int STATUS_OK = 200;

/// The exchange itself failed. A status such as 404 is no failure.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Request {
    std::string url;
    Seconds timeout;                ///< For connecting and for each wait for data, not for the whole exchange.
    OptionalText json_body;         ///< Makes it a POST.
    std::filesystem::path ca_file;  ///< Certificates to trust in place of the system's.
};

struct Response {
    int status = 0;
    std::string body;
};

/// Gets each piece of the final answer's body, never an empty one. It may end the request with a std::exception, which
/// is passed on.
using BodySink = std::function<void(int status, std::string_view piece)>;

/// Hands the body to `sink` as it arrives, and returns the status.
int stream(const Request& request, const BodySink& sink);

/// For short answers: a body of more than a megabyte is an Error.
Response fetch(const Request& request);

}  // namespace quillbay::http
