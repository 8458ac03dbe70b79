// The observer side of the view: which window hears which change, and when the windows catch up.
#include "gui/View.h"

#include "gui/FormWindow.h"
#include "program/Program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <utility>

namespace tolvern {

namespace {

// How often the view asks the desktop what it could not open: soon enough to follow the print at once.
constexpr int UnopenedPoll = 250; // milliseconds

} // namespace

View::View(Program& program) : program_(program) {
    program_.forms.setObserver(this);
    for (Form* form : program_.forms.loaded())
        formLoaded(*form);
    flush();
    // What the desktop could not open is told once the desktop gives up on it: the view asks while the
    // user works, never waiting, and shows each message when no other box or dialog holds the screen.
    auto* unopened = new QTimer(this);
    connect(unopened, &QTimer::timeout, this, [this] {
        if (syncing_ || QApplication::activeModalWidget() != nullptr) return;
        for (const std::string& text : program_.desktop.unopened())
            act([this, &text] { program_.MsgBox(text); });
    });
    unopened->start(UnopenedPoll);
}

View::~View() {
    if (program_.forms.observer() == this) program_.forms.setObserver(nullptr);
    for (auto& [form, window] : windows_) {
        window->forget();
        delete window;
    }
}

void View::act(const std::function<void()>& action) {
    if (syncing_) return;
    program_.userAction(action);
    flush();
    // Only a running event loop is left: before it starts, the caller sees the end for itself.
    if ((program_.ended() || program_.forms.loaded().empty()) && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(program_.exitCode());
}

void View::flush() {
    if (syncing_) return;
    scheduled_ = false;
    struct Syncing {
        bool& flag;
        ~Syncing() { flag = false; }
    } guard{syncing_ = true};
    // Catching up may change the model again (a centred window records where it went): a few rounds.
    for (int round = 0; round < 4; ++round) {
        const std::set<Control*> controls = std::exchange(dirtyControls_, {});
        const std::set<Form*> forms = std::exchange(dirtyForms_, {});
        if (controls.empty() && forms.empty()) break;
        std::set<std::pair<FormWindow*, const Control*>> containers;
        for (Control* control : controls)
            if (FormWindow* w = window(control->form())) {
                w->syncControl(*control);
                containers.emplace(w, control->container());
            }
        for (const auto& [w, container] : containers)
            w->restack(container);
        for (Form* form : forms)
            if (FormWindow* w = window(*form)) w->syncForm();
    }
    for (FormWindow* w : windows())
        w->syncFocus();
}

FormWindow* View::window(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QWidget* View::widget(const Control& control) const {
    FormWindow* w = window(control.form());
    return w == nullptr ? nullptr : w->widget(control);
}

std::vector<FormWindow*> View::windows() const {
    std::vector<FormWindow*> result;
    for (Form* form : program_.forms.loaded())
        if (FormWindow* w = window(*form)) result.push_back(w);
    return result;
}

QPixmap View::picture(const std::string& file) {
    if (file.empty()) return {};
    auto it = pictures_.find(file);
    if (it == pictures_.end()) {
        const auto path = program_.dataFolder() / file;
        it = pictures_.emplace(file, QPixmap(QString::fromStdU16String(path.u16string()))).first;
    }
    return it->second;
}

void View::formLoaded(Form& form) {
    if (windows_.count(&form) != 0) return;
    auto* w = new FormWindow(*this, form);
    windows_.emplace(&form, w);
    dirtyForms_.insert(&form);
    schedule();
}

// The form is dropped at the end of the action, possibly from inside a handler of one of its own
// widgets: the window stops talking to it now and goes once the event loop is back.
void View::formUnloaded(Form& form) {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    FormWindow* w = it->second;
    windows_.erase(it);
    dirtyForms_.erase(&form);
    std::erase_if(dirtyControls_, [&](Control* c) { return &c->form() == &form; });
    w->forget();
    w->hide();
    w->deleteLater();
}

void View::formChanged(Form& form) {
    if (windows_.count(&form) == 0) return;
    dirtyForms_.insert(&form);
    schedule();
}

void View::controlChanged(Control& control) {
    if (windows_.count(&control.form()) == 0) return;
    dirtyControls_.insert(&control);
    schedule();
}

void View::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        if (scheduled_) flush();
    });
}

} // namespace tolvern
