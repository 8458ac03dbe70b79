// The link between one control and its widget: the control's properties flow into the widget, and the
// user's clicks, keys and mouse moves on the widget flow into the control as the model's user actions.
#pragma once

#include "platform/Control.h"

#include <QObject>
#include <QPixmap>
#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tolvern {

class FormWindow;

class ControlBinding : public QObject {
public:
    ControlBinding(FormWindow& window, Control& control);
    Control& control() const { return control_; }
    QWidget* widget() const { return bound_; }
    // Where the controls that this one contains are placed.
    virtual QWidget* inner() const { return bound_; }

    // Brings the widget up to date with every property of the control.
    virtual void sync();

protected:
    // The widget this binding drives; `takesFocus` as the control can hold the focus.
    void setWidget(QWidget* widget, bool takesFocus);
    // A widget inside the driven one that takes the user's clicks and keys itself (a tab strip's tabs): what
    // the user cannot reach takes none there either.
    void watchPart(QWidget* part);
    // The user's clicks on a widget that has no click of its own (labels, images, frames) reach the
    // control as its Click and DblClick.
    void routeClicks() { routeClicks_ = true; }
    // The place in the container's pixels (lines override it: theirs may run backwards).
    virtual QRect place() const;
    // Runs a user's action on this control as the model's own; nothing once the form is gone.
    void act(const std::function<void()>& action) const;
    bool live() const;
    QPixmap picture(const std::string& file) const;
    // The widget's colours: text in foreColor, background in backColor (`role` names the background).
    void applyColors(QWidget* w, int backRole) const;
    // Disabled, the widget shows the button face in `role` behind its grey text, as the toolkit's
    // disabled boxes do, so that it looks disabled empty too.
    static void applyDisabledFace(QWidget* w, int role);
    bool eventFilter(QObject* watched, QEvent* event) final;
    // The events of the widget (or of what else the binding watches) the user can reach; true eats one.
    virtual bool handleEvent(QObject* watched, QEvent* event);

    FormWindow& window_;
    Control& control_;

private:
    QWidget* bound_ = nullptr;
    std::vector<const QObject*> parts_;
    bool routeClicks_ = false, doubleClicked_ = false;
};

std::unique_ptr<ControlBinding> MakeBinding(FormWindow& window, Control& control, QWidget* parent);

// One maker per kind of control.
std::unique_ptr<ControlBinding> BindCommandButton(FormWindow& w, CommandButton& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindOptionButton(FormWindow& w, OptionButton& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindCheckBox(FormWindow& w, CheckBox& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindTextBox(FormWindow& w, TextBox& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindComboBox(FormWindow& w, ComboBox& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindListBox(FormWindow& w, ListControl& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindDriveList(FormWindow& w, DriveList& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindDirList(FormWindow& w, DirList& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindLabel(FormWindow& w, Label& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindImage(FormWindow& w, Image& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindFrame(FormWindow& w, Frame& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindPictureBox(FormWindow& w, PictureBox& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindLine(FormWindow& w, Line& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindShape(FormWindow& w, Shape& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindFlexGrid(FormWindow& w, FlexGrid& c, QWidget* parent);
std::unique_ptr<ControlBinding> BindTabStrip(FormWindow& w, TabStrip& c, QWidget* parent);

} // namespace tolvern
