// The window of one form: its frame, place and colour from the form, and one binding per control.
#pragma once

#include <QMargins>
#include <QWidget>

class QKeyEvent;

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tolvern {

class Control;
class ControlBinding;
class Form;
class View;

class FormWindow : public QWidget {
public:
    FormWindow(View& view, Form& form);
    ~FormWindow() override;

    View& view() const { return view_; }
    // The form, nullptr once it has been unloaded.
    Form* form() const { return form_; }
    // The form is being dropped: from now on the window neither reads it nor hands it the user's actions.
    void forget();

    // A user's action on this window, run as the model's own (nothing once the form is gone).
    void act(const std::function<void()>& action);

    // Catching up with the model: the window's own properties; one control (bound when it is new); the
    // stacking of a container's controls; the focus.
    void syncForm();
    void syncControl(Control& control);
    void restack(const Control* container);
    void syncFocus();

    // Moves the focus as Tab (forward) or Shift+Tab does.
    void moveFocus(bool forward);
    // Ctrl+Tab and Ctrl+Page Down turn the shown tab strip to its next page, Ctrl+Shift+Tab and Ctrl+Page Up
    // to the one before, round the ends; the focus goes to the new page's first control. False for any
    // other key.
    bool pageKey(const QKeyEvent& key);

    QWidget* widget(const Control& control) const;
    ControlBinding* binding(const Control& control) const;
    // The option buttons of the group `option` belongs to (those of its container) that the user can
    // reach, in stacking order.
    std::vector<Control*> optionGroup(const Control& option) const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ControlBinding& bind(Control& control);
    bool frameless() const;
    int border() const;
    // The control whose widget holds Qt's focus in this window, nullptr when none does.
    Control* focusedControl() const;

    View& view_;
    Form* form_;
    QWidget* client_;
    std::map<const Control*, std::unique_ptr<ControlBinding>> bindings_;
    bool placed_ = false;
    // The desktop's frame around the window when it was last hidden.
    QMargins frame_;
    bool syncing_ = false;
    // The window has just been shown: its focus shows as the keyboard's.
    bool shownFocus_ = false;
    // The control that had Qt's focus when the user last left the window (compared, never read).
    const Control* leftWith_ = nullptr;
    bool left_ = false;
};

} // namespace tolvern
