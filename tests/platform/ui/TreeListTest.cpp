/*
 * Tests a tree list bound to a queue of records, where each row's LEVEL field gives its depth and
 * a negative LEVEL marks a collapsed row. The list format parser is checked for which record
 * fields a column takes for its tree level, icon and style. The fixture fills seven rows and opens
 * a window with one list over them, plus a handler that records the row asked about and can
 * refuse. Each test drives keys, the expand box or the pointer, calls settle so the change reaches
 * the Qt view, then compares hidden rows, queue LEVEL values, recorded events and list properties.
 * Rows are named by 1-based queue position, and hidden rows are counted.
 */
#include "RunningWindow.h"
#include "support/FocusEvents.h"

#include "platform/data/Record.h"
#include "platform/ui/QueueModel.h"
#include "platform/ui/Window.h"
#include "platform/ui/WindowView.h"

#include <QTableView>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Fields are numbered in this order (MARKER 1, DISPLAY 2, LEVEL 3, NUMBER 4), which is what #2#,
// #4# and the tree's level field in the list format refer to.
#define TREEROW_FIELDS(X)   \
    X(CString<4>, MARKER)   \
    X(CString<20>, DISPLAY) \
    X(Long, LEVEL)          \
    X(Long, NUMBER)
struct TreeRow {
    TABLOOM_RECORD(TreeRow, "", TREEROW_FIELDS)
};

// Two types with two controls each, then a type of none: rows 1 to 7.
class TreeListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Buttons starts collapsed at -1, so OK and Cancel (level 2) start hidden, while Entries
        // and Lists at level 1 are open; the shown rows begin as {1, 4, 5, 6, 7}.
        const std::pair<const char*, Long> given[] = {{"Buttons", -1}, {"OK", 2},    {"Cancel", 2}, {"Entries", 1},
                                                      {"Name", 2},     {"Remark", 2}, {"Lists", 1}};
        for (const auto& [display, level] : given) {
            rows.rec.DISPLAY = display;
            rows.rec.LEVEL = level;
            // NUMBER equals the queue position, e.g. the fifth add sees 4 records and stores 5; a
            // later test checks row 6 against this.
            rows.rec.NUMBER = static_cast<Long>(rows.records()) + 1;
            rows.add();
        }
        // Only Expanding and Contracting are handled; calling cycle there is what the refused
        // steps expect to leave LEVEL unchanged with no Expanded or Contracted after it.
        const auto answer = [this](Window& w) {
            if (w.event() != EVENT::Expanding && w.event() != EVENT::Contracting) return;
            askedRow = w.property(w.equate("?Tree"), PROP::TreeRow);
            if (refuse) w.cycle();
        };
        // The format gives a column on field 1, a tree column on field 2 whose level is field 3,
        // and a column on field 4, so LEVEL drives the tree without being shown as a column.
        window = std::make_unique<RunningWindow>(WindowSpec{
            .label = "W", .title = "Tree", .at = {0, 0, 200, 120}, .controls = {
                {.type = CREATE::list, .label = "?Tree", .at = {2, 2, 196, 116}, .from = &rows,
                 .format = "10L(2)~M~@s2@80L(2)T~Name~@s20@#2#20L(2)@n3@#4#"}}}, answer);
    }

    QTableView* table() const { return qobject_cast<QTableView*>((*window)->view()->widget(window->number("?Tree"))); }
    // The model keeps every queue record, hidden ones included, so row + 1 is the queue position.
    std::vector<int> shown() const {
        std::vector<int> positions;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            if (!table()->isRowHidden(row)) positions.push_back(row + 1);
        return positions;
    }
    // PROP::Selected is read back as text, so tests compare it with strings such as "6".
    std::string selected() const { return drive::property(**window, "?Tree", PROP::Selected); }

    Queue<TreeRow> rows;
    std::unique_ptr<RunningWindow> window;
    bool refuse = false;     // the program ends Expanding and Contracting with CYCLE
    std::string askedRow;    // PROP:TreeRow as Expanding or Contracting is taken
};

}  // namespace

// Each attribute letter takes the fields after the column's own: "*" takes four (2 to 5), so the
// level lands on 6 and the next column on 7; adding "?" puts an icon on 6, the level on 7 and the
// next column on 8.
TEST(ListFormat, ATreeColumnsLevelFollowsItsColoursAndIcon) {
    const struct {
        const char* format;
        std::vector<std::size_t> levels;  // 0: no tree
        std::vector<std::size_t> fields;
    } cases[] = {
        {"80L(2)T@s20@", {2}, {1}},
        {"10L@s2@80L(2)T~Name~@s20@#2#20L@n3@", {0, 3, 0}, {1, 2, 4}},
        {"80L(2)*T@s20@20L", {6, 0}, {1, 7}},
        {"80L(2)*?T@s20@20L", {7, 0}, {1, 8}},
    };
    for (const auto& c : cases) {
        std::vector<std::size_t> levels, fields;
        for (const ListColumn& column : parseListFormat(c.format)) {
            levels.push_back(column.tree ? levelField(column) : 0);
            fields.push_back(column.field);
        }
        EXPECT_EQ(levels, c.levels) << c.format;
        EXPECT_EQ(fields, c.fields) << c.format;
    }
}

// Fields go to icon, then level, then style, so "TYIS" still gives 2, 3, 4. #4# sets the column's
// own field, so the icon follows at 5. Letters inside the ~...~ header are text and take no field.
TEST(ListFormat, AnIconsLevelsAndStylesFieldsComeInThatOrderWhateverTheLettersOrder) {
    const struct {
        const char* format;
        std::size_t icon, level, style;  // fields of the first column, 0 none
        std::size_t nextField;           // of the second column, 0 none
    } cases[] = {
        {"2000L(2)JYTS(2000)", 2, 3, 4, 0},
        {"2000L(2)TYIS(2000)20L", 2, 3, 4, 5},
        {"20L(2)JY?", 2, 0, 3, 0},
        {"20L(2)Y20L", 0, 0, 2, 3},
        {"20L(2)@s254@?#4#20L", 5, 0, 0, 6},
        {"20L(2)~I J Y~@s9@20L", 0, 0, 0, 2},
    };
    for (const auto& c : cases) {
        const std::vector<ListColumn> columns = parseListFormat(c.format);
        const ListColumn& first = columns.at(0);
        EXPECT_EQ(first.icon ? iconField(first) : 0, c.icon) << c.format;
        EXPECT_EQ(first.tree ? levelField(first) : 0, c.level) << c.format;
        EXPECT_EQ(first.styled ? styleField(first) : 0, c.style) << c.format;
        EXPECT_EQ(columns.size() > 1 ? columns[1].field : 0, c.nextField) << c.format;
    }
}

// The steps run in order, and each one depends on the LEVEL left by the step before it; row 1 is
// chosen first so the keys act on it.
TEST_F(TreeListTest, TheBoxAndRightOrLeftAskTheProgramFirstWhichMayRefuse) {
    drive::chooseRow(**window, "?Tree", 1);
    const struct {
        const char* step;
        std::function<void()> act;
        bool refuse;
        std::vector<Long> events;
        int row;
        Long level;
    } steps[] = {
        {"Right refused", [&] { drive::pressKey(**window, KEY::Right); }, true, {EVENT::Expanding}, 1, -1},
        {"Right", [&] { drive::pressKey(**window, KEY::Right); }, false, {EVENT::Expanding, EVENT::Expanded}, 1, 1},
        {"Right on an open row", [&] { drive::pressKey(**window, KEY::Right); }, false, {}, 1, 1},
        {"Left refused", [&] { drive::pressKey(**window, KEY::Left); }, true, {EVENT::Contracting}, 1, 1},
        {"Left", [&] { drive::pressKey(**window, KEY::Left); }, false, {EVENT::Contracting, EVENT::Contracted}, 1, -1},
        {"the box refused", [&] { drive::collapseRow(**window, "?Tree", 4); }, true, {EVENT::Contracting}, 4, 1},
        {"the box", [&] { drive::collapseRow(**window, "?Tree", 4); }, false,
         {EVENT::Contracting, EVENT::Contracted}, 4, -1},
    };
    for (const auto& s : steps) {
        window->events.clear();
        askedRow.clear();
        refuse = s.refuse;
        s.act();
        drive::settle();
        std::vector<Long> events;
        // Focus events are dropped so that only the tree events are compared.
        for (const Event& e : window->events)
            if (!aboutFocus(e.event)) events.push_back(e.event);
        EXPECT_EQ(events, s.events) << s.step;
        // askedRow is set only by Expanding or Contracting, so steps that expect no events leave
        // it empty.
        if (!s.events.empty()) {
            EXPECT_EQ(askedRow, std::to_string(s.row)) << s.step;
        }
        // LEVEL shows whether the change happened: refused steps keep the previous -1 or 1.
        EXPECT_EQ(rows.at(static_cast<std::size_t>(s.row)).LEVEL, s.level) << s.step;
    }
    EXPECT_EQ(selected(), "1") << "the keys move no selection";
}

TEST_F(TreeListTest, ACollapsedRowHidesTheRowsUnderItAndItsBoxOpensAndClosesThem) {
    // Rows 2 and 3 are hidden under collapsed Buttons.
    EXPECT_EQ(shown(), (std::vector<int>{1, 4, 5, 6, 7}));
    // Model row 1 is queue position 2, which is hidden but still in the model, and column 1 holds
    // DISPLAY.
    EXPECT_EQ(table()->model()->index(1, 1).data().toString(), "OK") << "the level is no column";

    const struct {
        const char* step;
        // This signature fits both drive::expandRow and drive::collapseRow.
        void (*click)(Window&, std::string_view, int);
        int row;
        Long event;
        std::vector<int> shown;
        Long level;
    } steps[] = {
        {"open the first", drive::expandRow, 1, EVENT::Expanded, {1, 2, 3, 4, 5, 6, 7}, 1},
        {"collapse the second", drive::collapseRow, 4, EVENT::Contracted, {1, 2, 3, 4, 7}, -1},
        {"collapse the first", drive::collapseRow, 1, EVENT::Contracted, {1, 4, 7}, -1},
    };
    for (const auto& s : steps) {
        window->events.clear();
        s.click(**window, "?Tree", s.row);
        drive::settle();
        EXPECT_EQ(shown(), s.shown) << s.step;
        EXPECT_EQ(rows.at(static_cast<std::size_t>(s.row)).LEVEL, s.level) << s.step;
        // Each click raises exactly one event, and its field is the list's control number.
        ASSERT_EQ(window->taken(s.event).size(), 1u) << s.step;
        EXPECT_EQ(window->taken(s.event)[0].field, window->number("?Tree")) << s.step;
        EXPECT_EQ(drive::property(**window, "?Tree", PROP::TreeRow), std::to_string(s.row)) << s.step;
        EXPECT_TRUE(window->taken(EVENT::NewSelection).empty()) << s.step << ": the box chooses no row";
    }
    // Row 7, Lists, is the last row, so nothing is under it.
    EXPECT_THROW(drive::expandRow(**window, "?Tree", 7), std::invalid_argument) << "a row with none under it";
    EXPECT_THROW(drive::chooseRow(**window, "?Tree", 5), std::invalid_argument) << "a hidden row";
}

TEST_F(TreeListTest, TheProgramsLevelsShowAndTheSelectedRowIsAQueuePositionHiddenRowsCounted) {
    drive::chooseRow(**window, "?Tree", 6);
    EXPECT_EQ(selected(), "6");
    EXPECT_EQ(rows.at(6).NUMBER, 6);

    // Rewriting LEVEL directly opens row 1 and collapses row 4, which hides 5 and 6, including the
    // selected row 6.
    rows.get(4);
    rows.rec.LEVEL = -1;
    rows.put();
    rows.get(1);
    rows.rec.LEVEL = 1;
    rows.put();
    drive::settle();
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 7}));
    EXPECT_EQ(selected(), "6") << "a hidden row stays the selected position";
    rows.get(5);
    rows.rec.DISPLAY = "First name";
    rows.put();
    // rec still holds row 5's LEVEL of 2, so the row added at position 7 falls under collapsed row
    // 4 and Lists moves to 8.
    rows.rec.DISPLAY = "Street";
    rows.add(7);
    drive::settle();
    EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 8})) << "a row rewritten, one added under a collapsed row";

    (*window)->select(window->number("?Tree"), 7);
    drive::settle();
    EXPECT_EQ(table()->currentIndex().row(), 6);
    drive::chooseRow(**window, "?Tree", 2);
    EXPECT_EQ(selected(), "2");
}

TEST_F(TreeListTest, TheRowUnderThePointerIsAQueuePositionAndNoneOffTheRows) {
    QWidget* rowsArea = table()->viewport();
    const auto onScreen = [rowsArea](QPoint at) { return rowsArea->mapToGlobal(at); };
    // Maps a queue position to the centre of model row position - 1 in the DISPLAY column;
    // position 4 is the second row shown because 2 and 3 are hidden.
    const auto rowAt = [this](int row) {
        return table()->visualRect(table()->model()->index(row - 1, 1)).center();
    };
    const struct {
        const char* where;
        QPoint at;
        const char* row;
    } cases[] = {
        {"the first row", onScreen(rowAt(1)), "1"},
        {"the second row shown", onScreen(rowAt(4)), "4"},
        {"below the last row", onScreen({rowsArea->width() / 2, rowsArea->height() - 2}), "0"},
        {"beside the list", onScreen({-20, rowAt(1).y()}), "0"},
    };
    for (const auto& c : cases) {
        drive::movePointer(c.at.x(), c.at.y());
        EXPECT_EQ(drive::property(**window, "?Tree", PROP::MouseMoveRow), c.row) << c.where;
    }
    (*window)->setProperty(window->number("?Tree"), PROP::MouseMoveRow, 3);
    EXPECT_EQ(drive::property(**window, "?Tree", PROP::MouseMoveRow), "0") << "read only";
}

TEST_F(TreeListTest, PointingAtARowHoversItAndChoosesNothing) {
    drive::chooseRow(**window, "?Tree", 1);
    window->events.clear();
    // Row 4 is repeated so that returning to a row already hovered is also checked.
    for (const int row : {4, 7, 1, 4}) {
        drive::pointAtRow(**window, "?Tree", row);
        EXPECT_EQ(drive::property(**window, "?Tree", PROP::MouseMoveRow), std::to_string(row));
    }
    EXPECT_TRUE(window->taken(EVENT::NewSelection).empty());
    EXPECT_EQ(selected(), "1");
    // Row 2 is hidden under collapsed Buttons, so pointing at it throws.
    EXPECT_THROW(drive::pointAtRow(**window, "?Tree", 2), std::invalid_argument) << "a hidden row";
}
