/*
 * Tests for the XML reading helpers: number attributes, error reporting, text elements and
 * skipping elements. Each test builds a QXmlStreamReader from an inline document, places it on the
 * first child element with startOnFirstChild, calls one helper and checks the output variable and
 * the reader's error state. Per these cases, a bad value sets the variable to 0 and raises a
 * reader error naming the attribute, while an absent attribute leaves it unchanged. Once the
 * reader is in error, later calls change nothing and the first message stays.
 */
#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <functional>

#include "T2_XMLHelpers.h"

namespace {

// Reader standing on the first start element below the document element.
void startOnFirstChild(QXmlStreamReader& r)
{
    // The first call reaches the document element and the second its first child. An ASSERT inside
    // a helper only leaves this function; the test runs on and its later checks fail.
    ASSERT_TRUE(r.readNextStartElement());
    ASSERT_TRUE(r.readNextStartElement());
}

} // namespace

TEST(XMLHelpers, ReadDoubleAttribute)
{
    const struct { const char* xml; double expected; bool error; } cases[] = {
        {"<r><e d=\"12.5e-3\"/></r>", 0.0125, false},
        {"<r><e d=\"1800\"/></r>", 1800, false},
        {"<r><e d=\"-0.5\"/></r>", -0.5, false},
        {"<r><e/></r>", 7, false},              // absent: unchanged
        {"<r><e d=\"abc\"/></r>", 0, true},
        {"<r><e d=\"\"/></r>", 0, true},
        {"<r><e d=\"1,5\"/></r>", 0, true},
        {"<r><e d=\"3.2abc\"/></r>", 0, true},
        {"<r><e d=\" 50\"/></r>", 50, false},       // blanks around the number
        {"<r><e d=\"50\t \"/></r>", 50, false},
        {"<r><e d=\"inf\"/></r>", 0, true},         // only finite numbers are values
        {"<r><e d=\"-inf\"/></r>", 0, true},
        {"<r><e d=\"1e400\"/></r>", 0, true},
        {"<r><e d=\"nan\"/></r>", 0, true},
    };
    for (const auto& c : cases) {
        QXmlStreamReader r(c.xml);
        startOnFirstChild(r);
        // Starting at 7 shows whether the helper wrote to the variable: it stays 7 only when the
        // attribute is absent.
        double value = 7;
        readDoubleAttribute(r, "d", value);
        EXPECT_EQ(value, c.expected) << c.xml;
        EXPECT_EQ(r.hasError(), c.error) << c.xml;
        if (c.error) {
            EXPECT_EQ(r.errorString(), "Invalid value for attribute 'd'.");
        }
    }
}

TEST(XMLHelpers, ReadIntAttribute)
{
    const struct { const char* xml; int expected; bool error; } cases[] = {
        {"<r><e i=\"3\"/></r>", 3, false},
        {"<r><e i=\"-12\"/></r>", -12, false},
        {"<r><e/></r>", 7, false},
        {"<r><e i=\"3.0\"/></r>", 0, true},
        {"<r><e i=\"0x10\"/></r>", 0, true},
        {"<r><e i=\"\"/></r>", 0, true},
    };
    for (const auto& c : cases) {
        QXmlStreamReader r(c.xml);
        startOnFirstChild(r);
        int value = 7;
        readIntAttribute(r, "i", value);
        EXPECT_EQ(value, c.expected) << c.xml;
        EXPECT_EQ(r.hasError(), c.error) << c.xml;
        if (c.error) {
            EXPECT_EQ(r.errorString(), "Invalid value for attribute 'i'.");
        }
    }
}

TEST(XMLHelpers, ReaderInErrorIsLeftAlone)
{
    QXmlStreamReader r("<r><e a=\"x\" b=\"2\" c=\"y\" i=\"5\"><t>text</t></e></r>");
    startOnFirstChild(r);
    double a = 1, b = 1, c = 1;
    int i = 1;
    readDoubleAttribute(r, "a", a);
    readDoubleAttribute(r, "b", b);
    readDoubleAttribute(r, "c", c);
    // The attributes after "a" are not read at all: "5" is a valid int, yet i keeps 1 because the
    // reader is already in error.
    readIntAttribute(r, "i", i);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(i, 1);
    // the first error stays the one reported
    EXPECT_EQ(r.errorString(), "Invalid value for attribute 'a'.");
    // Neither helper raises a new error on a reader already in error, so the message about 'a' is
    // still the one reported.
    EXPECT_TRUE(readTextElement(r).isEmpty());
    readUnknownElement(r);
    EXPECT_EQ(r.errorString(), "Invalid value for attribute 'a'.");
}

TEST(XMLHelpers, ReadTextElement)
{
    QXmlStreamReader r("<r><t>some &amp; text</t><u>a<b/>c</u></r>");
    startOnFirstChild(r);
    EXPECT_EQ(readTextElement(r), "some & text");
    // The reader is left on </t>, so the next readNextStartElement finds <u>.
    EXPECT_TRUE(r.isEndElement());
    ASSERT_TRUE(r.readNextStartElement());
    EXPECT_EQ(r.name(), "u");
    readTextElement(r);
    EXPECT_TRUE(r.hasError());   // a child element inside a text element
}

TEST(XMLHelpers, SkippingStopsOnTheElementsOwnEndTag)
{
    // The skipped element contains an inner element of the same name, so a skipper must count
    // depth and stop on the outer end tag, not the first matching one.
    const std::function<void(QXmlStreamReader&)> skippers[] = {readUnknownElement, readUntilEndElement};
    for (const auto& skip : skippers) {
        QXmlStreamReader r("<r><unknown a=\"1\"><x><unknown/><y>t</y></x>text<x/></unknown><next/></r>");
        startOnFirstChild(r);
        skip(r);
        EXPECT_TRUE(r.isEndElement());
        EXPECT_EQ(r.name(), "unknown");
        ASSERT_TRUE(r.readNextStartElement());
        EXPECT_EQ(r.name(), "next");
        EXPECT_FALSE(r.hasError());
    }
}

TEST(XMLHelpers, SkippingDeepNestingDoesNotRecurse)
{
    // Two million nested levels; the test checks that the skip still ends on </skip> with no
    // error.
    const int depth = 2000000;
    QString xml = "<r><skip>";
    for (int i = 0; i < depth; ++i)
        xml += "<a>";
    for (int i = 0; i < depth; ++i)
        xml += "</a>";
    xml += "</skip><next/></r>";
    QXmlStreamReader r(xml);
    startOnFirstChild(r);
    readUnknownElement(r);
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(r.name(), "skip");
    ASSERT_TRUE(r.readNextStartElement());
    EXPECT_EQ(r.name(), "next");
}
