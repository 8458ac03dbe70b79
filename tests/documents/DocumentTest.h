// What the document tests share: a whole program with a rep office, a document written through the
// program's own save step, and its pages read back as text lines and words.
#pragma once

#include "documents/PdfFrame.h"
#include "program/Program.h"
#include "support/PdfText.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tolvern::test {

class DocumentTest : public ::testing::Test {
protected:
    DocumentTest() {
        p.VersionName = "Version 14A";
        p.CanMult = 1;
        p.RepName = "Northwind Air";
        p.RepAddress1 = "12 Dock Road";
        p.RepCity = "  Halifax ";
        p.RepState = "NS";
        p.RepZipCode = "B3H 1A1";
        p.RepPhone = "902-555-0100";
        p.RepFax = "902-555-0101";
    }

    TestProgram t;
    Program& p = t.p();
    std::filesystem::path pdf() const { return t.program->folder() / WorksheetPdf; }
    Form& form(const char* name) { return p.form(name); }
    void type(const char* window, const char* box, const std::string& text) { form(window).textBox(box).setText(text); }

    // Column 1 of the Choice of Units screen, its items set as the pricing would set them.
    void items(std::initializer_list<std::pair<int, Variant>> values) {
        for (const auto& [i, v] : values)
            p.ModelData[1][static_cast<std::size_t>(i)] = v;
    }
    void set(const char* window, const char* option) { form(window).option(option).setValue(true); }
    void check(const char* window, const char* box) { form(window).check(box).setValue(1); }
    // The whole path from no candidates and no column checked: `configure` sets the screens as the user
    // would, then the navigator selects and prices from the shipped price book up to the Choice of Units
    // screen `screenNo` (a fatal failure naming the messages shown when it stops before).
    void selectFromNoCandidates(int screenNo, const std::function<void()>& configure) {
        p.ModelData = std::vector<ModelSlot>(ModelSlots);
        form("frmMain").option("optSelect", 1).setValue(false);
        configure();
        t.show(screenNo);
        ASSERT_EQ(p.ScreenNo, screenNo) << ::testing::PrintToString(t.takeMessages());
    }
    // PRINT WKSHEET from the Choice of Units screen's menu panel, and the worksheet read back.
    std::vector<Word> print() {
        t.item("frmMain", "lblMenuPrwksht");
        return Words(pdf());
    }
    // The item rows of a worksheet page: from the headings to the end of its item box.
    static std::vector<std::string> ItemRows(const std::vector<Word>& words, int page) {
        const std::vector<std::string> lines = Page(words, page);
        const int headings = LineStarting(lines, "Description Weight Price");
        const int notes = LineStarting(lines, "Notes:");
        return {lines.begin() + headings + 1, notes < 0 ? lines.end() : lines.begin() + notes};
    }

    // The document a test draws on, made afresh as a print makes its own.
    std::optional<Document> doc;
    Document& newDocument() { return doc.emplace(p); }

    // Saves the document as the worksheet and reads it back.
    std::vector<Word> save() {
        SaveAndOpenPdf(*doc, WorksheetPdf);
        return Words(pdf());
    }
    // The words of one page (1 = the first) as rows top to bottom, each row's words left to right: words
    // whose tops lie within a point of each other make a row, whatever block they were written in.
    static std::vector<std::string> Page(const std::vector<Word>& words, int page) {
        std::vector<Word> on;
        std::copy_if(words.begin(), words.end(), std::back_inserter(on), [&](const Word& w) { return w.page == page; });
        std::stable_sort(on.begin(), on.end(), [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
        for (auto row = on.begin(); row != on.end();) {
            auto next = std::find_if(row, on.end(), [&](const Word& w) { return w.yMin - row->yMin > 1; });
            std::stable_sort(row, next, [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
            row = next;
        }
        return TextLines(on);
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The index of the first line that starts with `start`, or -1.
    static int LineStarting(const std::vector<std::string>& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    static int PageCount(const std::filesystem::path& file) {
        const std::string info = Output("pdfinfo " + Quoted(file));
        const auto at = info.find("Pages:");
        return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
    }
};

} // namespace tolvern::test
