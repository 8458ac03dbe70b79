// Command buttons, option buttons and check boxes. Qt flips a button's state on a click by itself; the
// model decides (an option group, a handler that refuses), so the state is always read back from it.
#include "gui/ControlBinding.h"

#include "gui/FormWindow.h"

#include <QCheckBox>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <type_traits>
#include <vector>

namespace tolvern {

namespace {

// A picture button's icon: the picture, and the disabled picture while disabled.
void SetPictures(QAbstractButton* button, const QPixmap& picture, const QPixmap& disabled) {
    QIcon icon;
    if (!picture.isNull()) icon.addPixmap(picture, QIcon::Normal);
    if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
    button->setIcon(icon);
    button->setIconSize(picture.isNull() ? disabled.size() : picture.size());
}

// Option buttons and check boxes wrap a caption longer than their width onto the next line, as the
// toolkit does, where Qt's own would run out of the control. Their background is the control's back
// colour (Qt's buttons would fill with the button colour).
template <class Button> class WrappingButton : public Button {
public:
    explicit WrappingButton(QWidget* parent) : Button(parent) {
        this->setBackgroundRole(QPalette::Window);
        this->setAutoFillBackground(true);
    }
    void setCaption(const QString& caption) {
        if (caption == caption_) return;
        caption_ = caption;
        this->update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr bool radio = std::is_base_of_v<QRadioButton, Button>;
        QStylePainter painter(this);
        QStyleOptionButton option;
        this->initStyleOption(&option);
        option.text.clear();
        painter.drawControl(radio ? QStyle::CE_RadioButton : QStyle::CE_CheckBox, option);
        const QRect text = this->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, this);
        this->style()->drawItemText(&painter, text,
                                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                    this->palette(), this->isEnabled(), lines(text.width()), QPalette::WindowText);
    }
    // The caption is part of the button.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

private:
    // The original's captions push the rest of a caption too long for one line onto the next with a run
    // of blanks: where the caption wraps, such a run ends its line, however wide the blanks are here.
    QString lines(int width) const {
        if (this->fontMetrics().horizontalAdvance(caption_) <= width) return caption_;
        static const QRegularExpression Run(QStringLiteral("(?<=\\S) {4,}(?=\\S)"));
        return QString(caption_).replace(Run, QStringLiteral("\n"));
    }

    QString caption_;
};

// A push button whose picture may cover its whole face (the toolbar's): the focus shows as the toolkit's
// dotted rectangle drawn over the picture, where the style's own would lie under it, inside the part of
// the button the user sees (the toolbar's buttons lie behind bands and separators that leave an opening).
class PictureButton : public QPushButton {
public:
    explicit PictureButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPushButton::paintEvent(event);
        if (!hasFocus() || icon().isNull()) return;
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(shownPart().adjusted(3, 3, -4, -4));
    }

private:
    // The part of the button no control in front of it covers (less the slivers between them).
    QRect shownPart() const {
        QRegion shown(rect());
        const QObjectList& siblings = parentWidget()->children();
        for (qsizetype i = siblings.indexOf(this) + 1; i < siblings.size(); ++i)
            if (const auto* w = qobject_cast<const QWidget*>(siblings[i]); w != nullptr && !w->isHidden())
                shown -= w->geometry().translated(-pos());
        constexpr int Sliver = 4;
        QRect opening;
        for (const QRect& part : shown)
            if (part.width() > Sliver && part.height() > Sliver) opening |= part;
        return opening;
    }
};

class CommandButtonBinding : public ControlBinding {
public:
    CommandButtonBinding(FormWindow& w, CommandButton& c, QWidget* parent)
        : ControlBinding(w, c), button_(c), widget_(new PictureButton(parent)) {
        setWidget(widget_, true);
        connect(widget_, &QPushButton::clicked, this, [this] { act([this] { button_.userClick(); }); });
    }

    void sync() override {
        ControlBinding::sync();
        widget_->setText(QString::fromStdString(button_.caption()));
        if (button_.graphical) {
            SetPictures(widget_, picture(button_.picture()), picture(button_.disabledPicture()));
            applyColors(widget_, QPalette::Button);
        } else {
            widget_->setIcon(QIcon());
        }
    }

protected:
    // Enter presses the focused button, as Space does.
    bool handleEvent(QObject* watched, QEvent* event) override {
        if (watched == widget_ && live() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                act([this] { button_.userClick(); });
                return true;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    CommandButton& button_;
    QPushButton* widget_;
};

// A plain option button is a radio button; a graphical one a push button that stays down while set.
// Qt's own grouping stays off: the model keeps the group.
class OptionButtonBinding : public ControlBinding {
public:
    OptionButtonBinding(FormWindow& w, OptionButton& c, QWidget* parent) : ControlBinding(w, c), option_(c) {
        if (c.graphical) {
            widget_ = new PictureButton(parent);
        } else {
            radio_ = new WrappingButton<QRadioButton>(parent);
            widget_ = radio_;
        }
        widget_->setCheckable(true);
        widget_->setAutoExclusive(false);
        setWidget(widget_, true);
        connect(widget_, &QAbstractButton::clicked, this, [this] {
            act([this] { option_.userClick(); });
            if (live()) widget_->setChecked(option_.value());
        });
    }

    void sync() override {
        ControlBinding::sync();
        if (radio_ != nullptr)
            radio_->setCaption(QString::fromStdString(option_.caption()));
        else
            widget_->setText(QString::fromStdString(option_.caption()));
        widget_->setChecked(option_.value());
        if (option_.graphical) {
            const bool down = option_.value() && !option_.downPicture().empty();
            SetPictures(widget_, picture(down ? option_.downPicture() : option_.picture()), QPixmap());
            applyColors(widget_, QPalette::Button);
        } else {
            applyColors(widget_, QPalette::Window);
        }
    }

protected:
    // The arrow keys move to the group's next or previous button and set it, round from the last to the
    // first, as in desktop programs.
    bool handleEvent(QObject* watched, QEvent* event) override {
        if (watched == widget_ && live() && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
            if (forward || key == Qt::Key_Up || key == Qt::Key_Left) {
                const std::vector<Control*> group = window_.optionGroup(option_);
                const auto at = std::find(group.begin(), group.end(), &option_);
                if (at == group.end()) return true;
                const auto size = static_cast<std::ptrdiff_t>(group.size());
                const std::ptrdiff_t i = ((at - group.begin()) + (forward ? 1 : size - 1)) % size;
                auto* to = static_cast<OptionButton*>(group[static_cast<std::size_t>(i)]);
                act([to] { to->userClick(); });
                return true;
            }
        }
        return ControlBinding::handleEvent(watched, event);
    }

private:
    OptionButton& option_;
    QAbstractButton* widget_;
    WrappingButton<QRadioButton>* radio_ = nullptr;
};

class CheckBoxBinding : public ControlBinding {
public:
    CheckBoxBinding(FormWindow& w, CheckBox& c, QWidget* parent)
        : ControlBinding(w, c), check_(c), widget_(new WrappingButton<QCheckBox>(parent)) {
        setWidget(widget_, true);
        connect(widget_, &QCheckBox::clicked, this, [this] {
            act([this] { check_.userClick(); });
            if (live()) syncValue();
        });
    }

    void sync() override {
        ControlBinding::sync();
        widget_->setCaption(QString::fromStdString(check_.caption()));
        applyColors(widget_, QPalette::Window);
        syncValue();
    }

private:
    void syncValue() {
        static const Qt::CheckState States[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
        const int v = check_.value();
        widget_->setCheckState(v >= 0 && v <= 2 ? States[v] : Qt::Unchecked);
    }

    CheckBox& check_;
    WrappingButton<QCheckBox>* widget_;
};

} // namespace

std::unique_ptr<ControlBinding> BindCommandButton(FormWindow& w, CommandButton& c, QWidget* parent) {
    return std::make_unique<CommandButtonBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindOptionButton(FormWindow& w, OptionButton& c, QWidget* parent) {
    return std::make_unique<OptionButtonBinding>(w, c, parent);
}

std::unique_ptr<ControlBinding> BindCheckBox(FormWindow& w, CheckBox& c, QWidget* parent) {
    return std::make_unique<CheckBoxBinding>(w, c, parent);
}

} // namespace tolvern
