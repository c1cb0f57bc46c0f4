/*
 * Tests ZEB::Exception, which keeps a stack of message and location entries. Each wrapping
 * constructor takes over the entries of the inner exception, or the what() text of a
 * std::exception, and adds its own entry. what() and location() report the newest entry, and
 * msgStack() joins all texts oldest first, separated by ' \n'. writeMsgStackToError sends one
 * error message per entry, which CapturingHandler records here.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ZEB_Exception.h"
#include "ZEB_MessageHandler.h"
#include "CapturingHandler.h"

using ZEB::Exception;
using ZEB::FormatString;

TEST(Exception, EmptyStack)
{
    Exception ex;
    EXPECT_STREQ(ex.what(), "");
    EXPECT_EQ(ex.location(), "");
    EXPECT_EQ(ex.msgStack(), "");
}

TEST(Exception, ConstructorsBuildTheStack)
{
    const Exception one("first", "[A::f]");
    // Each case pairs a constructed exception with its expected newest text, newest location and
    // joined stack, from a plain message up to two levels of wrapping.
    struct Case { Exception ex; std::string what, location, stack; };
    const Case cases[] = {
        { Exception("plain", "[A::f]"), "plain", "[A::f]", "plain" },
        { Exception(FormatString("n=%1").arg(3), "[B::g]"), "n=3", "[B::g]", "n=3" },
        { Exception(std::runtime_error("std text"), FormatString("wrapped %1").arg("x"), "[C::h]"),
          "wrapped x", "[C::h]", "std text \nwrapped x" },
        { Exception(one, FormatString("second %1").arg(2), "[D::i]"), "second 2", "[D::i]", "first \nsecond 2" },
        { Exception(Exception(one, "second", "[E::j]"), "third", "[F::k]"), "third", "[F::k]",
          "first \nsecond \nthird" },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.ex.what(), c.what);
        EXPECT_EQ(c.ex.location(), c.location);
        EXPECT_EQ(c.ex.msgStack(), c.stack);
    }
    // A wrapped std::exception contributes its own entry next to the outer one, giving two entries
    // in all.
    const Exception wrapped(std::logic_error("inner"), FormatString("outer"), "[X::y]");
    ASSERT_EQ(wrapped.m_msgStack.size(), 2u);
    EXPECT_EQ(wrapped.m_msgStack[0].m_location, "[X::y]");
}

TEST(Exception, CaughtAsStdExceptionAndCopiedWhole)
{
    try {
        try {
            throw Exception("low", "[Low::f]");
        }
        catch (Exception &ex) {
            throw Exception(ex, "high", "[High::g]");
        }
    }
    catch (std::exception &ex) {
        EXPECT_STREQ(ex.what(), "high");
        // dynamic_cast recovers the full type from the std::exception reference, and the copy
        // still carries both stack entries.
        const Exception copy = dynamic_cast<Exception &>(ex);
        EXPECT_EQ(copy.msgStack(), "low \nhigh");
    }
}

TEST(Exception, WriteMsgStackToErrorReportsEveryEntryOldestFirst)
{
    CapturingHandler capture;
    const Exception ex(Exception("low", "[Low::f]"), "high", "[High::g]");
    ex.writeMsgStackToError();
    ASSERT_EQ(capture.messages.size(), 2u);
    // Entries arrive oldest first, each with its own location and the error level.
    EXPECT_EQ(capture.messages[0], (CapturedMessage{ "low", ZEB::MSG_ERROR, "[Low::f]", 1 }));
    EXPECT_EQ(capture.messages[1], (CapturedMessage{ "high", ZEB::MSG_ERROR, "[High::g]", 1 }));
}
