#include <gtest/gtest.h>

#include "platform/services/Browser.h"

namespace {

TEST(Browser, OnlyWebAddressesAreOpened) {
    struct {
        const char* url;
        bool web;
    } const cases[] = {
        {"https://tarnwick.example/privacy", true},
        {"HTTP://Example.org/a?b=c", true},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--new-window", false},
        {"", false},
        {"javascript:alert(1)", false},
    };
    tw::Browser::Reset();
    int opened = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(tw::Browser::IsWebAddress(c.url), c.web) << c.url;
        EXPECT_EQ(tw::Browser::Open(c.url), c.web) << c.url;
        opened += c.web;
    }
    EXPECT_EQ(static_cast<int>(tw::Browser::Opened().size()), opened);
    tw::Browser::Reset();
}

}  // namespace
