// What the tests of the quotation letters share: a whole program whose word processors write to a folder
// of the test, a quoted column with its price fields, and the written letter read back paragraph by
// paragraph.
#pragma once

#include "order/SupplementalItems.h"
#include "platform/WordApplication.h"
#include "program/ModelItems.h"
#include "program/Program.h"
#include "support/TestProgram.h"
#include "support/WordReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tolvern::test {

// A word processor of another version, as an older or newer Word would report it.
class WordOfVersion : public WordApplication {
public:
    WordOfVersion(Desktop& desktop, std::filesystem::path folder, std::string version)
        : WordApplication(desktop, std::move(folder)), version_(std::move(version)) {}
    std::string Version() const override { return version_; }

private:
    std::string version_;
};

struct QuoteLetterFixture : ::testing::Test {
    TestProgram t;
    Program& p = t.p();
    std::filesystem::path letters = t.folder.path() / "letters";
    std::string wordVersion = "15.0";

    QuoteLetterFixture() {
        std::filesystem::create_directory(letters);
        p.NewWordApplication = [this] { return std::make_unique<WordOfVersion>(t.desktop, letters, wordVersion); };
        p.CanMult = 1;
        WriteBytes(p.dataFolder() / "TOLVERN-QN-OP.TXT", "A\r\nB\r\n\r\nC\r\nEND OF TEXT\r\nD\r\n");
        setText("frmShipping", "txtRepContact", "Robin Vale");
        setText("frmShipping", "txtRepName", "Northwind Air Sales");
        quoteColumn(1, 10000);
    }

    void setText(const char* form, const char* box, const std::string& text) {
        p.form(form).textBox(box).setText(text);
    }
    // Checks column `slot` of the Choice of Units screen, whose unit lists at `listPrice`.
    void quoteColumn(int slot, double listPrice) {
        p.ModelData[slot][ListPriceItem] = listPrice;
        p.form("frmMain").option("optSelect", slot).setValue(true);
    }
    void priceFields(const std::string& qty, const std::string& mult, const std::string& freight,
                     const std::string& startup, const std::string& grossComm) {
        Form& main = p.form("frmMain");
        for (const auto& [box, text] : {std::pair<const char*, const std::string&>{"txtQty", qty},
                                        {"txtMultiplier", mult},
                                        {"txtFreight", freight},
                                        {"txtStartup", startup},
                                        {"txtGrossComm", grossComm}})
            main.textBox(box).setText(text);
    }

    // The letter the desktop was asked to open last, paragraph by paragraph.
    std::vector<WordParagraph> letter() {
        EXPECT_FALSE(t.desktop.opened.empty());
        return t.desktop.opened.empty() ? std::vector<WordParagraph>{} : ReadDocx(t.desktop.opened.back());
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const WordParagraph& paragraph : letter())
            out.push_back(paragraph.text());
        return out;
    }
    // The list of a letter's lines from the one that is `first` to the first empty one, without their tabs.
    std::vector<std::string> listFrom(const std::string& first);
};

// The paragraphs from the one that is `first` on, `count` of them (fewer at the end of the letter).
inline std::vector<std::string> From(const std::vector<std::string>& texts, const std::string& first,
                                     std::size_t count = std::string::npos) {
    auto at = std::find(texts.begin(), texts.end(), first);
    if (at == texts.end()) {
        ADD_FAILURE() << "no paragraph " << first;
        return {};
    }
    const auto end = count == std::string::npos || static_cast<std::size_t>(texts.end() - at) < count
                         ? texts.end()
                         : at + static_cast<std::ptrdiff_t>(count);
    return {at, end};
}

inline std::vector<std::string> QuoteLetterFixture::listFrom(const std::string& first) {
    std::vector<std::string> lines;
    for (const std::string& text : From(texts(), first)) {
        if (text.empty()) break;
        lines.push_back(text.substr(1));
    }
    return lines;
}

} // namespace tolvern::test
