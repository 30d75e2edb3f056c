/*
 * Checks how a list control shows per-row styles. Each queued row carries a STYLE number, and the
 * fixture writes font and colour properties for styles 1 and 2 through setIndexedProperty. The
 * tests then read what the table's model reports and what its viewport paints. SetUp fills the
 * queue before the window opens, so the list starts with four rows, then writes the styles and
 * settles so the view has taken them. Helpers turn a 1-based row number into a model index, or
 * into a pixel sampled near the row's right edge. Other tests check that indexed properties read
 * back exactly, and that rewriting an unchanged value emits no dataChanged.
 */
#include "RunningWindow.h"

#include "platform/data/Queue.h"
#include "platform/data/Record.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"

#include <QSignalSpy>
#include <QTableView>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Field list for the row record. The display test expects only MENUITEM to appear as text, not
// ICON, LEVEL or STYLE.
#define STYLEDROW_FIELDS(X)  \
    X(CString<40>, MENUITEM) \
    X(Short, ICON)           \
    X(Long, LEVEL)           \
    X(Short, STYLE)
struct StyledRow {
    TABLOOM_RECORD(StyledRow, "", STYLEDROW_FIELDS)
};

// Rows naming style 1, style 2, none and a style never written.
class RowStylesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Style 9 never gets any property written, so its row must render like style 0.
        const std::pair<const char*, Short> given[] = {{"Open", 1}, {"Save", 2}, {"Plain", 0}, {"Far", 9}};
        for (const auto& [text, style] : given) {
            rows.rec.MENUITEM = text;
            rows.rec.LEVEL = 1;
            rows.rec.STYLE = style;
            rows.add();
        }
        // The list takes its rows from the queue through .from, so the four rows added above are
        // its contents when it opens.
        window = std::make_unique<RunningWindow>(WindowSpec{
            .label = "W", .title = "Styles", .at = {0, 0, 120, 80}, .controls = {
                {.type = CREATE::list, .label = "?Tree", .at = {2, 2, 116, 76}, .from = &rows,
                 .format = "2000L(2)JYTS(2000)"}}});
        // Style 1 gets a complete font and both colours. TextColor 16777215 is the white the test
        // expects as foreground, and BackColor 255 shows as pure red (255, 0, 0), so these colour
        // numbers carry red in the low byte.
        const std::pair<Long, const char*> first[] = {
            {PROPSTYLE::FontName, "DejaVu Serif"}, {PROPSTYLE::FontSize, "14"},
            {PROPSTYLE::FontStyle, "4796"},  // bold (700) and italic (1000h)
            {PROPSTYLE::CharSet, "0"},           {PROPSTYLE::TextColor, "16777215"},
            {PROPSTYLE::BackColor, "255"}};
        // Style 2 gets only a background and a selected background: 16711680 shows as (0, 0, 255)
        // and 65280 as (0, 255, 0). It writes no font.
        for (const auto& [prop, value] : first) (*window)->setIndexedProperty(list(), prop, 1, value);
        (*window)->setIndexedProperty(list(), PROPSTYLE::BackColor, 2, "16711680");
        (*window)->setIndexedProperty(list(), PROPSTYLE::BackSelected, 2, "65280");
        // The property writes are handled by the view, so the test settles before any case samples
        // the table.
        drive::settle();
    }

    Long list() const { return window->number("?Tree"); }
    QTableView* table() const { return qobject_cast<QTableView*>((*window)->view()->widget(list())); }
    // Row numbers count from 1 as in the queue, so the model index is row - 1 in column 0.
    QVariant shown(int row, int role) const { return table()->model()->index(row - 1, 0).data(role); }
    // The row's background where no text is drawn.
    QColor background(int row) const {
        // Grabbing renders the viewport now, so the sampled colour is what the delegate actually
        // painted, not only what the model reports.
        const QImage picture = table()->viewport()->grab().toImage();
        // For row 2 the point lies 2 pixels below rowViewportPosition(1), and 3 pixels in from the
        // right edge.
        return picture.pixelColor(picture.width() - 3, table()->rowViewportPosition(row - 1) + 2);
    }

    Queue<StyledRow> rows;
    std::unique_ptr<RunningWindow> window;
};

}  // namespace

// Row 1 carries the whole of style 1, row 2 only the colours of style 2, and rows 3 and 4 the
// palette's Base colour.
TEST_F(RowStylesTest, EachRowShowsTheStyleItsFieldNames) {
    const QFont font = shown(1, Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.family(), "DejaVu Serif");
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_TRUE(font.italic());
    EXPECT_EQ(shown(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(background(1), QColor(255, 0, 0));
    EXPECT_EQ(background(2), QColor(0, 0, 255));
    EXPECT_FALSE(shown(2, Qt::FontRole).isValid()) << "a style that writes no font keeps the list's";
    const QColor base = table()->palette().color(QPalette::Base);
    EXPECT_EQ(background(3), base) << "style 0 is none";
    EXPECT_EQ(background(4), base) << "a style never written is none";
    EXPECT_EQ(shown(1, Qt::DisplayRole).toString(), "Open") << "the icon, level and style are no text";

    // Selecting row 2 switches its background from BackColor to BackSelected, which is green (0,
    // 255, 0).
    drive::chooseRow(**window, "?Tree", 2);
    EXPECT_EQ(background(2), QColor(0, 255, 0)) << "the selected background";

    // get(3) loads the third row into rec, so put() rewrites that row with style 1. The list must
    // show the change after a settle, without being reopened.
    rows.get(3);
    rows.rec.STYLE = 1;
    rows.put();
    drive::settle();
    EXPECT_EQ(background(3), QColor(255, 0, 0)) << "a style number written shows at once";
}

TEST_F(RowStylesTest, AStyleReadsBackWhatWasWrittenAndNothingElse) {
    const struct {
        Long prop;
        Long style;
        const char* value;
    } cases[] = {
        {PROPSTYLE::FontName, 1, "DejaVu Serif"}, {PROPSTYLE::CharSet, 1, "0"},     {PROPSTYLE::BackSelected, 2, "65280"},
        {PROPSTYLE::FontName, 2, ""},             {PROPSTYLE::TextColor, 3, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ((*window)->indexedProperty(list(), c.prop, c.style), c.value) << c.prop << " of " << c.style;
}

// A program may write its whole table at every refresh: what stands as
// written has nothing new to show.
TEST_F(RowStylesTest, AStyleOrIconWrittenAsItStandsRedrawsNoRow) {
    (*window)->setIndexedProperty(list(), PROP::IconList, 1, "~ZelMenuItem.ico");
    drive::settle();
    // The spy starts only after the icon has been written once and settled, so it counts just the
    // writes below.
    QSignalSpy redrawn(table()->model(), &QAbstractItemModel::dataChanged);
    (*window)->setIndexedProperty(list(), PROPSTYLE::FontName, 1, "DejaVu Serif");
    (*window)->setIndexedProperty(list(), PROP::IconList, 1, "~ZelMenuItem.ico");
    // Both writes repeat values that are already stored, so neither may cause a dataChanged.
    EXPECT_EQ(redrawn.count(), 0);
    (*window)->setIndexedProperty(list(), PROPSTYLE::TextColor, 1, "0");
    (*window)->setIndexedProperty(list(), PROP::IconList, 1, "~ZelApp.ico");
    // A changed text colour and a different icon file are two changed writes, and two signals are
    // expected.
    EXPECT_EQ(redrawn.count(), 2);
}
