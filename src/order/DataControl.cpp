/*
 * Steps through one database table and keeps the bound text boxes in line with the current row. A
 * move, refresh, insert or delete changes the record set, sets the pending flags and ends in
 * moved(), which fills the boxes and then calls MoveComplete. Typing runs the other way: a box's
 * Change writes the field at once and marks the row edited, and Update or Close stores it.
 * setRecordSource must come before the first Refresh, which connects.
 */
#include "order/DataControl.h"

#include "platform/Windows1252.h"

namespace tolvern {

namespace {

constexpr int MoveButtonWidth = 345;

// The move buttons at both ends of the strip, as the data component draws them.
struct MoveButton {
    const char* suffix;
    const char* caption;
    bool atLeft;
    int slot; // counted from that end
    void (DataControl::*move)();
};
constexpr MoveButton MoveButtons[] = {
    {"First", "|<", true, 0, &DataControl::MoveFirst},
    {"Previous", "<", true, 1, &DataControl::MovePrevious},
    {"Next", ">", false, 1, &DataControl::MoveNext},
    {"Last", ">|", false, 0, &DataControl::MoveLast},
};

} // namespace

DataControl::DataControl(Form& form, const std::string& name, int left, int top, int width, int height)
    : strip_(form.add<Label>(name)) {
    strip_.move(left + 2 * MoveButtonWidth, top, width - 4 * MoveButtonWidth, height);
    strip_.alignment = Alignment::Center;
    strip_.borderStyle = 1;
    strip_.setCaption(DataAccessingCaption);
    for (const MoveButton& b : MoveButtons) {
        CommandButton& button = form.add<CommandButton>(name + b.suffix);
        // With left 0 and width 3000, First and Previous stand at 0 and 345, Next and Last at 2310
        // and 2655, and the strip fills 690 to 2310.
        const int offset = (b.slot + 1) * MoveButtonWidth;
        button.move(b.atLeft ? left + offset - MoveButtonWidth : left + width - offset, top, MoveButtonWidth, height);
        button.setCaption(b.caption);
        button.Click += [this, move = b.move] { own([this, move] { (this->*move)(); }); };
    }
}

void DataControl::setRecordSource(std::function<std::unique_ptr<Database>()> connect, std::string table) {
    connect_ = std::move(connect);
    table_ = std::move(table);
}

void DataControl::bind(TextBox& box, std::string field) {
    bindings_.push_back({&box, field});
    box.setEnabled(false);
    box.Change += [this, &box, field] {
        if (showing_ || !rows_) return;
        // A row being added is not yet among the rows, so the end tests count only when none is.
        if (!adding_ && (rows_->BOF() || rows_->AtEOF())) return;
        own([this, &box, &field] {
            rows_->setField(field, Variant(box.text()));
            edited_ = true;
        });
    };
}

// Throws instead of returning nothing, with the message of the failed connection if there was one,
// so callers need no null test.
Recordset& DataControl::rows() {
    if (!rows_) throw DatabaseError(connectFailed() ? connectError_ : "The data control has no record source.");
    return *rows_;
}

// An open record set is only queried again. A failed connection leaves both pointers empty, so the
// next Refresh connects afresh.
void DataControl::Refresh() {
    if (rows_) {
        rows_->Requery();
    } else {
        try {
            db_ = connect_();
            rows_ = db_->OpenRecordset(table_, Database::RecordsetType::Table);
            connectError_.clear();
        } catch (const std::exception& e) {
            rows_.reset();
            db_.reset();
            connectError_ = e.what();
            throw;
        }
    }
    adding_ = edited_ = false;
    moved();
}

void DataControl::AddNew() {
    rows().AddNew();
    adding_ = true;
    edited_ = false;
    moved();
}

void DataControl::Update() {
    rows().Update();
    adding_ = edited_ = false;
    // The boxes are refilled without MoveComplete: storing does not count as a move.
    showRow();
}

void DataControl::Delete() {
    Recordset& r = rows();
    r.Delete();
    adding_ = edited_ = false;
    if (r.AtEOF()) r.MoveLast();
    moved();
}

void DataControl::MoveFirst() {
    rows().MoveFirst();
    adding_ = edited_ = false;
    moved();
}

void DataControl::MoveLast() {
    rows().MoveLast();
    adding_ = edited_ = false;
    moved();
}

// The control's own buttons never leave it before the first or after the last row.
void DataControl::MovePrevious() {
    Recordset& r = rows();
    r.MovePrevious();
    if (r.BOF()) r.MoveFirst();
    adding_ = edited_ = false;
    moved();
}

void DataControl::MoveNext() {
    Recordset& r = rows();
    r.MoveNext();
    if (r.AtEOF()) r.MoveLast();
    adding_ = edited_ = false;
    moved();
}

// If Update throws, the resets are not reached: the record set and edited_ stay, and
// CloseWithoutStoring can still let them go.
void DataControl::Close() {
    if (!rows_) return;
    // A new row nobody typed into is no row; anything typed is kept.
    if (edited_)
        rows_->Update();
    else
        rows_->CancelUpdate();
    rows_.reset();
    db_.reset();
    adding_ = edited_ = false;
}

void DataControl::CloseWithoutStoring() {
    rows_.reset();
    db_.reset();
    adding_ = edited_ = false;
}

// With four stored rows a new one reads 5; on the third row the record set's 2 gives 3. The row
// count is tested before BOF, so an empty table gives -1, not -2.
long long DataControl::AbsolutePosition() const {
    if (!rows_) return -1;
    if (adding_) return rows_->RecordCount() + 1;
    if (rows_->RecordCount() == 0) return -1;
    if (rows_->BOF()) return -2;
    if (rows_->AtEOF()) return -3;
    return rows_->AbsolutePosition() + 1;
}

void DataControl::moved() {
    showRow();
    if (MoveComplete) MoveComplete();
}

void DataControl::showRow() {
    const bool current = rows_ && (adding_ || (!rows_->BOF() && !rows_->AtEOF()));
    showing_ = true;
    try {
        for (const Binding& b : bindings_) {
            const Variant value = current ? rows_->Field(b.field) : Variant();
            // A field another program stored shows as the box keeps it: its Windows-1252 bytes read as such,
            // and without the control characters no key types there. Nothing is stored unless typed over.
            b.box->setText(value.isNull() ? std::string() : TypedOnOneLine(TextFileText(value.toText())));
            b.box->setEnabled(current);
        }
    } catch (...) {
        // Left set, it would make the Change handlers ignore all later typing.
        showing_ = false;
        throw;
    }
    showing_ = false;
}

bool StillAccessing(const Form& form, const char* name) {
    return form.label(name).caption() == DataAccessingCaption;
}

// Only a DatabaseError becomes an Error call; any other exception passes on to the caller.
void DataControl::own(const std::function<void()>& step) {
    try {
        step();
    } catch (const DatabaseError& e) {
        if (Error) Error(e.what());
    }
}

} // namespace tolvern
