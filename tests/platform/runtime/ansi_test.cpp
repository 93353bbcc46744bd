/*
 * Checks that toAnsi turns text into one byte per character of a single-byte code page, writing
 * '?' for each character it cannot hold, and that ansiHolds is false exactly when that happens.
 */
#include "platform/runtime/ansi.h"

#include <gtest/gtest.h>

#include <QString>

using namespace rt;

TEST(Ansi, CharactersTheCodePageCannotHoldBecomeQuestionMarks)
{
    const struct {
        const char *utf8;
        QByteArray bytes;
        bool held;
    } cases[] = {
        {"MSFT;35.6", "MSFT;35.6", true},
        {"Soci\u00e9t\u00e9 \u20ac \u2122 \u0178", "Soci\xe9t\xe9 \x80 \x99 \x9f", true},
        {"\u0413\u0430\u0437 \u0141\u00f3d\u017a", "??? ?\xf3" "d?", false},
        {"\U0001F4C8!", "?!", false},       // one character, two UTF-16 units
        {"\u0081\u008d\u009d", "\x81\x8d\x9d", true}, // undefined bytes as read back
        {"\u0080", "?", false},
        {"?", "?", true},
    };
    // A literal '?' in the text still counts as held.
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.utf8);
        EXPECT_EQ(toAnsi(text), c.bytes) << c.utf8;
        EXPECT_EQ(ansiHolds(text), c.held) << c.utf8;
    }
}
