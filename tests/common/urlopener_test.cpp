/*
 * Checks that rt::OpenUrl opens only http and https addresses naming a host, whatever the scheme's
 * case, and refuses other schemes as well as scheme-relative, host-less and empty addresses. Each
 * case installs a fresh recording opener and compares both the returned flag and what it received.
 */
#include "support/scripted_services.h"
#include "common/urlopener.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlOpener, OpensOnlyWebAddressesWithAHost)
{
    const struct {
        const char *address;
        bool opened;
    } cases[] = {
        {"https://example.com/sansu/", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/file", false},
        {"mailto:someone@example.com", false},
        {"https:relative/path", false},
        {"//example.com/no-scheme", false},
        {"", false},
    };
    for (const auto &c : cases) {
        rt::Installed<rt::RecordingUrlOpener> opener;
        const QUrl url(QString::fromUtf8(c.address));
        EXPECT_EQ(rt::OpenUrl(url), c.opened) << c.address;
        EXPECT_EQ(opener.opened(), c.opened ? QList<QUrl>{url} : QList<QUrl>{}) << c.address;
    }
}

} // namespace
