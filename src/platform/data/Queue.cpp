/*
 * Implements the queue operations over row storage that Queue<R> supplies. Each public operation
 * checks its 1-based position, then hands the actual row edit to change(), which calls every
 * listener's before hook, runs the edit and calls every after hook. The buffer is where data
 * crosses: add and put copy it into rows, get copies a row into it, and keyed search and sort
 * compare rows through fields looked up once per call. get, add and free set the pointer, and 30
 * in lastError marks a missing row; setRowText and sort leave both alone.
 */
#include "platform/data/Queue.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace platform {

// Both field lookups throw out_of_range for an unknown field; the FieldRef points into the live
// buffer, so writes through it change what the next add or put stores.
FieldRef QueueBase::field(std::size_t number) {
    const FieldInfo* info = fields().at(number);
    if (!info) throw std::out_of_range("queue has no field " + std::to_string(number));
    return FieldRef(*info, buffer());
}

FieldRef QueueBase::field(std::string_view name) {
    const FieldInfo* info = fields().find(name);
    if (!info) throw std::out_of_range("queue has no field " + std::string(name));
    return FieldRef(*info, buffer());
}

// Out-of-range positions and unknown fields read as an empty string rather than failing; row() is
// 0-based, hence position - 1.
std::string QueueBase::rowText(std::size_t position, std::size_t fieldNumber) const {
    const FieldInfo* info = fields().at(fieldNumber);
    if (!info || position < 1 || position > records()) return {};
    return FieldRef(*info, const_cast<void*>(row(position - 1))).text();
}

// Returns silently on a bad position or field; listeners see the write as a Changed of that row.
void QueueBase::setRowText(std::size_t position, std::size_t fieldNumber, std::string_view text) {
    const FieldInfo* info = fields().at(fieldNumber);
    if (!info || position < 1 || position > records()) return;
    change({QueueChange::Kind::Changed, position},
           [&] { FieldRef(*info, const_cast<void*>(row(position - 1))).setText(text); });
}

void QueueBase::add() { add(records() + 1); }

void QueueBase::add(std::size_t position) {
    // The position is clamped into 1..records()+1, so 0 inserts first and anything past the end
    // appends; e.g. with 3 rows, add(9) inserts at index 3 and the pointer becomes 4.
    const std::size_t index = std::clamp<std::size_t>(position, 1, records() + 1) - 1;
    change({QueueChange::Kind::Added, index + 1}, [&] { insertRow(index, buffer()); });
    pointer_ = index + 1;
    lastError_ = 0;
}

// Scans back from the end while the row sorts after the buffer, so ties land after their equals;
// e.g. rows keyed 1,2,2,5 with buffer 2 stop at index 3 and insert at position 4.
void QueueBase::add(const std::vector<SortKey>& keys) {
    // After the last row that sorts before or equal to the buffer.
    const std::vector<KeyField> fields = keyFields(keys);
    std::size_t index = records();
    while (index > 0 && compare(row(index - 1), buffer(), fields) > 0) --index;
    add(index + 1);
}

// A failed get leaves both the buffer and the pointer as they were.
bool QueueBase::get(std::size_t position) {
    if (position < 1 || position > records()) {
        lastError_ = kEntryNotFound;
        return false;
    }
    loadRow(position - 1);
    pointer_ = position;
    lastError_ = 0;
    return true;
}

// A linear scan from the first row; an unknown key field throws from keyFields before lastError is
// touched.
bool QueueBase::get(const std::vector<SortKey>& keys) {
    const std::vector<KeyField> fields = keyFields(keys);
    for (std::size_t i = 0; i < records(); ++i)
        if (compare(row(i), buffer(), fields) == 0) return get(i + 1);
    lastError_ = kEntryNotFound;
    return false;
}

// put and remove act on the row that the last get or add made current; after remove the pointer
// keeps its number, which now names the next row or lies past the end.
bool QueueBase::put() {
    if (pointer_ < 1 || pointer_ > records()) {
        lastError_ = kEntryNotFound;
        return false;
    }
    change({QueueChange::Kind::Changed, pointer_}, [&] { assignRow(pointer_ - 1, buffer()); });
    lastError_ = 0;
    return true;
}

bool QueueBase::remove() {
    if (pointer_ < 1 || pointer_ > records()) {
        lastError_ = kEntryNotFound;
        return false;
    }
    change({QueueChange::Kind::Deleted, pointer_}, [&] { eraseRow(pointer_ - 1); });
    lastError_ = 0;
    return true;
}

void QueueBase::free() {
    change({QueueChange::Kind::Freed}, [&] { eraseAll(); });
    pointer_ = 0;
    lastError_ = 0;
}

// Row indices are sorted instead of rows, so the permutation can go to listeners in the Sorted
// change before reorder applies it; stable_sort keeps equal rows in their old order.
void QueueBase::sort(const std::vector<SortKey>& keys) {
    std::vector<std::size_t> order(records());
    std::iota(order.begin(), order.end(), 0);
    const std::vector<KeyField> fields = keyFields(keys);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return compare(row(a), row(b), fields) < 0; });
    change({QueueChange::Kind::Sorted, 0, &order}, [&] { reorder(order); });
}

std::vector<QueueBase::KeyField> QueueBase::keyFields(const std::vector<SortKey>& keys) const {
    std::vector<KeyField> found;
    found.reserve(keys.size());
    for (const SortKey& key : keys) {
        const FieldInfo* info = fields().find(key.field);
        if (!info) throw std::out_of_range("queue has no field " + key.field);
        found.push_back({info, key.descending});
    }
    return found;
}

// Text fields compare as clipped views, and all others as numbers; the first key that differs
// decides, negated when descending, and rows equal on every key give 0.
int QueueBase::compare(const void* a, const void* b, const std::vector<KeyField>& keys) {
    for (const auto& [info, descending] : keys) {
        const FieldRef fa(*info, const_cast<void*>(a));
        const FieldRef fb(*info, const_cast<void*>(b));
        int c = 0;
        if (info->type == FieldType::CString || info->type == FieldType::String) {
            const int order = clipped(fa.view()).compare(clipped(fb.view()));
            c = order < 0 ? -1 : order > 0 ? 1 : 0;
        } else {
            const double na = fa.number(), nb = fb.number();
            c = na < nb ? -1 : na > nb ? 1 : 0;
        }
        if (c != 0) return descending ? -c : c;
    }
    return 0;
}

// Ids start at 1 and only ever increase, so unlisten with an id already removed does nothing.
int QueueBase::listen(QueueListener listener) {
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void QueueBase::unlisten(int id) { listeners_.erase(id); }

// Listeners run in id order, which is the order they registered; during the before pass the rows
// are still unchanged.
void QueueBase::change(const QueueChange& what, const std::function<void()>& make) {
    for (auto& [id, listener] : listeners_)
        if (listener.before) listener.before(what);
    make();
    for (auto& [id, listener] : listeners_)
        if (listener.after) listener.after(what);
}

}  // namespace platform
