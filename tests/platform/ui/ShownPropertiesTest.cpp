// The walk through the restyle catalogue: for every standard property on
// every control type that has it, a small window of that type is opened
// offscreen, the property is written through the model, and what the user
// gets is looked at: the rendered pixels and the widget's state (font, tip,
// cursor, visibility, geometry, ...). A pair the view cannot show must at
// least read back what was written.
#include "platform/data/Queue.h"
#include "platform/data/Record.h"
#include "platform/drive/Driver.h"
#include "platform/fiber/Scheduler.h"
#include "platform/text/Codepage.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"
#include "platform/ui/view/ShownProperties.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <map>
#include <set>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Single-field rows that list, combo, dropcombo and droplist samples take as their source.
#define SAMPLEROW_FIELDS(X) X(CString<40>, NAME)
struct SampleRow {
    TABLOOM_RECORD(SampleRow, "", SAMPLEROW_FIELDS)
};

namespace C = CREATE;

// What the user gets from a control or window: its picture and its state.
struct Look {
    QImage picture;
    std::string state;
    // The defaulted equality compares the image, including its size, format and pixels, and also
    // the state string. A change to either one makes two looks differ.
    bool operator==(const Look&) const = default;
};

// A scroll bar policy written as its integer, for use in state strings.
std::string policy(Qt::ScrollBarPolicy p) { return std::to_string(static_cast<int>(p)); }

// The state of a widget that a picture need not show.
std::string stateOf(const QWidget* w) {
    // Fields are joined with '|' so that the values of neighbouring fields cannot run together
    // into the same string. Enabled and visible-to-parent are appended as two adjacent digits.
    std::string s = fromQString(w->toolTip()) + "|" + fromQString(w->statusTip()) + "|" +
                    std::to_string(w->cursor().shape()) + "|" + std::to_string(w->focusPolicy()) + "|" +
                    std::to_string(w->isEnabled()) + std::to_string(w->isVisibleTo(w->parentWidget())) + "|" +
                    std::to_string(w->x()) + "," + std::to_string(w->y()) + "," + std::to_string(w->width()) + "," +
                    std::to_string(w->height()) + "|" + fromQString(w->font().toString()) + "|";
    // Each matching cast below adds that kind's own state. A widget matching several kinds, such
    // as a QPushButton, which is also a QAbstractButton, collects every part.
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) s += std::to_string(b->autoRepeat());
    if (auto* b = qobject_cast<const QPushButton*>(w)) s += std::to_string(b->isDefault()) + std::to_string(b->isFlat());
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        s += std::to_string(e->maxLength()) + std::to_string(e->isReadOnly()) + std::to_string(e->echoMode());
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        s += std::to_string(t->lineWrapMode()) + std::to_string(t->overwriteMode()) + std::to_string(t->isReadOnly());
    // Covers the plain text edit and the item views, whose scroll bar policies are what HSCROLL
    // and VSCROLL change.
    if (auto* a = qobject_cast<const QAbstractScrollArea*>(w))
        s += policy(a->horizontalScrollBarPolicy()) + policy(a->verticalScrollBarPolicy());
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        // A combo's dropped list contributes its width, row height, highlight colours and
        // policies. Properties that affect only the dropped list therefore still change the state.
        s += std::to_string(c->maxVisibleItems()) + "," + std::to_string(c->view()->minimumWidth()) + "," +
             std::to_string(c->view()->sizeHintForRow(0)) + "," +
             fromQString(c->view()->palette().color(QPalette::Highlight).name()) +
             fromQString(c->view()->palette().color(QPalette::HighlightedText).name()) + "," +
             policy(c->view()->horizontalScrollBarPolicy()) + policy(c->view()->verticalScrollBarPolicy());
        for (int i = 0; i < c->count(); ++i) s += "," + fromQString(c->itemText(i));
        // An editable combo also adds its line edit's state, through the same function.
        if (c->lineEdit()) s += stateOf(c->lineEdit());
    }
    // A spin box adds its range, its step, and the state of the line edit found inside it.
    if (auto* spin = qobject_cast<const QSpinBox*>(w))
        s += std::to_string(spin->minimum()) + "," + std::to_string(spin->maximum()) + "," +
             std::to_string(spin->singleStep()) + "," + stateOf(spin->findChild<QLineEdit*>());
    if (auto* bar = qobject_cast<const QProgressBar*>(w))
        s += std::to_string(bar->minimum()) + "," + std::to_string(bar->maximum());
    if (auto* sheet = qobject_cast<const QTabWidget*>(w)) {
        s += std::to_string(sheet->tabPosition()) + std::to_string(sheet->documentMode()) +
             std::to_string(sheet->usesScrollButtons());
        // Each tab adds its tip, enabled flag and visibility, so per-tab properties change the
        // state.
        for (int i = 0; i < sheet->count(); ++i)
            s += "," + fromQString(sheet->tabToolTip(i)) + std::to_string(sheet->isTabEnabled(i)) +
                 std::to_string(sheet->isTabVisible(i));
    }
    return s;
}

// A menu action has no widget of its own, so its text, message, enabled flag and visibility serve
// as its state.
std::string stateOf(const QAction* a) {
    return fromQString(a->text()) + "|" + fromQString(a->statusTip()) + "|" + std::to_string(a->isEnabled()) +
           std::to_string(a->isVisible());
}

// Pixels within a small distance of the colour.
int pixelsOf(const QImage& image, const QColor& color) {
    int count = 0;
    // Converting to RGB32 lets pixelColor read grabs and icons of any format the same way.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor p = rgb.pixelColor(x, y);
            // A pixel counts when its summed red, green and blue differences are at most 60. For
            // example, (0, 230, 20) against green (0, 255, 0) differs by 0 + 25 + 20 = 45 and
            // counts, while (0, 180, 0) differs by 75 and does not.
            if (std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) +
                    std::abs(p.blue() - color.blue()) <= 60)
                ++count;
        }
    return count;
}

// A window of one type (the window itself, or a control "?C" in one) open on
// a thread of its own.
class Sample {
public:
    // The window runs on its own thread until CloseWindow. window_ points at the Window on that
    // thread's stack and is reset when the loop ends, so opened() reports whether the window is
    // still up.
    Sample(Long type, Queue<SampleRow>& rows, CString<40>& value) : type_(type) {
        START([this, spec = specFor(type, rows, value)] {
            Window w(spec);
            window_ = &w;
            w.open();
            while (w.accept()) {
            }
            window_ = nullptr;
        });
        drive::settle();
        // A frame sample has no ?C. control_ stays 0, which set, get and setProperty address as
        // the window itself.
        if (window_ && !isFrame()) control_ = window_->equate("?C");
    }
    ~Sample() {
        // Closes the window and settles, so each sample's thread is gone before the next sample
        // opens.
        if (window_) window_->post({EVENT::CloseWindow, 0, 0});
        drive::settle();
    }
    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    bool opened() const { return window_ != nullptr; }
    Window& window() const { return *window_; }
    Long control() const { return control_; }
    Long type() const { return type_; }
    bool isFrame() const { return type_ == C::window || type_ == C::application; }
    bool isMenu() const { return type_ == C::menu || type_ == C::item; }

    void set(Long prop, const std::string& value) {
        // Every write is followed by a settle, so a look taken right afterwards already reflects
        // it.
        window_->setProperty(control_, prop, value);
        drive::settle();
    }
    std::string get(Long prop) const { return window_->property(control_, prop); }

    QAction* action() const { return window_->view()->action(control_); }
    // The widget that shows the control; a tab shows on its sheet.
    QWidget* widget() const {
        // A frame is looked at through its outer widget rather than through any single control.
        if (isFrame()) return window_->view()->outer();
        if (type_ == C::tab) return window_->view()->widget(window_->equate("?S"));
        return window_->view()->widget(control_);
    }
    // Where a frame's fonts and tips show: its string.
    QWidget* textWidget() const {
        return isFrame() ? window_->view()->widget(window_->equate("?S")) : widget();
    }

    Look look() const {
        // A menu's only picture is its action's icon at 16x16, and its state is the action's.
        if (isMenu()) return {action()->icon().pixmap(16, 16).toImage(), stateOf(action())};
        QWidget* w = widget();
        Look look{w->grab().toImage(), stateOf(w)};
        // Frames add their window state, size limits, stays-on-top flag, the view's cursor and the
        // state of their ?S string, so frame-only properties change the look.
        if (isFrame()) {
            look.state += "|" + std::to_string(w->windowState()) + "|" + std::to_string(w->minimumWidth()) + "," +
                          std::to_string(w->minimumHeight()) + "," + std::to_string(w->maximumWidth()) + "," +
                          std::to_string(w->maximumHeight()) + "|" +
                          std::to_string(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) + "|" +
                          std::to_string(window_->view()->cursor().shape()) + "|" + stateOf(textWidget());
            // The status bar's font counts too, so StatusFont changes the look. Every spec here
            // asks for a status bar.
            if (QStatusBar* bar = window_->view()->statusBar()) look.state += fromQString(bar->font().toString());
        }
        return look;
    }

private:
    // Builds a 220x120 window with a status bar and one control ?C at (10, 10, 120, 40). Types
    // that need a parent, children, a source or a picture get them here. Menus, radios and tabs
    // return early with specs of their own.
    static WindowSpec specFor(Long type, Queue<SampleRow>& rows, CString<40>& value) {
        const Rect at{10, 10, 120, 40};
        // Types that take value as their variable, so that text and AUTO have something to show.
        static const std::set<Long> bound = {C::sstring, C::entry,    C::combo, C::spin,  C::text,
                                             C::dropcombo, C::droplist, C::check, C::option, C::progress};
        ControlSpec c{.type = type, .label = "?C", .text = "Sample", .at = at};
        if (bound.contains(type)) c.use = bind(value);
        WindowSpec w{.label = "W", .title = "Sample", .at = {0, 0, 220, 120}, .statusBar = true};
        switch (type) {
            case C::window:
            case C::application:
                w.type = type;
                // A frame's string ?S is bound to value and shows a picture. Fonts, tips and AUTO
                // are checked on it.
                w.controls = {{.type = C::sstring, .label = "?S", .text = "@s20", .at = {10, 10, 0, 0}, .use = bind(value)}};
                if (type == C::application)
                    w.menubar = {{.type = C::menu, .label = "?M", .text = "&File"}};
                return w;
            case C::menu:
            case C::item:
                // A menu of the bar shows no icon: the one sampled is a submenu.
                w.type = C::application;
                w.menubar = {{.type = C::menu, .label = "?M", .text = "&File",
                              .children = {{.type = type, .label = "?C", .text = "&Open",
                                            .children = {{.type = C::item, .label = "?I", .text = "&Last"}}}}}};
                return w;
            case C::sstring:
            case C::entry:
            case C::combo:
            case C::dropcombo:
            // Typed controls show value through a picture, which the Text probe for these types
            // then shortens.
            case C::spin: c.text = "@s20"; break;
            case C::image: c.text.clear(); break;
            case C::list:
            // List-like types get a format with one column, so their rows show NAME.
            case C::droplist: c.format = "80L(2)@s20@"; break;
            case C::radio:
                // A radio needs an option box around it. The box holds the variable, and the radio
                // is the ?C sampled.
                w.controls = {{.type = C::option, .label = "?O", .text = "Options", .at = {5, 5, 150, 60},
                               .use = bind(value), .children = {{.type = C::radio, .label = "?C", .text = "Sample",
                                                                 .at = {10, 15, 80, 12}}}}};
                return w;
            case C::option:
                c.children = {{.type = C::radio, .label = "?R", .text = "Sample", .at = {20, 25, 80, 12}}};
                break;
            case C::group:
                c.children = {{.type = C::string, .label = "?G", .text = "Inside", .at = {20, 25, 0, 0}}};
                break;
            case C::sheet:
                c.children = {{.type = C::tab, .label = "?T1", .text = "First tab"},
                              {.type = C::tab, .label = "?T2", .text = "Second"}};
                c.at = {5, 5, 180, 80};
                break;
            case C::tab:
                // The sampled tab is the first of sheet ?S. widget() therefore returns ?S, and tab
                // properties are read at index 0.
                w.controls = {{.type = C::sheet, .label = "?S", .at = {5, 5, 180, 80},
                               .children = {{.type = C::tab, .label = "?C", .text = "First tab"},
                                            {.type = C::tab, .label = "?T2", .text = "Second"}}}};
                return w;
            case C::toolbar:
                c.at = {0, 0, 0, 20};
                // The toolbar holds a button, so its look has content beyond its background.
                c.children = {{.type = C::button, .label = "?B", .text = "Go", .at = {2, 2, 30, 14}}};
                break;
            default: break;
        }
        // Only list-like types read the rows.
        if (type == C::list || type == C::combo || type == C::dropcombo || type == C::droplist) c.from = &rows;
        w.controls = {c};
        return w;
    }

    Long type_;
    // Null when the sample's loop has ended, or when its thread never opened a window.
    Window* window_ = nullptr;
    // 0 for frames, which then stand for the window itself.
    Long control_ = 0;
};

using Check = std::function<void(const Sample&)>;

// Two values whose looks must differ, writes that come first, and what the
// second value must show.
struct Probe {
    // before is written and the look is captured, then after is written. The two looks must
    // differ, and after must read back unchanged.
    std::string before, after;
    std::vector<std::pair<Long, std::string>> setup = {};
    Check check = nullptr;
    bool selectText = false;  // the look needs the control's text selected
};

const QColor kGreen(0, 255, 0);
constexpr const char* kGreenNumber = "65280";  // BGR

Check showsColor(QColor color) {
    // Passes if at least one pixel of the sample's look lies near the colour.
    return [color](const Sample& s) { EXPECT_GT(pixelsOf(s.look().picture, color), 0) << "no such pixel"; };
}

Check fontFamilyIs(const char* typeface) {
    // Compares with the family mappedFont gives for the typeface at size 8, not with the raw name.
    return [family = mappedFont(typeface, 8).family()](const Sample& s) {
        EXPECT_EQ(s.textWidget()->font().family(), family);
    };
}

QString tipOf(const Sample& s) {
    // A tab's tip lives on its sheet, at index 0 for the sampled first tab.
    if (s.type() == C::tab) return static_cast<QTabWidget*>(s.widget())->tabToolTip(0);
    return s.widget()->toolTip();
}

// The picture files the wallpaper and image rows use: plain green, and a
// picture half red, half green that tiles, centres and stretches differently.
struct Pictures {
    QTemporaryDir dir;
    // Declared after dir, so the directory exists when these paths are built. The files last as
    // long as this object does, and QTemporaryDir removes them when it is destroyed.
    std::string green = (dir.path() + "/green.png").toStdString();
    std::string halves = (dir.path() + "/halves.png").toStdString();
    Pictures() {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(kGreen);
        image.save(QString::fromStdString(green));
        // Paints the left 4 of 8 columns red before the second save, so halves.png is half red and
        // half green.
        QPainter(&image).fillRect(0, 0, 4, 8, Qt::red);
        image.save(QString::fromStdString(halves));
    }
};

// Keyed by property name and control type. Type 0 is a row's general probe, used for any type
// without an entry of its own.
std::map<std::pair<std::string, Long>, Probe> probes(const Pictures& pictures) {
    // Tiled and Centered need a picture whose layout shows: halves.png as both the wallpaper and
    // an image's text. A single colour would look the same however it is laid out.
    const auto tiled = std::vector<std::pair<Long, std::string>>{{PROP::WallPaper, pictures.halves},
                                                                 {PROP::Text, pictures.halves}};
    // Each entry gives its before and after values, then optional setup writes, a check and a
    // selection flag. For example, FontColor goes from 255 to 16711680, which must then show as
    // blue pixels.
    return {
        {{"Text", 0}, {"One", "Two Three"}},
        // An image's text names its picture file.
        {{"Text", C::image}, {"", pictures.green, {}, showsColor(kGreen)}},
        {{"Center", 0}, {"0", "1"}},
        {{"CenterOffSet", 0}, {"0", "20"}},
        {{"Left", 0}, {"0", "1", {{PROP::Right, "1"}}}},
        {{"LeftOffSet", 0}, {"0", "60"}},
        {{"Decimal", 0}, {"0", "1"}},
        {{"DecimalOffSet", 0}, {"0", "20"}},
        {{"Right", 0}, {"0", "1"}},
        {{"RightOffSet", 0}, {"0", "20"}},
        {{"Above", 0}, {"0", "1", {{PROP::Below, "1"}}}},
        {{"AboveSize", 0}, {"0", "60", {{PROP::Above, "1"}}}},
        {{"Below", 0}, {"0", "1"}},
        {{"BelowSize", 0}, {"0", "60"}},
        {{"Font", 0}, {"Arial", "Courier New", {}, fontFamilyIs("Courier New")}},
        {{"FontName", 0}, {"Arial", "Courier New", {}, fontFamilyIs("Courier New")}},
        {{"FontSize", 0}, {"8", "14", {}, [](const Sample& s) { EXPECT_EQ(s.textWidget()->font().pointSize(), 14); }}},
        {{"FontColor", 0}, {"255", "16711680", {}, showsColor(Qt::blue)}},
        {{"FontStyle", 0}, {"400", "4796", {}, [](const Sample& s) {
             // 4796 is 700 (bold) plus 0x1000 (italic), so both must appear in the font.
             EXPECT_EQ(s.textWidget()->font().weight(), QFont::Bold);
             EXPECT_TRUE(s.textWidget()->font().italic());
         }}},
        {{"StatusFont", 0}, {"Arial", "Courier New", {}, [](const Sample& s) {
             // StatusFont is checked on the status bar, not on the sampled control.
             EXPECT_EQ(s.window().view()->statusBar()->font().family(), mappedFont("Courier New", 8).family());
         }}},
        {{"Range", 0}, {"0", "50", {{PROP::RangeHigh, "100"}}}},
        {{"RangeLow", 0}, {"0", "50", {{PROP::RangeHigh, "100"}}}},
        {{"RangeHigh", 0}, {"100", "10"}},
        {{"VCR", 0}, {"0", "1"}},
        {{"Double", 0}, {"0", "1"}},
        {{"Resize", 0}, {"0", "1"}},
        {{"NoFrame", 0}, {"0", "1"}},
        {{"Boxed", 0}, {"0", "1"}},
        {{"Cursor", 0}, {"", "Wait", {}, [](const Sample& s) {
             // A frame's cursor is set on its view, a control's on its own widget.
             const QWidget* w = s.isFrame() ? s.window().view() : s.widget();
             EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor);
         }}},
        {{"Default", 0}, {"0", "1"}},
        {{"Disable", 0}, {"0", "1", {}, [](const Sample& s) {
             // A menu's state lives on its action and a tab's on its sheet; any other control's
             // lives on its widget.
             const bool enabled = s.isMenu()            ? s.action()->isEnabled()
                                  : s.type() == C::tab ? static_cast<QTabWidget*>(s.widget())->isTabEnabled(0)
                                                       : s.widget()->isEnabled();
             EXPECT_FALSE(enabled);
         }}},
        {{"Read-only", 0}, {"0", "1"}},
        {{"Drop", 0}, {"3", "8"}},
        {{"Fill", 0}, {"-1", kGreenNumber, {}, showsColor(kGreen)}},
        {{"From", 0}, {"a|b", "c|d|e"}},
        {{"Full", 0}, {"0", "1", {{PROP::Width, "0"}, {PROP::Height, "0"}}}},
        {{"Hide", 0}, {"0", "1", {}, [](const Sample& s) {
             const bool visible = s.isMenu()            ? s.action()->isVisible()
                                  : s.type() == C::tab ? static_cast<QTabWidget*>(s.widget())->isTabVisible(0)
                                                       : s.widget()->isVisible();
             EXPECT_FALSE(visible);
         }}},
        {{"HSCROLL", 0}, {"0", "1"}},
        {{"VSCROLL", 0}, {"0", "1"}},
        {{"Icon", 0}, {"", "~EXCLAMATION"}},
        {{"Iconize", 0}, {"0", "1", {}, [](const Sample& s) { EXPECT_TRUE(s.widget()->isMinimized()); }}},
        {{"Key", 0}, {"0", std::to_string(KEY::Ctrl + 'S')}},
        {{"MAX", 0}, {"0", "1"}},
        {{"Maximize", 0}, {"0", "1", {}, [](const Sample& s) { EXPECT_TRUE(s.window().view()->maximized()); }}},
        {{"Msg", 0}, {"", "Hello", {}, [](const Sample& s) {
             // The message is read from a menu's action or from a control's widget, as its status
             // tip.
             EXPECT_EQ(s.isMenu() ? s.action()->statusTip() : s.widget()->statusTip(), "Hello");
         }}},
        {{"NoBar", 0}, {"0", "1", {{PROP::From, "a|b"}, {PROP::Selected, "1"}}}},
        {{"Password", 0}, {"0", "1", {{PROP::ScreenText, "Secret"}}}},
        {{"Round", 0}, {"0", "1"}},
        {{"Skip", 0}, {"0", "1"}},
        {{"Step", 0}, {"1", "5"}},
        {{"SYSTEM", 0}, {"1", "0"}},
        {{"Format", 0}, {"80L(2)@s20@", "80L(2)@s1@", {{PROP::From, "Sample|Other"}}}},
        {{"Trn", 0}, {"0", "1", {{PROP::Color, kGreenNumber}}}},
        {{"ToolBox", 0}, {"0", "1"}},
        {{"Tip", 0}, {"", "Hello", {}, [](const Sample& s) { EXPECT_EQ(tipOf(s), "Hello"); }}},
        {{"MinWidth", 0}, {"0", "100"}},
        {{"MinHeight", 0}, {"0", "100"}},
        {{"MaxWidth", 0}, {"0", "100"}},
        {{"MaxHeight", 0}, {"0", "100"}},
        {{"Spread", 0}, {"0", "1"}},
        {{"BevelStyle", 0}, {"0", "65535", {{PROP::BevelOuter, "2"}}}},
        {{"NoSheet", 0}, {"0", "1"}},
        {{"BevelOuter", 0}, {"0", "-3"}},
        {{"BevelInner", 0}, {"0", "3"}},
        {{"LineWidth", 0}, {"1", "5"}},
        {{"Angle", 0}, {"0", "900"}},
        {{"Color", 0}, {"-1", kGreenNumber, {}, showsColor(kGreen)}},
        {{"Background", 0}, {"-1", kGreenNumber, {}, showsColor(kGreen)}},
        {{"FillColor", 0}, {"-1", kGreenNumber, {}, showsColor(kGreen)}},
        {{"SelectedColor", 0}, {"-1", kGreenNumber, {{PROP::From, "a|b"}, {PROP::Selected, "1"}}, nullptr, true}},
        {{"SelectedFillColor", 0}, {"-1", kGreenNumber, {{PROP::From, "a|b"}, {PROP::Selected, "1"}}, showsColor(kGreen), true}},
        {{"LineHeight", 0}, {"8", "20", {{PROP::From, "a|b"}}}},
        {{"DropWidth", 0}, {"0", "200"}},
        {{"Up", 0}, {"0", "1"}},
        {{"Down", 0}, {"0", "1"}},
        {{"UpsideDown", 0}, {"0", "1"}},
        {{"Single", 0}, {"0", "1"}},
        {{"Repeat", 0}, {"0", "1"}},
        {{"Flat", 0}, {"0", "1"}},
        {{"WallPaper", 0}, {"", pictures.green, {}, showsColor(kGreen)}},
        {{"Tiled", 0}, {"0", "1", tiled}},
        {{"Centered", 0}, {"0", "1", tiled}},
    };
}

// A picture is a line edit's limit.
Probe pictureProbe() { return {"@s20", "@s2"}; }

// Types on which a row means something else, or needs more to show.
std::map<std::pair<std::string, Long>, Probe> probesByType() {
    // Button Left and Right also get an icon written in their setup.
    const std::vector<std::pair<Long, std::string>> icon = {{PROP::Icon, "~EXCLAMATION"}};
    // Entries for particular types, so none of their keys are type 0. Their lookup takes
    // precedence over the general rows.
    std::map<std::pair<std::string, Long>, Probe> probes = {{{"Text", C::sstring}, pictureProbe()},
            {{"Text", C::entry}, pictureProbe()},
            {{"Text", C::combo}, pictureProbe()},
            {{"Text", C::dropcombo}, pictureProbe()},
            {{"Text", C::spin}, pictureProbe()},
            {{"Left", C::button}, {"0", "1", {{PROP::Right, "1"}, icon[0]}}},
            {{"Right", C::button}, {"0", "1", icon}},
            // A window shows its bar once its controls reach below it.
            {{"VSCROLL", C::window}, {"0", "1", {{PROP::Height, "12"}}}},
            {{"SelectedFillColor", C::droplist},
             {"-1", kGreenNumber, {}, [](const Sample& s) {
                  // A droplist's selected fill shows only in its dropped list, so the list's
                  // palette is checked rather than the grabbed picture.
                  EXPECT_EQ(static_cast<QComboBox*>(s.widget())->view()->palette().color(QPalette::Highlight), kGreen)
                      << "the dropped list's";
              }}},
            {{"FontColor", C::spin},
             {"255", "16711680", {{PROP::ScreenText, "88888"}, {PROP::FontSize, "14"}}, showsColor(Qt::blue)}}};
    // A progress bar's colour is its bar's: it needs some progress.
    for (const char* name : {"Color", "Background", "FillColor"})
        probes[{name, C::progress}] = {"-1", kGreenNumber, {{PROP::Progress, "50"}}, showsColor(kGreen)};
    // Progress 50 gives the bar a filled part to colour.
    return probes;
}

// The whole text of a typed control selected, and the control focused.
void selectText(const Sample& s) {
    // Activates the window before giving focus, then selects everything in whichever editor the
    // control holds, so the selection colours are painted.
    QWidget* w = s.widget();
    w->activateWindow();
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) spin->selectAll();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w)) text->selectAll();
    drive::settle();
}

// The text a control holds after the keys are typed at its start.
std::string typedAtStart(const Sample& s, const std::string& start, const std::string& keys) {
    // For a combo, keys go to its line edit. ScreenText is written first, then the caret moves to
    // the start, so "X" typed over "abc" becomes "Xbc" in overwrite mode and "Xabc" when
    // inserting.
    QWidget* target = s.widget();
    if (auto* combo = qobject_cast<QComboBox*>(target)) target = combo->lineEdit();
    s.window().setProperty(s.control(), PROP::ScreenText, start);
    drive::settle();
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->setCursorPosition(0);
    if (auto* text = qobject_cast<QPlainTextEdit*>(target)) text->moveCursor(QTextCursor::Start);
    QTest::keyClicks(target, QString::fromStdString(keys));
    drive::settle();
    // The result is read through ScreenText, so the property's effect on the stored text is what
    // counts.
    return s.window().property(s.control(), PROP::ScreenText);
}

// A tip over the frame's string: whether it shows, and in which font.
std::pair<bool, QString> tipShown(const Sample& s) {
    // A counter makes each tip's text new, so a tip still showing from an earlier call cannot pass
    // for this one.
    static int tips = 0;
    const QString tip = QString("Tip %1").arg(++tips);
    QWidget* string = s.textWidget();
    string->setToolTip(tip);
    // Sends the ToolTip help event directly at (2, 2) inside the string, instead of hovering the
    // pointer.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), string->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(string, &help);
    return {QToolTip::isVisible() && QToolTip::text() == tip, QToolTip::font().family()};
}

// Rows whose effect is no picture but what the user can do: checked by doing it.
std::map<std::string, Check> behaviours() {
    return {
        {"Type", [](const Sample& s) {
             // Writing 99 must be ignored. Type reads back the type the sample was made with.
             s.window().setProperty(s.control(), PROP::Type, 99);
             EXPECT_EQ(s.get(PROP::Type), std::to_string(s.type())) << "read only";
         }},
        {"UPR", [](const Sample& s) {
             s.window().setProperty(s.control(), PROP::Upr, 1);
             // Every typed letter must come out in upper case.
             EXPECT_EQ(typedAtStart(s, "", "ab cd"), "AB CD");
         }},
        {"CAP", [](const Sample& s) {
             s.window().setProperty(s.control(), PROP::Cap, 1);
             // Each word's first letter must become upper case and the rest lower case: "aB cD"
             // gives "Ab Cd".
             EXPECT_EQ(typedAtStart(s, "", "aB cD"), "Ab Cd");
         }},
        {"Ovr", [](const Sample& s) {
             s.window().setProperty(s.control(), PROP::Ovr, 1);
             EXPECT_EQ(typedAtStart(s, "abc", "X"), "Xbc");
         }},
        {"Ins", [](const Sample& s) {
             s.window().setProperty(s.control(), PROP::Ovr, 1);
             // Ins written after Ovr switches back to inserting.
             s.window().setProperty(s.control(), PROP::Ins, 1);
             EXPECT_EQ(typedAtStart(s, "abc", "X"), "Xabc");
         }},
        {"AlwaysDrop", [](const Sample& s) {
             auto* combo = static_cast<QComboBox*>(s.widget());
             s.window().setProperty(s.control(), PROP::AlwaysDrop, 1);
             combo->activateWindow();
             // Focus is cleared first so that select() gives it anew, which is the moment
             // AlwaysDrop must drop the list.
             combo->clearFocus();
             s.window().select(s.control());
             drive::settle();
             EXPECT_TRUE(combo->view()->isVisible()) << "dropped on taking the focus";
             // Closes the popup so it does not stay open over later samples.
             combo->hidePopup();
         }},
        {"TipsFont", [](const Sample& s) {
             s.window().setProperty(0, PROP::TipsFont, "Courier New");
             EXPECT_EQ(tipShown(s).second, mappedFont("Courier New", 8).family());
         }},
        {"NoTips", [](const Sample& s) {
             // Tips show by default, so the second call can prove NoTips hides them.
             EXPECT_TRUE(tipShown(s).first);
             s.window().setProperty(0, PROP::NoTips, 1);
             EXPECT_FALSE(tipShown(s).first);
         }},
    };
}

class ShownProperties : public ::testing::Test {
protected:
    // Shared with every sample as the source of list-like controls.
    Queue<SampleRow> rows;
    // Bound as the variable of typed controls and frame strings. Reset before each sample, because
    // Auto changes it.
    CString<40> value{"Sample"};
    Pictures pictures;
};

}  // namespace

TEST_F(ShownProperties, EveryPropertyOfEveryTypeShowsOnScreenOrReadsBack) {
    // Two rows, so list-like samples have items and the Format probe has a second row to show.
    for (const char* name : {"Sample", "Other"}) {
        rows.rec.NAME = name;
        rows.add();
    }
    auto looks = probes(pictures);
    // merge moves only keys not already present. The type-specific keys do not clash with the
    // type-0 rows.
    looks.merge(probesByType());
    auto acts = behaviours();
    // AUTO: what a variable holds shows after the next event, without DISPLAY.
    acts["Auto"] = [this](const Sample& s) {
        s.window().setProperty(0, PROP::Auto, 1);
        value = "Changed";
        s.window().post({EVENT::Accepted, 0, 0});
        drive::settle();
        EXPECT_EQ(static_cast<QLabel*>(s.textWidget())->text(), "Changed");
    };
    // For each catalogue row, every type in shown must change its look, or pass its behaviour.
    // Types in stored only have to read back what was written.
    for (const ShownProperty& row : shownProperties()) {
        for (Long type : row.shown) {
            SCOPED_TRACE(std::string(row.name) + " on type " + std::to_string(type));
            value = "Sample";
            Sample sample(type, rows, value);
            ASSERT_TRUE(sample.opened());
            // A behaviour replaces the look comparison for its property on every type.
            if (auto act = acts.find(row.name); act != acts.end()) {
                act->second(sample);
                continue;
            }
            // The type's own probe is preferred, then the row's general probe with type 0.
            auto probe = looks.find({row.name, type});
            if (probe == looks.end()) probe = looks.find({row.name, 0});
            ASSERT_NE(probe, looks.end()) << "no probe";
            const Probe& p = probe->second;
            // A group shows its text only when boxed.
            if ((type == C::group || type == C::option) && row.number != PROP::Boxed) sample.set(PROP::Boxed, "1");
            // Setup writes come first, then before is written, selected if needed and captured,
            // then after is written.
            for (const auto& [prop, text] : p.setup) sample.set(prop, text);
            sample.set(row.number, p.before);
            if (p.selectText) selectText(sample);
            const Look before = sample.look();
            sample.set(row.number, p.after);
            // The look taken after the write must differ in its picture or its state.
            EXPECT_FALSE(sample.look() == before) << "nothing changed on screen";
            if (p.check) p.check(sample);
            EXPECT_EQ(sample.get(row.number), p.after);
        }
        for (Long type : row.stored) {
            SCOPED_TRACE(std::string(row.name) + " stored on type " + std::to_string(type));
            Sample sample(type, rows, value);
            ASSERT_TRUE(sample.opened());
            // A stored-only property must return the string written, here 7.
            sample.set(row.number, "7");
            EXPECT_EQ(sample.get(row.number), "7");
        }
    }
}

TEST(ShownPropertiesTable, EveryCatalogueNumberHasARowAndSharedNumbersMeanOneThingPerType) {
    // Set equality with the table's numbers catches both missing rows and extra ones.
    const std::set<Long> catalogue = {
        0x7C00, 0x7C01, 0x7C06, 0x7C07, 0x7C08, 0x7C09, 0x7C0A, 0x7C0B, 0x7C0C, 0x7C0D, 0x7C10, 0x7C11, 0x7C12,
        0x7C13, 0x0010, 0x0014, 0x7C14, 0x7C15, 0x7C16, 0x7C19, 0x7C1A, 0x7C1B, 0x7C55, 0x7C56, 0x7C57, 0x7C58,
        0x7C59, 0x7C5A, 0x7C5D, 0x7C5E, 0x7C5F, 0x7C7C, 0x7C7B, 0x7C60, 0x7C61, 0x7C62, 0x7C63, 0x7C64, 0x7C65,
        0x7C66, 0x7C67, 0x7C68, 0x7C69, 0x7C6B, 0x7C42, 0x7C6F, 0x7C73, 0x7C74, 0x7C75, 0x7C7A, 0x7C7E, 0x7C7F,
        0x7C81, 0x7C83, 0x7C84, 0x7C85, 0x7C88, 0x7C89, 0x7C8B, 0x7C8E, 0x7C91, 0x7C92, 0x7C93, 0x7CA0, 0x7CAD,
        0x7CAE, 0x7CAF, 0x7CB0, 0x7CB1, 0x7CB7, 0x7CB9, 0x7CE0, 0x7CE2, 0x7CE3, 0x7CE4, 0x7CE5, 0x7CE7, 0x7CE9,
        0x7CFA, 0x7CFB, 0x7CFC, 0x7CFD, 0x7CFE, 0x7CFF, 0x7A00, 0x7A01, 0x7A02, 0x7A06, 0x7A08, 0x7A14, 0x7A15,
        0x7A16, 0x7A17, 0x7A49, 0x7D0C, 0x7D0D};
    std::set<Long> numbers;
    std::map<std::pair<Long, Long>, std::set<std::string>> meanings;  // (type, number): names
    for (const ShownProperty& row : shownProperties()) {
        numbers.insert(row.number);
        // Types from both shown and stored count as meanings of a (type, number) pair.
        for (const auto* types : {&row.shown, &row.stored})
            for (Long type : *types) meanings[{type, row.number}].insert(row.name);
    }
    EXPECT_EQ(numbers, catalogue);
    // The row count is checked separately from the set of numbers, because aliases share one
    // number.
    EXPECT_EQ(shownProperties().size(), 104u);
    // Aliases name one property; Center and Below name two, on different types.
    const std::set<std::set<std::string>> aliases = {
        {"Font", "FontName"}, {"Range", "RangeLow"}, {"Background", "Color", "FillColor"}};
    // Any pair with more than one name must be exactly one of the alias sets. Two distinct
    // meanings on one type fail.
    for (const auto& [pair, names] : meanings) {
        if (names.size() > 1) {
            EXPECT_TRUE(aliases.contains(names)) << pair.first << ": " << *names.begin();
        }
    }
}
