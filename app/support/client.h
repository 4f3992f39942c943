// Where the maker's web service is.
#pragma once

#include <stdexcept>
#include <string>

namespace quillbay {

/// A request to the web service failed. The message is written for the user.
class ServiceRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The service's root, which never ends in "/": the variable QUILLBAY_API_BASE unless that is empty, else the
/// production service in a packaged build and port 8000 of this machine in any other.
std::string api_base();

}  // namespace quillbay
