#include "playwright/connection.h"

#include <fmt/format.h>

#include "base/cancellation.h"
#include "base/guard.h"
#include "playwright/framing.h"

namespace quillbay::playwright {
namespace {

/// The driver keeps a call's time-out itself. One that is this much later still has not answered is frozen.
constexpr auto REPLY_GRACE = 5s;

[[noreturn]] void throw_driver_gone() {
    throw TargetClosedError("The browser driver is no longer running.");
}

[[noreturn]] void throw_reported(const Json& error) {
    const auto name = error.value("name", "");
    auto message = error.value("message", "Unknown error");
    message = trim(message.substr(0, message.find("\nCall log:")));
    if (name == "TimeoutError") throw TimeoutError(message);
    if (name == "TargetClosedError" || is_one_of(message, {"Target crashed", "Page crashed"})) {
        throw TargetClosedError(message);
    }
    throw Error(message);
}

/// The driver crashes on a call without `metadata`, and reads the time-out only there.
Json make_request(std::int64_t id, const std::string& guid, std::string_view method, Json params,
                  Milliseconds timeout) {
    return {{"id", id},
            {"guid", guid},
            {"method", method},
            {"params", params.is_null() ? Json::object() : std::move(params)},
            {"metadata", {{"timeout", std::max(timeout, 1ms).count()}}}};
}

}  // namespace

Json Channel::call(std::string_view method, Json params, Milliseconds timeout) const {
    return connection->call(object->guid, method, std::move(params), timeout);
}

void Channel::release(std::string_view method, Json params, Milliseconds timeout) const noexcept {
    connection->release(object->guid, method, std::move(params), timeout);
}

Channel Channel::resolve(const Json& reference) const {
    return {connection, connection->find(reference.at("guid"))};
}

Connection::Connection(const std::filesystem::path& program, const Texts& arguments)
    : process_(program, arguments), reader_([this] { read_messages(); }) {}

Connection::~Connection() {
    shut_down();
}

void Connection::shut_down() {
    process_.close_input();
    if (!process_.wait_for_exit(1s)) {
        process_.terminate();  // Makes the driver kill a frozen browser instead of waiting for it.
        process_.wait_for_exit(2s);
    }
    process_.kill();
    if (reader_.joinable()) reader_.join();
}

Json Connection::call(const std::string& guid, std::string_view method, Json params, Milliseconds timeout) {
    throw_if_cancelled();
    const auto id = ++last_id_;
    auto reply = exchange(make_request(id, guid, method, std::move(params), timeout), timeout + REPLY_GRACE);
    if (!reply) {
        abort_call(guid, id);
        throw_if_cancelled();
        throw TimeoutError(fmt::format("Timeout {}ms exceeded.", timeout.count()));
    }
    if (reply->contains("error")) throw_reported(reply->at("error").value("error", Json::object()));
    return reply->contains("result") ? std::move(reply->at("result")) : Json::object();
}

void Connection::release(const std::string& guid, std::string_view method, Json params, Milliseconds timeout) noexcept {
    guarded([&] { exchange(make_request(++last_id_, guid, method, std::move(params), DEFAULT_TIMEOUT), timeout); });
}

std::shared_ptr<const RemoteObject> Connection::find(const std::string& guid) {
    const std::lock_guard lock(mutex_);
    const auto found = objects_.find(guid);
    if (found == objects_.end()) throw TargetClosedError("Target page, context or browser has been closed");
    return found->second;
}

bool Connection::wait_until(const std::function<bool()>& condition, Milliseconds timeout) {
    std::unique_lock lock(mutex_);
    const bool met = changed_.wait_for(lock, cancellation_token(), timeout, condition);
    throw_if_cancelled();
    return met;
}

std::optional<Json> Connection::exchange(Json request, Milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (ended_) throw_driver_gone();
    const auto slot = replies_.try_emplace(request["id"].get<std::int64_t>()).first;
    lock.unlock();
    const bool sent = succeeds([&] { send(request); });
    lock.lock();

    if (sent) changed_.wait_for(lock, cancellation_token(), patience, [&] { return slot->second || ended_; });
    auto reply = std::move(slot->second);
    replies_.erase(slot);
    if (!reply && (ended_ || !sent)) throw_driver_gone();
    return reply;
}

void Connection::send(const Json& message) {
    const auto frame = frame_message(message);
    const std::lock_guard lock(write_mutex_);
    process_.write(frame);
}

void Connection::abort_call(const std::string& guid, std::int64_t id) {
    guarded([&] {
        send({{"guid", guid}, {"method", "__abort__"}, {"params", {{"id", id}, {"reason", "Cancelled"}}}});
    });
}

void Connection::read_messages() {
    // After a message that makes no sense nothing further can be trusted, so that ends the connection too.
    guarded([this] {
        MessageReader reader;
        std::vector<char> buffer(65536);
        while (const auto size = process_.read(buffer)) {
            reader.feed({buffer.data(), size});
            while (auto message = reader.next()) dispatch(std::move(*message));
        }
    });
    const std::lock_guard lock(mutex_);
    ended_ = true;
    for (auto& [guid, object] : objects_) object->gone = true;
    changed_.notify_all();
}

void Connection::dispatch(Json message) {
    {
        const std::lock_guard lock(mutex_);
        if (!message.contains("id")) {
            const std::string guid = message.at("guid");
            const std::string method = message.at("method");
            apply_event(guid, method, message["params"]);
        } else if (const auto slot = replies_.find(message["id"].get<std::int64_t>()); slot != replies_.end()) {
            slot->second.emplace(std::move(message));
        }
    }
    changed_.notify_all();
}

void Connection::apply_event(const std::string& guid, const std::string& method, Json& params) {
    if (method == "__create__") return create_object(guid, params);
    if (method == "__dispose__") return dispose_object(guid);

    const auto lookup = [this](const std::string& id) {
        const auto found = objects_.find(id);
        return found == objects_.end() ? nullptr : found->second;
    };
    const auto object = lookup(guid);
    if (!object) return;

    if (method == "__adopt__") {
        if (const auto child = lookup(params.at("guid"))) child->parent = guid;
    } else if (method == "close" || method == "crash") {
        object->gone = true;
    } else if (method == "page") {
        std::erase_if(object->pages, [](const auto& page) { return page->gone; });
        if (const auto page = lookup(params.at("page").at("guid"))) object->pages.push_back(page);
    } else if (method == "navigated" && !params.contains("error")) {
        object->url = params.at("url");
        ++object->navigations;
    } else if (method == "loadstate") {
        if (params.contains("add")) object->load_states.insert(params["add"].get<std::string>());
        if (params.contains("remove")) object->load_states.erase(params["remove"].get<std::string>());
    }
}

void Connection::create_object(const std::string& parent, Json& params) {
    auto object = std::make_shared<RemoteObject>();
    object->guid = params.at("guid");
    object->parent = parent;
    object->initializer = std::move(params.at("initializer"));
    if (params.at("type") == "Frame") {
        object->url = object->initializer.at("url");
        for (const auto& state : object->initializer.at("loadStates")) {
            object->load_states.insert(state.get<std::string>());
        }
    }
    objects_[object->guid] = object;
}

/// The object's descendants go with it, and get no event of their own.
void Connection::dispose_object(const std::string& guid) {
    const auto entry = objects_.extract(guid);
    if (!entry) return;
    entry.mapped()->gone = true;
    Texts children;
    for (const auto& [child, object] : objects_) {
        if (object->parent == guid) children.push_back(child);
    }
    for (const auto& child : children) dispose_object(child);
}

}  // namespace quillbay::playwright
