// That the HTTP library works at all, on either system. The rest is tested against the stand-in web service.
#include "support/http.h"

#include <gtest/gtest.h>

#include "fixtures/echo_server.h"
#include "fixtures/environment.h"

namespace quillbay::http {
namespace {

TEST(Http, GetsAndPosts) {
    const test::ScopedVariable no_proxy("no_proxy", "*");
    const test::EchoServer server;
    EXPECT_EQ(fetch({.url = server.url("/a"), .timeout = 60s}).body, "/a");
    EXPECT_EQ(fetch({.url = server.url("/b"), .timeout = 60s, .json_body = "[\"é\"]"}).body, "/b[\"é\"]");
}

}  // namespace
}  // namespace quillbay::http
