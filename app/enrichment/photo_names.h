#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/text.h"

namespace quillbay {

/// The file name of a record's photo, such as "7_Joe's_Pizza.jpg". Whatever the record's name holds, the result is
/// one plain file name that Windows accepts. It ends in ".jpg" for every image format.
std::string photo_file_name(std::optional<std::int64_t> id, const OptionalText& name);

}  // namespace quillbay
