// A spin box: numbers in its range by its step, or the texts of its rows
// (field 1 of its queue, or of its FROM text); a list's in-place editor, say.
// Leaving it after a change accepts the change, as an entry does.
#include "platform/data/Queue.h"
#include "platform/text/Codepage.h"
#include "platform/ui/NumberPicture.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"
#include "platform/ui/view/ControlViews.h"
#include "platform/ui/view/TextRows.h"
#include "platform/ui/view/TypedControlView.h"

#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>

namespace platform {
namespace {

// A QSpinBox that, once given rows, shows row texts in place of numbers: its value is then a row
// number from 1 to the queue's record count. Without rows it is an ordinary numeric spin box.
class QueueSpinBox : public QSpinBox {
public:
    QueueSpinBox(QueueBase* rows, QWidget* parent) : QSpinBox(parent) {
        // The widest non-negative range until something narrows it: fitRange replaces it when rows
        // are given, and SpinView may replace it from the picture when there are none.
        setRange(0, 0x7FFFFFFF);
        setRows(rows);
    }
    ~QueueSpinBox() override { detach(); }
    void setRows(QueueBase* rows) {
        detach();
        rows_ = rows;
        if (!rows_) return;
        setWrapping(true);
        // Each change to the queue refits the range, so the value stays a row number as rows come
        // and go.
        listener_ = rows_->listen({.after = [this](const QueueChange&) { fitRange(); }});
        fitRange();
    }
    void detach() {
        // Removes the listener so a later queue change no longer calls fitRange on this box. The
        // destructor and SpinView::detach both call this.
        if (rows_) rows_->unlisten(listener_);
        rows_ = nullptr;
    }
    bool showsRows() const { return rows_ != nullptr; }
    bool stepping() const { return stepping_; }
    // The text goes through valueFromText. With rows, it is matched against the row texts, and
    // text that matches no row leaves the value as it was.
    void showText(const QString& text) { setValue(valueFromText(text)); }
    QLineEdit* edit() const { return lineEdit(); }

protected:
    QString textFromValue(int value) const override {
        if (!rows_) return QSpinBox::textFromValue(value);
        // Rows count from 1, so value 0, or any value above the record count, gives empty text.
        // For example, with 3 records, value 4 shows nothing.
        const bool inQueue = value >= 1 && static_cast<std::size_t>(value) <= rows_->records();
        return inQueue ? toQString(clip(rows_->rowText(static_cast<std::size_t>(value), 1))) : QString();
    }
    int valueFromText(const QString& text) const override {
        if (!rows_) return static_cast<int>(leadingNumber(fromQString(text)));
        // Scans the rows in order and stops at the first match, so duplicate row texts always
        // resolve to the lowest row. The comparison ignores case and the text's surrounding
        // spaces.
        for (int row = 1; static_cast<std::size_t>(row) <= rows_->records(); ++row)
            if (textFromValue(row).compare(text.trimmed(), Qt::CaseInsensitive) == 0) return row;
        return value();
    }
    // Any typed text is accepted. valueFromText decides what it means, so row texts that are not
    // numbers are never blocked while typing.
    QValidator::State validate(QString&, int&) const override { return QValidator::Acceptable; }
    // An arrow clicked or pressed, which the text change it makes tells apart from typing.
    void stepBy(int steps) override {
        // stepping_ is true only during the base class's step, so any textChanged emitted from
        // inside it is seen by SpinView as a step.
        stepping_ = true;
        QSpinBox::stepBy(steps);
        stepping_ = false;
    }

private:
    // The upper bound is at least 1, so an empty queue still gives the valid range 1..1. Its only
    // value, 1, exceeds the record count of 0 and so shows empty text.
    void fitRange() { setRange(1, std::max(1, static_cast<int>(rows_->records()))); }

    QueueBase* rows_ = nullptr;
    int listener_ = 0;
    bool stepping_ = false;
};

// A double click on the spin box's text becomes its key, for alert keys.
class DoubleClickAsKey : public QObject {
public:
    DoubleClickAsKey(QObject* parent, std::function<void()> pressed) : QObject(parent), pressed_(std::move(pressed)) {}

protected:
    // Only double clicks are consumed. Every other event passes on, because false is returned.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonDblClick) return false;
        pressed_();
        return true;
    }

private:
    std::function<void()> pressed_;
};

class SpinView : public TypedControlView {
public:
    using TypedControlView::TypedControlView;

    QWidget* create(const ControlSpec& s, QWidget* parent, const QFont&) override {
        // With no FROM queue (s.from null), the box is numeric and takes its range from the text's
        // number picture, if it has one.
        spin_ = new QueueSpinBox(s.from, parent);
        // Without a range, what its picture's digits write.
        if (const std::optional<NumberPicture> number = numberPicture(s.text); number && !s.from)
            spin_->setRange(static_cast<int>(std::max<long long>(smallestNumber(*number), -0x7FFFFFFF)),
                            static_cast<int>(std::min<long long>(largestNumber(*number), 0x7FFFFFFF)));
        // textChanged fires both for arrow steps and for typing. The stepping flag routes steps to
        // userStepped and everything else to typed.
        QObject::connect(spin_, &QSpinBox::textChanged, spin_, [this](const QString& t) {
            if (spin_->stepping())
                stepped(t);
            else
                typed(t);
        });
        acceptWhenLeft(spin_);
        // The filter sits on the line edit, where the double click lands. It is a child of spin_,
        // so it goes when the box goes. The key is reported only while the window has a model.
        spin_->edit()->installEventFilter(new DoubleClickAsKey(spin_, [this] {
            if (window().model()) model().userPressedKey(KEY::MouseLeft2, number());
        }));
        return spin_;
    }
    void detach() override { spin_->detach(); }

protected:
    bool applyOwn(Long prop) override {
        switch (prop) {
            case PROP::RangeLow:
            case PROP::RangeHigh:
                // With rows shown, the range is the row count, so the program's RangeLow and
                // RangeHigh are not applied, yet the property still counts as handled.
                if (!spin_->showsRows())
                    spin_->setRange(model().numberProperty(number(), PROP::RangeLow),
                                    model().numberProperty(number(), PROP::RangeHigh));
                return true;
            // A step of 0 or less becomes 1.
            case PROP::Step: spin_->setSingleStep(std::max<Long>(1, model().numberProperty(number(), prop))); return true;
            case PROP::From: {
                // The rows go with the spin box, after it has let them go.
                TextRows* old = textRows_;
                // setRows detaches from the old rows before they are deleted, so the old queue
                // holds no listener into the box when it goes.
                textRows_ = new TextRows(model().property(number(), prop), spin_);
                spin_->setRows(textRows_);
                delete old;
                // The value's meaning has changed with the rows, so the screen text is matched
                // again against the new rows.
                showText();
                return true;
            }
            default: return applyToLine(spin_->edit(), prop);
        }
    }
    void showText() override { spin_->showText(screen()); }

private:
    void stepped(const QString& text) {
        // Steps made while the program applies its own changes are not reported back as the
        // user's.
        if (window().model() && !applying()) model().userStepped(number(), fromQString(text));
    }

    QueueSpinBox* spin_ = nullptr;
    TextRows* textRows_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlView> makeSpinView(WindowView& w, Long n) { return std::make_unique<SpinView>(w, n); }

}  // namespace platform
