/*
 * Checks that framed messages come out whole however the stream is cut, and that bad JSON throws.
 */
#include "playwright/framing.h"

#include <gtest/gtest.h>

#include "playwright/script_value.h"

namespace quillbay::playwright {
namespace {

TEST(Framing, MessagesSurviveAnyChunking) {
    // Long enough that the length needs more than one byte.
    const Json long_message{{"text", std::string(300, 'x')}};
    const auto stream = frame_message(long_message) + frame_message({{"text", "\xFF"}});
    // Chunks of 1 split even the length prefix, while 1000 delivers both messages in one feed.
    for (const std::size_t chunk : {1, 7, 1000}) {
        MessageReader reader;
        auto messages = Json::array();
        for (std::size_t offset = 0; offset < stream.size(); offset += chunk) {
            reader.feed(stream.substr(offset, chunk));
            while (auto message = reader.next()) messages.push_back(*message);
        }
        EXPECT_EQ(messages, Json::array({long_message, {{"text", "\uFFFD"}}}));
    }
}

TEST(Framing, RejectsWhatIsNoMessage) {
    MessageReader reader;
    // The explicit size keeps the zero bytes of the prefix, which announces two bytes.
    reader.feed(std::string_view("\2\0\0\0{]", 6));
    EXPECT_THROW(reader.next(), Error);
}

}  // namespace
}  // namespace quillbay::playwright
