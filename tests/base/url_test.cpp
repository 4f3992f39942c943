#include "base/url.h"

#include <gtest/gtest.h>

namespace quillbay {
namespace {

TEST(Url, SplitsWhatRealPagesHold) {
    const auto url = split_url(" HTTPS://me@A.test:8/café x?q=100%&a=[1]|2#f?g\n");
    EXPECT_EQ((Texts{url.scheme, url.host(), url.path, url.query, url.fragment}),
              (Texts{"https", "a.test", "/café x", "q=100%&a=[1]|2", "f?g"}));
    for (const char* address : {"/url?q=a:b", "//a.test/x", "mailto:a@b.test", "a/b:c", "http://a.test"}) {
        EXPECT_EQ(split_url(address).to_string(), address);
    }
}

TEST(Url, FindsTheHostThatABrowserWouldContact) {
    EXPECT_EQ(split_url("https://good.test@evil.test/").host(), "evil.test");
    EXPECT_EQ(split_url(R"(https://evil.test\@good.test/)").host(), "evil.test");
    EXPECT_EQ(split_url("http://[::1]:80/").host(), "[::1]");
    EXPECT_TRUE(is_within_domain("www.good.test", "good.test"));
    EXPECT_FALSE(is_within_domain("notgood.test", "good.test"));
}

TEST(Url, ResolvesReferences) {
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},      {"/g?y#s", "http://a/g?y#s"}, {"//g", "http://g"},   {"?y", "http://a/b/c/d?y"},
        {"#s", "http://a/b/c/d?q#s"}, {"../../../g", "http://a/g"}, {"..", "http://a/b/"}, {"tel:1", "tel:1"},
    };
    for (const auto& [reference, target] : cases) EXPECT_EQ(resolve_url("http://a/b/c/d?q", reference), target);
    EXPECT_EQ(resolve_url("http://a", "g"), "http://a/g");
}

TEST(Url, CodesQueries) {
    EXPECT_EQ(form_decode("caf%C3%a9+%2B%FF%zz%4"), "café +\uFFFD%zz%4");
    EXPECT_EQ(percent_encode("é /~"), "%C3%A9%20%2F~");
    EXPECT_EQ(query_value("q=&x&q=a+b&q=c", "q"), "a b");
    EXPECT_EQ(build_query(parse_query("a=1%262&&b&c=x%20y")), "a=1%262&b=&c=x+y");
}

}  // namespace
}  // namespace quillbay
