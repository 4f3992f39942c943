#include "support/client.h"

#include "base/text.h"
#include "platform/paths.h"
#include "platform/system.h"

namespace quillbay {
namespace {

constexpr const char* PROD_API_BASE = QUILLBAY_PROD_API_BASE;
constexpr const char* DEV_API_BASE = "http://127.0.0.1:8000/api";

bool is_packaged() {
    return QUILLBAY_PACKAGED || to_lower(platform::to_utf8(platform::executable_path().stem())) == "quillbay";
}

}  // namespace

std::string api_base() {
    auto root = platform::environment_variable("QUILLBAY_API_BASE").value_or("");
    if (root.empty()) root = is_packaged() ? PROD_API_BASE : DEV_API_BASE;
    while (root.ends_with('/')) root.pop_back();
    return root;
}

}  // namespace quillbay
