#pragma once

#include <string>
#include <utility>
#include <vector>

#include "playwright/common.h"

namespace quillbay::playwright {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct Response {
    int status = 0;
    std::string body;  ///< Raw bytes. Read only when the status is `ok`.

    bool ok() const { return status >= 200 && status <= 299; }
};

/// Plain HTTP requests made by the driver. Several threads may use one context at a time.
class RequestContext {
public:
    explicit RequestContext(Channel context) : context_(std::move(context)) {}

    /// Follows redirects; an HTTP error status is no failure. The driver keeps nothing of the response afterwards.
    Response get(std::string_view url, Milliseconds timeout, const HttpHeaders& headers = {}) const;

private:
    Channel context_;
};

/// The headers in the form that the driver takes.
Json header_list(const HttpHeaders& headers);

}  // namespace quillbay::playwright
