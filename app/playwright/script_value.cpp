/*
 * Converts JSON values to and from the tagged form in which script arguments and results travel. A
 * key such as "s" or "n" tells the type of a value, and arrays and objects also carry an id that
 * references can name. `script_params` encodes an argument, and `script_result` decodes an answer
 * with a fresh `Decoder`, so ids and limits never carry over between calls. The decoder relies on
 * the same tolerant readers that callers use.
 */
#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

Json encode(const Json& value, int& last_id) {
    if (value.is_string()) return {{"s", value}};
    if (value.is_number()) return {{"n", value}};
    if (value.is_boolean()) return {{"b", value}};
    if (value.is_null()) return {{"v", "null"}};

    auto entries = Json::array();
    for (const auto& item : value.items()) {
        auto entry = encode(item.value(), last_id);
        entries.push_back(value.is_array() ? std::move(entry) : Json{{"k", item.key()}, {"v", std::move(entry)}});
    }
    // The id is taken after the children are encoded, so in {"a": [1]} the inner array gets 1 and
    // the outer object 2.
    return {{value.is_array() ? "a" : "o", std::move(entries)}, {"id", ++last_id}};
}

class Decoder {
public:
    Json decode(const Json& wire, int depth = 0) {
        // A few references to references can stand for a value of any size.
        if (depth > MAX_DEPTH || ++values_ > MAX_VALUES) throw Error("A page script returned too large a value.");
        for (const char* plain : {"s", "n", "b"}) {
            if (wire.contains(plain)) return wire[plain];
        }
        if (member(wire, "v") == "-0") return 0;
        // An id is registered only once its children are decoded, so a reference to a container
        // that is still being read for the first time becomes null. Any other is decoded again
        // from the wire, which counts towards both limits.
        if (wire.contains("ref")) {
            const auto seen = finished_.find(wire["ref"].get<int>());
            return seen == finished_.end() ? Json() : decode(*seen->second, depth + 1);
        }
        // This covers {"v": "null"} as well as wire data that is no object at all.
        if (!wire.contains("id")) return nullptr;

        auto value = wire.contains("a") ? Json::array() : Json::object();
        for (const auto& element : as_list(member(wire, "a"))) value.push_back(decode(element, depth + 1));
        for (const auto& entry : as_list(member(wire, "o"))) {
            value[as_text(member(entry, "k"))] = decode(member(entry, "v"), depth + 1);
        }
        // The pointer leads into the caller's result, which must therefore outlive the decoder.
        finished_[wire["id"].get<int>()] = &wire;
        return value;
    }

private:
    static constexpr int MAX_DEPTH = 100;
    static constexpr int MAX_VALUES = 1'000'000;

    /// An array or object that is met a second time comes as a reference to its id.
    std::map<int, const Json*> finished_;
    int values_ = 0;
};

}  // namespace

// The reference leads into `value` or to a shared null, so `value` must stay alive and unchanged
// while it is used.
const Json& member(const Json& value, std::string_view key) {
    static const Json none;
    const auto found = value.find(std::string(key));
    return found == value.end() ? none : *found;
}

std::span<const Json> as_list(const Json& value) {
    if (!value.is_array()) return {};
    return value.get_ref<const Json::array_t&>();
}

std::string as_text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

Texts as_texts(const Json& value) {
    Texts texts;
    for (const auto& element : as_list(value)) {
        if (element.is_string()) texts.push_back(element);
    }
    return texts;
}

bool is_true(const Json& value) {
    return value.is_boolean() && value.get<bool>();
}

Json script_params(std::string_view script, const Json& argument) {
    int last_id = 0;
    return {{"expression", script}, {"arg", {{"value", encode(argument, last_id)}, {"handles", Json::array()}}}};
}

Json script_result(const Json& result) {
    return Decoder().decode(member(result, "value"));
}

}  // namespace quillbay::playwright
