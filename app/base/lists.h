#pragma once

#include <vector>

namespace quillbay {

/// The list cut to at most `count` elements.
template <class Element>
std::vector<Element> first_n(std::vector<Element> list, std::size_t count) {
    if (list.size() > count) list.erase(list.begin() + static_cast<std::ptrdiff_t>(count), list.end());
    return list;
}

}  // namespace quillbay
