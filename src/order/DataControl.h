// The bound data control of the customer window: a recordset over one table, the text boxes bound to its
// fields, its own move buttons and the strip whose caption the window sets after every move.
#pragma once

#include "platform/Database.h"
#include "platform/Form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tolvern {

// The caption of a data control's strip until its first move: a control that could not reach its rows, and
// said why, reads so as long as it stays.
inline constexpr const char* DataAccessingCaption = "Accessing - Please Wait";

class DataControl {
public:
    // Adds the caption strip `name` (a label) and its move buttons, named `name` followed by "First",
    // "Previous", "Next" and "Last", to the form at the given place.
    DataControl(Form& form, const std::string& name, int left, int top, int width, int height);
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Where the rows come from: how to reach the database, and the table.
    void setRecordSource(std::function<std::unique_ptr<Database>()> connect, std::string table);
    // The box (of one line) shows the field of the current row as its keys could have typed it, and what is
    // typed into it changes that field.
    void bind(TextBox& box, std::string field);

    // Runs the query again, connecting first when not connected, and stands on the first row.
    void Refresh();
    void AddNew();
    // Stores the pending changes of the record set.
    void Update();
    // Deletes the current row and stands on the one after it, or on the last row when it was the last.
    void Delete();
    void MoveFirst();
    void MovePrevious();
    void MoveNext();
    void MoveLast();
    // Stores what is pending and lets the record set go.
    void Close();
    // Lets the record set go with what is pending, unstored.
    void CloseWithoutStoring();

    // The last connection failed: the control has no record set.
    bool connectFailed() const { return !connectError_.empty(); }
    // 1 for the first row; the data component's codes where there is no current row: -1 no rows (or no
    // record set), -2 before the first row, -3 after the last.
    long long AbsolutePosition() const;
    Label& strip() const { return strip_; }

    std::function<void()> MoveComplete;
    // A failure of the control's own work (its move buttons, storing what is typed into a bound box).
    std::function<void(const std::string& description)> Error;

private:
    struct Binding {
        TextBox* box;
        std::string field;
    };
    Recordset& rows();
    // After a move: the boxes show the current row (empty and disabled without one), then MoveComplete.
    void moved();
    void showRow();
    void own(const std::function<void()>& step); // a step of the control's own, its failure to Error
    Label& strip_;
    std::vector<Binding> bindings_;
    std::function<std::unique_ptr<Database>()> connect_;
    std::string table_;
    std::unique_ptr<Database> db_; // before rows_, which refers to it and goes first
    std::unique_ptr<Recordset> rows_;
    std::string connectError_;
    bool adding_ = false;
    bool edited_ = false;  // a bound box has changed a field since the row was last stored
    bool showing_ = false; // the boxes are being filled: their Change is not the user's typing
};

// Whether the data control `name` of a form still reads DataAccessingCaption: it has not reached its rows.
bool StillAccessing(const Form& form, const char* name);

} // namespace tolvern
