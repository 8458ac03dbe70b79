/*
 * Checks how Settings::Read turns the Tolvern.ini of a folder into settings. Each test makes its
 * own temporary folder, writes the file or leaves it out, and compares the fields read with the
 * expected ones. A key that is missing or has a blank value keeps its built-in value.
 */
#include "program/Settings.h"

#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tolvern {
namespace {

TEST(Settings, AMissingFileKeepsTheBuiltInValues) {
    test::TempFolder folder;
    const Settings settings = Settings::Read(folder.path());
    EXPECT_EQ(settings.databasePassword, "tarnish");
    EXPECT_EQ(settings.webAddress, "http://www.tolvern.com");
    EXPECT_EQ(settings.connectString(), ";pwd=tarnish");
    EXPECT_EQ(settings.unread, "") << "a file not there is no file that could not be read";
}

TEST(Settings, ReadsKeyValueLines) {
    struct Case {
        const char* text;
        const char* password;
        const char* web;
    };
    // Keys match in any case and the blanks around key and value are cut, so "  databasepassword =
    // s p  " gives "s p" with its inner blank kept. A line splits at its first equals sign, and
    // the last of two equal keys wins.
    const Case cases[] = {
        {"DatabasePassword=secret\r\nWebAddress=http://example.test\r\n", "secret", "http://example.test"},
        {"  databasepassword =  s p  \n", "s p", "http://www.tolvern.com"},
        {"WebAddress=http://example.test/a?b=c", "tarnish", "http://example.test/a?b=c"},
        {"DatabasePassword=\nWebAddress=   \n", "tarnish", "http://www.tolvern.com"},
        {"[Tolvern]\nPassword=x\nDatabasePassword\n; DatabasePassword=y\n", "tarnish", "http://www.tolvern.com"},
        {"DatabasePassword=one\nDatabasePassword=two", "two", "http://www.tolvern.com"},
        // An editor's UTF-8 byte-order mark before the first key.
        {"\xEF\xBB\xBF"
         "DatabasePassword=marked\r\nWebAddress=http://example.test\r\n",
         "marked", "http://example.test"},
        {"\xEF\xBB\xBF\nDatabasePassword=second", "second", "http://www.tolvern.com"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test::TempFolder folder;
        // Binary mode keeps the bytes as listed; text mode on Windows would write each \n as \r\n.
        std::ofstream(folder.path() / "Tolvern.ini", std::ios::binary) << c.text;
        const Settings settings = Settings::Read(folder.path());
        EXPECT_EQ(settings.databasePassword, c.password);
        EXPECT_EQ(settings.webAddress, c.web);
        EXPECT_EQ(settings.unread, "");
    }
}

} // namespace
} // namespace tolvern
