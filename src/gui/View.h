// The Qt view of the forms: one window per loaded form, kept in step with the model through the forms'
// observer, and the user's clicks and keys handed to the model as the same actions a test uses.
#pragma once

#include "platform/Forms.h"

#include <QObject>
#include <QPixmap>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class QWidget;

namespace tolvern {

class FormWindow;
class Program;

class View : public QObject, public FormObserver {
public:
    // Watches the program's forms and opens a window for each form already loaded. The view must go
    // before the program does.
    explicit View(Program& program);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Program& program() const { return program_; }

    // Runs one user action through the program's action boundary, brings the windows up to date, and
    // leaves the event loop once the program has ended or has no form left.
    void act(const std::function<void()>& action);
    // Brings every window up to date with the model now (otherwise it happens when the event loop next
    // runs, so that many changes in one handler cost one update).
    void flush();
    // True while the windows catch up: what Qt reports meanwhile (a hidden widget passing its focus on)
    // is the view's own doing, not the user's.
    bool syncing() const { return syncing_; }

    // The window of a loaded form, nullptr when there is none.
    FormWindow* window(const Form& form) const;
    // The widget showing a control, nullptr when there is none.
    QWidget* widget(const Control& control) const;
    // The windows of the loaded forms, in the order the forms were loaded.
    std::vector<FormWindow*> windows() const;

    // A picture of the program's data folder by its file name there; a null pixmap when it cannot be read.
    QPixmap picture(const std::string& file);

    void formLoaded(Form& form) override;
    void formUnloaded(Form& form) override;
    void formChanged(Form& form) override;
    void controlChanged(Control& control) override;

private:
    void schedule();

    Program& program_;
    std::map<const Form*, FormWindow*> windows_;
    std::set<Form*> dirtyForms_;
    std::set<Control*> dirtyControls_;
    bool scheduled_ = false, syncing_ = false;
    std::map<std::string, QPixmap> pictures_;
};

} // namespace tolvern
