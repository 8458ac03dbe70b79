// The tab strip: a row of tabs over a raised panel. The pages are the screen's own frames, laid over the
// panel's client area; the user's pick reaches the model as userSelectTab, so the screen's Click decides.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"
#include "gui/Look.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <qdrawutil.h>

namespace tolvern {

namespace {

// The tabs take the height between the strip's top and its client area.
constexpr int TabsHeight = 360; // twips

class TabPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int top = Pixels(TabsHeight) - 2;
        qDrawWinPanel(&painter, QRect(0, top, width(), height() - top), palette(), false);
    }
};

class TabStripBinding : public ControlBinding {
public:
    TabStripBinding(FormWindow& w, TabStrip& c, QWidget* parent)
        : ControlBinding(w, c), strip_(c), widget_(new TabPanel(parent)), tabs_(new QTabBar(widget_)) {
        widget_->setAutoFillBackground(true);
        tabs_->setDrawBase(false);
        tabs_->setExpanding(false);
        setWidget(widget_, false);
        watchPart(tabs_);
        connect(tabs_, &QTabBar::tabBarClicked, this, [this](int i) { pick(i); });
        connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
            if (i + 1 != strip_.selectedTab()) pick(i);
        });
    }

    void sync() override {
        ControlBinding::sync();
        const QSignalBlocker block(tabs_);
        applyColors(widget_, QPalette::Window);
        tabs_->setFont(widget_->font());
        tabs_->setGeometry(0, 0, widget_->width(), Pixels(TabsHeight));
        if (shownTabs_ != strip_.tabs()) {
            while (tabs_->count() > 0)
                tabs_->removeTab(0);
            for (const std::string& caption : strip_.tabs())
                tabs_->addTab(QString::fromStdString(caption));
            shownTabs_ = strip_.tabs();
        }
        tabs_->setCurrentIndex(strip_.selectedTab() - 1);
    }

private:
    void pick(int i) {
        if (!live() || i < 0) return;
        act([this, i] { strip_.userSelectTab(i + 1); });
        if (live()) sync();
    }

    TabStrip& strip_;
    TabPanel* widget_;
    QTabBar* tabs_;
    std::vector<std::string> shownTabs_;
};

} // namespace

std::unique_ptr<ControlBinding> BindTabStrip(FormWindow& w, TabStrip& c, QWidget* parent) {
    return std::make_unique<TabStripBinding>(w, c, parent);
}

} // namespace tolvern
