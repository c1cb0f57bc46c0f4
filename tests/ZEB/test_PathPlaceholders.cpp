/*
 * Tests detection, insertion, extraction and replacement of ${NAME} and $(NAME) placeholders in
 * ZEB::Path. Replacement takes a table mapping names to Paths. errorOf runs a replacement that
 * must throw and returns the message, and optionally the location.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ZEB_Exception.h"
#include "ZEB_Path.h"

using ZEB::Path;

namespace {

typedef std::map<std::string, Path> Table;

// If the replacement returns normally, the test is marked failed and empty text is returned, so
// the caller's comparison fails as well.
std::string errorOf(const Path &p, const Table &table, std::string *location = nullptr)
{
    try {
        p.withReplacedPlaceholders(table);
    }
    catch (ZEB::Exception &ex) {
        if (location)
            *location = ex.location();
        return ex.what();
    }
    ADD_FAILURE() << "no exception for " << p.str();
    return std::string();
}

} // namespace

TEST(PathPlaceholders, Detection)
{
    // hasPlaceholder() is true for ${..}, $(..) and a bare {..}, but not for a bare (..). '/a}/{b'
    // counts but has an empty name. With both forms present, the brackets and name reported are
    // '(' and 'B'.
    const struct { const char *path; bool has; char open; const char *name; } cases[] = {
        { "${PROJECT}/x", true, '{', "PROJECT" },
        { "$(PROJECT)/x", true, '(', "PROJECT" },
        { "/a/{b}/c", true, '{', "b" },
        { "/a}/{b", true, '{', "" },
        { "/a/(b)/c", false, 0, "" },
        { "/plain", false, 0, "" },
        { "${A}/$(B)", true, '(', "B" },
    };
    for (const auto &c : cases) {
        const Path p(c.path);
        EXPECT_EQ(p.hasPlaceholder(), c.has) << c.path;
        EXPECT_EQ(ZEB::placeholderBrackets(c.path).first, c.open) << c.path;
        EXPECT_EQ(p.placeholderString(), c.name) << c.path;
    }
}

TEST(PathPlaceholders, InsertAndExtract)
{
    // The directory is matched as a plain text prefix, so '/home/u/database' becomes
    // '${DATA}/ase'. An exact match leaves '${DATA}/'.
    const struct { const char *path; bool changed; const char *result; } inserts[] = {
        { "/home/u/data/x/y", true, "${DATA}/x/y" },
        { "/home/u/database", true, "${DATA}/ase" },
        { "/home/u/data", true, "${DATA}/" },
        { "/other", false, "/other" },
    };
    for (const auto &c : inserts) {
        Path p(c.path);
        EXPECT_EQ(p.insertPlaceholder("DATA", Path("/home/u/data")), c.changed) << c.path;
        EXPECT_EQ(p.str(), c.result);
    }

    // name and rest are overwritten in every case. '${}/x' fails with an empty name but still
    // yields rest 'x'.
    const struct { const char *path; bool found; const char *name, *rest; } extracts[] = {
        { "${DATA}/x/y", true, "DATA", "x/y" },
        { "${DATA}", true, "DATA", "" },
        { "${}/x", false, "", "x" },
        { "x/y", false, "", "x/y" },
    };
    for (const auto &c : extracts) {
        std::string name = "junk";
        Path rest("junk");
        EXPECT_EQ(Path(c.path).extractPlaceholder(name, rest), c.found) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(rest.str(), c.rest) << c.path;
    }
}

TEST(PathPlaceholders, Replacement)
{
    // Values may themselves hold placeholders, so A expands to '${B}/y' and then to '/r/y'.
    const Table table = {
        { "DATA", Path("/home/u/data") },
        { "REL", Path("data") },
        { "A", Path("${B}/y") },
        { "B", Path("/r") },
    };
    const struct { const char *path, *result; } cases[] = {
        { "${DATA}/climate/x.ccd", "/home/u/data/climate/x.ccd" },
        { "${REL}/climate/x.ccd", "data/climate/x.ccd" },
        { "/base/${REL}/x", "/base/data/x" },
        { "${A}/x", "/r/y/x" },
        { "$(DATA)/x", "/home/u/data/x" },  // the brackets of the path decide the placeholder form
        { "/a/{b}/c", "/a/{b}/c" },
        { "/plain/path", "/plain/path" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Path(c.path).withReplacedPlaceholders(table).str(), c.result) << c.path;
    // Only the bracket form of the first placeholder is replaced, so the later '${DATA}' stays as
    // text.
    EXPECT_EQ(Path("$(DATA)/${DATA}").withReplacedPlaceholders({ { "DATA", Path("d") } }).str(), "d/${DATA}");
}

TEST(PathPlaceholders, ReplacementErrors)
{
    std::string location;
    // An absolute value may only stand at the start of a path, and an empty value is an error.
    EXPECT_EQ(errorOf(Path("/a/${DATA}"), { { "DATA", Path("/abs") } }, &location),
              "Cannot add absolute path '/abs' (from replacing placeholder '${DATA}') to path part '/a'.");
    EXPECT_EQ(location, "[Path::withReplacedPlaceholders]");
    EXPECT_EQ(errorOf(Path("${E}/x"), { { "E", Path() } }, &location), "Path for placeholder 'E' is empty.");
    EXPECT_EQ(location, "[Path::withReplacedPlaceholders]");

    // For an unknown name the message lists every table entry, sorted by name and shown as
    // absolute paths, so the relative 'rel' appears with the working directory prefixed. The
    // location tag here is '[Project::replacePlaceHolders]'.
    EXPECT_EQ(errorOf(Path("${MISSING}/x"), {}, &location),
              "Unknown or undefined path placeholder '${MISSING}'. Known placeholders are:\n");
    EXPECT_EQ(location, "[Project::replacePlaceHolders]");
    EXPECT_EQ(errorOf(Path("${DATA}x/y"), { { "B", Path("/r") }, { "A", Path("rel") } }),
              "Unknown or undefined path placeholder '${DATA}'. Known placeholders are:\n${A} = "
                  + Path("rel").absolutePath().str() + "\n${B} = /r");
    EXPECT_EQ(errorOf(Path("/x/${OPEN/{y}"), { { "X", Path("/r") } }),
              "Unknown or undefined path placeholder '${OPEN/{y}'. Known placeholders are:\n${X} = /r");
    // without a closing bracket there is no placeholder at all
    EXPECT_EQ(Path("/x/${OPEN").withReplacedPlaceholders({}).str(), "/x/${OPEN");

    // a table leading back to itself ends with an error instead of running forever
    EXPECT_EQ(errorOf(Path("${A}/x"), { { "A", Path("${B}/y") }, { "B", Path("${A}/z") } }, &location),
              "Cyclic placeholder definition while replacing placeholders in path '${A}/x'.");
    EXPECT_EQ(location, "[Path::withReplacedPlaceholders]");
}
