/*
 * Tests a record queue whose rows are built from field-list macros. Each Queue holds a record
 * buffer `rec`: add, put and key-ordered add copy that buffer into rows, while get copies a row
 * back into it and moves the queue's pointer. Positions count from 1, and a failed get sets
 * lastError and leaves the buffer as it was. Each record type carries a field table, so fields are
 * also reached by number or by name, with or without the record's prefix, and text written to them
 * is converted. Listeners registered with listen are called before and after each change until
 * unlisten.
 */
#include "platform/data/Queue.h"
#include "platform/data/Record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Each entry gives a field's type, its C++ name and, optionally, the name the runtime spells;
// TABLOOM_RECORD expands the list with "ROW" as the prefix of full names such as ROW:NAME.
#define ROW_FIELDS(X)    \
    X(CString<10>, NAME) \
    X(Long, NUMBER)      \
    X(Byte, SMALL)       \
    X(String<4>, CODE)
struct Row {
    TABLOOM_RECORD(Row, "ROW", ROW_FIELDS)
};

// A snapshot row whose field names C++ cannot spell.
#define SNAPSHOT_FIELDS(X)               \
    X(Long, CONTROLEQUATE)               \
    X(Byte, PROP_STD, "PROP:STD")        \
    X(CString<20>, PROP_TEXT, "PROP:TEXT")
// An empty prefix makes a field's full name just its spelled name, so PROP_TEXT is found as
// PROP:TEXT.
struct Snapshot {
    TABLOOM_RECORD(Snapshot, "", SNAPSHOT_FIELDS)
};

// Fills the buffer's NAME and NUMBER and appends a copy as the last row.
void addRow(Queue<Row>& q, const char* name, Long number) {
    q.rec.NAME = name;
    q.rec.NUMBER = number;
    q.add();
}

}  // namespace

TEST(Queue, AddGetPutDeleteByPosition) {
    Queue<Row> q;
    addRow(q, "a", 1);
    addRow(q, "b", 2);
    q.rec.NAME = "first";
    // add(1) inserts at position 1, giving first, a, b; get(2) then loads "a", put writes the
    // changed buffer back to row 2, and remove deletes that row so "b" moves up to row 2.
    q.add(1);
    ASSERT_EQ(q.records(), 3u);
    ASSERT_TRUE(q.get(2));
    EXPECT_EQ(q.rec.NAME.str(), "a");
    EXPECT_EQ(q.pointer(), 2u);
    q.rec.NUMBER = 10;
    ASSERT_TRUE(q.put());
    EXPECT_EQ(q.at(2).NUMBER, 10);
    ASSERT_TRUE(q.remove());
    EXPECT_EQ(q.records(), 2u);
    EXPECT_EQ(q.at(2).NAME.str(), "b");
}

TEST(Queue, AGetOutOfRangeFailsWithEntryNotFoundAndKeepsTheBuffer) {
    Queue<Row> q;
    addRow(q, "a", 1);
    q.rec.NAME = "kept";
    // With one row, position 0 lies below the first and 2 past the last, so both fail.
    for (std::size_t position : {0u, 2u}) {
        EXPECT_FALSE(q.get(position));
        EXPECT_EQ(q.lastError(), kEntryNotFound);
        EXPECT_EQ(q.rec.NAME.str(), "kept");
    }
}

TEST(Queue, KeyOrderAddSortAndGetByKey) {
    Queue<Row> q;
    const std::vector<SortKey> byName{{"ROW:NAME"}};
    // Each row's NUMBER is the count before it is added, so m=0, c=1, x=2, c=3; the key-ordered
    // add yields c(1), c(3), m(0), x(2).
    for (const char* name : {"m", "c", "x", "c"}) {
        q.rec.NAME = name;
        q.rec.NUMBER = static_cast<Long>(q.records());
        q.add(byName);
    }
    std::string order;
    for (std::size_t i = 1; i <= q.records(); ++i) order += q.at(i).NAME.str();
    EXPECT_EQ(order, "ccmx");
    EXPECT_EQ(q.at(2).NUMBER, 3);  // an equal key goes after the ones there

    // The true flag sorts NUMBER from highest down, so row 1 holds 3.
    q.sort({{"ROW:NUMBER", true}});
    EXPECT_EQ(q.at(1).NUMBER, 3);

    q.rec.NAME = "x";
    // A get by key looks up the buffer's NAME and loads the matching row, here x with NUMBER 2.
    ASSERT_TRUE(q.get(byName));
    EXPECT_EQ(q.rec.NUMBER, 2);
    q.rec.NAME = "none";
    EXPECT_FALSE(q.get(byName));
    Queue<Row> empty;
    // A key that names no field of the record throws, even on an empty queue.
    EXPECT_THROW(empty.get({{"NOSUCH"}}), std::out_of_range) << "a key the record lacks, rows or none";
}

TEST(Queue, FieldsAreFoundByNameAndConvertAsTheRuntimeDoes) {
    Queue<Row> q;
    // 300 does not fit a BYTE and wraps to 300 - 256 = 44; "-12.9x" gives its leading integer,
    // -12; String<4> pads "ab" with spaces to four characters; CString<10> keeps nine characters.
    q.field("row:small").setText("300");  // a BYTE wraps
    EXPECT_EQ(q.rec.SMALL, 44);
    q.field(2).setText("-12.9x");
    EXPECT_EQ(q.rec.NUMBER, -12);
    q.field("ROW:CODE").setText("ab");
    EXPECT_EQ(q.field(4).text(), "ab  ");
    q.field(1).setText("far too long text");
    EXPECT_EQ(q.field(1).text(), "far too l");
    // Row has four fields, so field 5 does not exist.
    EXPECT_FALSE(q.hasField(5));
    // clear() blanks the buffer: strings become spaces and numbers become zero.
    q.clear();
    EXPECT_EQ(q.rec.CODE.str(), "    ");
    EXPECT_EQ(q.rec.NUMBER, 0);
}

TEST(Queue, FieldNamesAreKeptWithoutPrefixAndAsTheRuntimeSpellsThem) {
    const FieldTable& rows = Row::fieldTable();
    // Field numbers start at 1. The stored name has no prefix and fullName adds it; find ignores
    // case and accepts the bare name, but not another record's prefix.
    EXPECT_EQ(rows.at(1)->name, "NAME");
    EXPECT_EQ(rows.fullName(*rows.at(1)), "ROW:NAME");
    EXPECT_EQ(rows.find("name"), rows.find("ROW:NAME"));
    EXPECT_EQ(rows.find("OTHER:NAME"), nullptr);
    const FieldTable& snapshot = Snapshot::fieldTable();
    EXPECT_EQ(snapshot.at(2)->name, "PROP:STD");
    EXPECT_EQ(snapshot.fullName(*snapshot.at(3)), "PROP:TEXT");
    Queue<Snapshot> q;
    q.field("prop:text").setText("Close");
    EXPECT_EQ(q.rec.PROP_TEXT.str(), "Close");
}

TEST(Queue, ListenersHearEveryChangeBeforeAndAfterIt) {
    Queue<Row> q;
    std::vector<std::string> heard;
    const auto note = [&](const char* when) {
        // Each listener writes the change's kind, its position, the row count at that moment and,
        // for a sort, the order list; so the before listener sees the count ahead of the change
        // and the after listener the count after it.
        return [&q, &heard, when](const QueueChange& c) {
            static const char* kinds[] = {"added", "changed", "deleted", "sorted", "freed"};
            std::string line = std::string(when) + " " + kinds[static_cast<int>(c.kind)] + " " +
                               std::to_string(c.position) + " of " + std::to_string(q.records());
            if (c.order)
                for (std::size_t from : *c.order) line += " " + std::to_string(from);
            heard.push_back(line);
        };
    };
    const int id = q.listen({note("before"), note("after")});
    addRow(q, "b", 1);
    addRow(q, "a", 2);
    q.get(1);
    q.put();
    q.sort({{"NAME"}});
    q.remove();
    q.free();
    // After b, a is sorted by NAME, the order list reads 1 0: the earlier positions, counted from
    // 0, of the rows now first and second. free reports position 0.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "before added 1 of 0", "after added 1 of 1", "before added 2 of 1", "after added 2 of 2",
                         "before changed 1 of 2", "after changed 1 of 2",  // a GET changes nothing
                         "before sorted 0 of 2 1 0", "after sorted 0 of 2 1 0",
                         "before deleted 1 of 2", "after deleted 1 of 1",  // the pointer stays on row 1
                         "before freed 0 of 1", "after freed 0 of 0"}));
    q.unlisten(id);
    // After unlisten, an add is heard by no one.
    heard.clear();
    addRow(q, "c", 3);
    EXPECT_TRUE(heard.empty());
}
