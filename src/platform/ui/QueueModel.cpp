/*
 * Turns a list's format string into column descriptions and shows a queue to Qt views as a flat
 * table model. parseListFormat records each column's width, justification, header, picture, tip
 * and flags, and assigns its field and the extra fields after it for colours, icon, tree level and
 * style. QueueModel turns the queue's before and after notifications into Qt's row, layout and
 * data signals, and reads each cell's value for every role from the record's text at those fields.
 * Tree rows keep their depth in the level field, negative when collapsed.
 */
#include "platform/ui/QueueModel.h"

#include "platform/text/Codepage.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace platform {

namespace {

// With no digit it returns 0 and i does not move.
std::size_t readNumber(const std::string& text, std::size_t& i) {
    std::size_t n = 0;
    while (i < text.size() && isDigit(text[i])) n = n * 10 + static_cast<std::size_t>(text[i++] - '0');
    return n;
}

// The text between the delimiter at i and its closing one; i moves past both.
std::string enclosed(const std::string& text, std::size_t& i, char closing) {
    // With no closing delimiter the rest is taken and i ends past the text, which stops the
    // scanning loops.
    const std::size_t end = std::min(text.find(closing, i + 1), text.size());
    std::string inside = text.substr(i + 1, end - i - 1);
    i = end + 1;
    return inside;
}

bool isJustification(char c) { return c == 'L' || c == 'R' || c == 'C' || c == 'D'; }

constexpr std::size_t kColourFields = 4;

// How deep a tree row lies, whether open or collapsed.
Long depthOf(Long level) { return std::max<Long>(1, level < 0 ? -level : level); }

// The justification letter at i and the indent in parentheses after it, if any.
std::pair<char, int> readJustification(const std::string& format, std::size_t& i) {
    // "R(4)" gives {'R', 4}; a bare "L" gives {'L', 0}.
    const char justification = format[i++];
    if (i >= format.size() || format[i] != '(') return {justification, 0};
    return {justification, static_cast<int>(leadingNumber(enclosed(format, i, ')')))};
}

// A colour of "E(...)": decimal, or hexadecimal with a closing H; -1 for none.
Long colourNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // " 0FFH " is trimmed and "0FF" read as hexadecimal, 255; "12" is decimal 12.
    text = clipped(text);
    if (text.empty()) return -1;
    if (upperChar(text.back()) != 'H') return static_cast<Long>(leadingNumber(text));
    // A bare "H" has no digits, so from_chars fails and -1 stays.
    long long value = -1;
    std::from_chars(text.data(), text.data() + text.size() - 1, value, 16);
    return static_cast<Long>(value);
}

std::array<Long, 4> readColours(std::string_view inside) {
    // Missing colours stay -1 and any after the fourth are ignored: "255,,0FFH" gives {255, -1,
    // 255, -1}.
    std::array<Long, 4> colours{-1, -1, -1, -1};
    for (Long& colour : colours) {
        const std::size_t end = std::min(inside.find(','), inside.size());
        colour = colourNumber(inside.substr(0, end));
        if (end == inside.size()) break;
        inside.remove_prefix(end + 1);
    }
    return colours;
}

}  // namespace

// For a column on field 3 that is coloured, has an icon and is a tree: colours 4 to 7, icon 8,
// level 9, and the next column starts at 10, or 11 when also styled; a plain column on 3 passes 4
// on.
std::size_t colourField(const ListColumn& column) { return column.field + 1; }
std::size_t iconField(const ListColumn& column) { return colourField(column) + (column.colored ? kColourFields : 0); }
std::size_t levelField(const ListColumn& column) { return iconField(column) + (column.icon ? 1 : 0); }
std::size_t styleField(const ListColumn& column) { return levelField(column) + (column.tree ? 1 : 0); }
std::size_t fieldsEnd(const ListColumn& column) { return styleField(column) + (column.styled ? 1 : 0); }

Qt::Alignment alignmentOf(char justification) {
    switch (justification) {
        case 'R':
        // 'D' aligns like 'R'; any other letter, or none, aligns left.
        case 'D': return Qt::AlignRight | Qt::AlignVCenter;
        case 'C': return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// A column is its width, its justification and indent, then modifiers, a
// "~Header~" with the heading's justification, an optional "@picture@" and
// "#field#"; the next width starts the next column. Its colours, its icon,
// its level and its style take the fields after its own.
std::vector<ListColumn> parseListFormat(const std::string& format) {
    std::vector<ListColumn> columns;
    // "80L(2)~Name~#1#20R~Size~C" gives width 80, left, indent 2, header "Name", field 1; then
    // width 20, right, header "Size" centred, field 2.
    std::size_t i = 0, nextField = 1;
    while (i < format.size()) {
        ListColumn column;
        // widthAt and widthDigits let withColumnWidth rewrite the width in place; a column
        // starting without digits has width 0.
        column.widthAt = i;
        column.width = static_cast<int>(readNumber(format, i));
        column.widthDigits = i - column.widthAt;
        column.field = nextField;
        if (i < format.size() && isJustification(format[i]))
            std::tie(column.justification, column.indent) = readJustification(format, i);
        // Only a digit outside any delimited part starts the next column; enclosed skips digits
        // inside "~", "@", "#" and quotes.
        while (i < format.size() && !isDigit(format[i])) {
            switch (format[i]) {
                case '(': enclosed(format, i, ')'); break;
                case '@': column.picture = "@" + enclosed(format, i, '@'); break;
                case '~':
                    column.header = toQString(enclosed(format, i, '~'));
                    if (i < format.size() && isJustification(format[i]))
                        column.headerJustification = readJustification(format, i).first;
                    break;
                case '#': column.field = static_cast<std::size_t>(leadingNumber(enclosed(format, i, '#'))); break;
                case '?':
                case 'I':
                case 'J': column.icon = true, ++i; break;
                case 'Y': column.styled = true, ++i; break;
                case '*': column.colored = true, ++i; break;
                case 'T': column.tree = true, ++i; break;
                case '\'': column.tip = toQString(enclosed(format, i, '\'')); break;
                case 'E':
                    if (i + 1 < format.size() && format[i + 1] == '(')
                        column.fixedColours = readColours(enclosed(format, ++i, ')'));
                    else
                        ++i;
                    break;
                case '|': column.rightBorder = true, ++i; break;
                case 'M': column.resizable = true, ++i; break;
                default: ++i; break;
            }
        }
        // A "#n#" override moves the count too, so the next column follows the overridden field.
        nextField = fieldsEnd(column);
        columns.push_back(column);
    }
    // An empty format still yields one column.
    if (columns.empty()) columns.push_back({0, {}, 1});
    return columns;
}

std::string withColumnWidth(const std::string& format, std::size_t column, int width) {
    const std::vector<ListColumn> columns = parseListFormat(format);
    // An empty format or a column outside 1..count leaves the format unchanged.
    if (format.empty() || column < 1 || column > columns.size()) return format;
    const ListColumn& changed = columns[column - 1];
    // Negative widths become 0; column 2 of "80L~Name~20R" set to 35 gives "80L~Name~35R".
    return std::string(format).replace(changed.widthAt, changed.widthDigits, std::to_string(std::max(width, 0)));
}

std::size_t fieldNumber(const QueueBase& queue, std::string_view name) {
    const FieldInfo* info = name.empty() ? nullptr : queue.fields().find(name);
    // The pointer's offset into all() gives the position counted from 1; an empty or unknown name
    // gives 0.
    return info ? static_cast<std::size_t>(info - queue.fields().all().data()) + 1 : 0;
}

QueueModel::QueueModel(QueueBase& queue, std::vector<ListColumn> columns, QObject* parent, std::size_t markField)
    : QAbstractTableModel(parent), queue_(&queue), columns_(std::move(columns)), markField_(markField) {
    // Both callbacks capture this; detach, run by the destructor, removes the listener.
    listener_ = queue_->listen({[this](const QueueChange& c) { before(c); }, [this](const QueueChange& c) { after(c); }});
    const auto tree = std::find_if(columns_.begin(), columns_.end(), [](const ListColumn& c) { return c.tree; });
    if (tree != columns_.end()) treeColumn_ = static_cast<int>(tree - columns_.begin());
}

void QueueModel::before(const QueueChange& change) {
    changing_ = true;
    // Queue positions count from 1, model rows from 0.
    const int row = static_cast<int>(change.position) - 1;
    switch (change.kind) {
        case QueueChange::Kind::Added: beginInsertRows({}, row, row); return;
        case QueueChange::Kind::Deleted: beginRemoveRows({}, row, row); return;
        case QueueChange::Kind::Sorted: Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint); return;
        case QueueChange::Kind::Freed:
            // Qt needs a non-empty range, so freeing an empty queue sends nothing; removingAll_
            // tells after whether to end the removal.
            removingAll_ = rowCount() > 0;
            if (removingAll_) beginRemoveRows({}, 0, rowCount() - 1);
            return;
        // Kept so after can tell whether the row's level moved.
        case QueueChange::Kind::Changed: levelBefore_ = level(row); return;
    }
}

void QueueModel::after(const QueueChange& change) {
    const int row = static_cast<int>(change.position) - 1;
    switch (change.kind) {
        case QueueChange::Kind::Added: endInsertRows(); break;
        case QueueChange::Kind::Deleted: endRemoveRows(); break;
        case QueueChange::Kind::Changed: rowsChanged(row, row); break;
        case QueueChange::Kind::Sorted:
            followSort(*change.order);
            Q_EMIT layoutChanged({}, VerticalSortHint);
            break;
        case QueueChange::Kind::Freed:
            if (removingAll_) endRemoveRows();
            removingAll_ = false;
            break;
    }
    changing_ = false;
    // Every kind but Changed is reported as changing levels; Changed is only when the level moved,
    // say from 2 to -2 on collapse.
    const bool levelsChanged = change.kind != QueueChange::Kind::Changed || level(row) != levelBefore_;
    if (onChanged) onChanged(levelsChanged);
}

// Indexes the view holds follow their rows to where the sort put them.
void QueueModel::followSort(const std::vector<std::size_t>& order) {
    // order[i] is the earlier position of the row now at i, and now inverts it: with {2, 0, 1}, a
    // held index on row 0 moves to row 1.
    std::vector<int> now(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) now[order[i]] = static_cast<int>(i);
    const QModelIndexList held = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& i : held) moved.push_back(index(now[static_cast<std::size_t>(i.row())], i.column()));
    changePersistentIndexList(held, moved);
}

void QueueModel::rowsChanged(int first, int last) {
    // An empty range, such as (0, -1) from an empty queue, sends nothing.
    if (first <= last) Q_EMIT dataChanged(index(first, 0), index(last, columnCount() - 1));
}

QueueModel::~QueueModel() { detach(); }

void QueueModel::detach() {
    // A second call does nothing; the reset makes views drop every row, since rowCount and data
    // answer empty once queue_ is null.
    if (!queue_) return;
    beginResetModel();
    queue_->unlisten(listener_);
    queue_ = nullptr;
    endResetModel();
}

int QueueModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !queue_ ? 0 : static_cast<int>(queue_->records());
}

int QueueModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant QueueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !queue_) return {};
    if (role == Qt::CheckStateRole && markField_ && index.column() == 0) {
        // Checked when the mark field reads as a non-zero number.
        const bool marked = leadingNumber(queue_->rowText(static_cast<std::size_t>(index.row()) + 1, markField_)) != 0;
        return marked ? Qt::Checked : Qt::Unchecked;
    }
    const ListColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::DecorationRole && column.icon) {
        const auto entry = static_cast<std::size_t>(
            leadingNumber(queue_->rowText(static_cast<std::size_t>(index.row()) + 1, iconField(column))));
        // The icon field holds a 1-based index into icons_; 0 or past the end shows none.
        return entry >= 1 && entry <= icons_.size() ? QVariant(icons_[entry - 1]) : QVariant();
    }
    switch (role) {
        case Qt::ToolTipRole: return column.tip.isEmpty() ? QVariant() : QVariant(column.tip);
        case Qt::FontRole: {
            const RowStyle* style = styleOf(column, index.row());
            return style && style->font ? QVariant(*style->font) : QVariant();
        }
        // Places 1 to 4 are foreground, background, selected foreground and selected background,
        // the order of the colour fields and of "E(...)".
        case Qt::ForegroundRole: return colorOf(column, index.row(), 1);
        case Qt::BackgroundRole: return colorOf(column, index.row(), 2);
        case SelectedForegroundRole: return colorOf(column, index.row(), 3);
        case SelectedBackgroundRole: return colorOf(column, index.row(), 4);
        default: break;
    }
    if (role == Qt::TextAlignmentRole) return static_cast<int>(alignmentOf(column.justification));
    // An editable combo reads its rows' texts as edit texts.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    std::string text = clip(queue_->rowText(static_cast<std::size_t>(index.row()) + 1, column.field));
    // A positive picture width cuts longer text; with width 5, "Hello world" shows "Hello".
    if (const std::size_t width = pictureWidth(column.picture); width > 0 && text.size() > width) text.resize(width);
    return toQString(text);
}

const RowStyle* QueueModel::styleOf(const ListColumn& column, int row) const {
    if (!column.styled) return nullptr;
    const auto number = static_cast<std::size_t>(
        leadingNumber(queue_->rowText(static_cast<std::size_t>(row) + 1, styleField(column))));
    // A 1-based index into styles_; any other value gives no style.
    return number >= 1 && number <= styles_.size() ? &styles_[number - 1] : nullptr;
}

QVariant QueueModel::colorOf(const ListColumn& column, int row, std::size_t place) const {
    // A valid colour of the row's style wins; otherwise the row's colour fields or the column's
    // fixed colours apply, and a number giving no valid colour leaves the view's default.
    if (const RowStyle* style = styleOf(column, row); style && style->colours[place - 1].isValid())
        return style->colours[place - 1];
    const auto number =
        column.colored
            ? static_cast<Long>(leadingNumber(
                  queue_->rowText(static_cast<std::size_t>(row) + 1, colourField(column) + place - 1)))
            : column.fixedColours[place - 1];
    const QColor color = colorFromNumber(number);
    return color.isValid() ? QVariant(color) : QVariant();
}

Long QueueModel::level(int row) const {
    // No tree column, no queue or a row out of range gives level 0.
    if (treeColumn_ < 0 || !queue_ || row < 0 || row >= rowCount()) return 0;
    const ListColumn& column = columns_[static_cast<std::size_t>(treeColumn_)];
    return static_cast<Long>(leadingNumber(queue_->rowText(static_cast<std::size_t>(row) + 1, levelField(column))));
}

bool QueueModel::hasChildren(int row) const {
    // Levels 1 then -2 give row 0 children; 2 then 2 do not.
    return treeColumn_ >= 0 && row + 1 < rowCount() && depthOf(level(row + 1)) > depthOf(level(row));
}

// A row shows unless a collapsed row above it holds it: one of a lower depth
// with only deeper rows between.
std::vector<bool> QueueModel::shownRows() const {
    std::vector<bool> shown(static_cast<std::size_t>(rowCount()), true);
    Long collapsedAt = 0;  // the depth of the collapsed row whose rows are passed, 0 none
    // Levels 1, -2, 3, 3, 2 show rows 0, 1 and 4: collapsed row 1 hides the depth-3 rows until the
    // next depth-2 row. Hidden rows never reset collapsedAt.
    for (int row = 0; treeColumn_ >= 0 && row < rowCount(); ++row) {
        const Long level = this->level(row), depth = depthOf(level);
        if (collapsedAt && depth > collapsedAt) {
            shown[static_cast<std::size_t>(row)] = false;
            continue;
        }
        collapsedAt = level < 0 ? depth : 0;
    }
    return shown;
}

void QueueModel::setOpen(int row, bool open) {
    if (treeColumn_ < 0 || !queue_) return;
    const Long depth = depthOf(level(row));
    const ListColumn& column = columns_[static_cast<std::size_t>(treeColumn_)];
    // Only the sign flips, positive open, negative collapsed; a level-0 row becomes 1 or -1.
    queue_->setRowText(static_cast<std::size_t>(row) + 1, levelField(column), std::to_string(open ? depth : -depth));
}

void QueueModel::setIcons(std::vector<QIcon> icons) {
    icons_ = std::move(icons);
    // Every row is refreshed, since any may refer to an icon or style.
    rowsChanged(0, rowCount() - 1);
}

void QueueModel::setStyles(std::vector<RowStyle> styles) {
    styles_ = std::move(styles);
    rowsChanged(0, rowCount() - 1);
}

QVariant QueueModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) return {};
    const ListColumn& column = columns_.at(static_cast<std::size_t>(section));
    // A header without its own justification takes the column's.
    const char justification = column.headerJustification ? column.headerJustification : column.justification;
    if (role == Qt::TextAlignmentRole) return static_cast<int>(alignmentOf(justification));
    return role == Qt::DisplayRole ? QVariant(column.header) : QVariant();
}

Qt::ItemFlags QueueModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (markField_ && index.column() == 0) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

bool QueueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !markField_ || index.column() != 0 || !queue_) return false;
    const bool marked = value.toInt() == Qt::Checked;
    // The mark is stored as "1" or "0", then onMarked gets the row.
    queue_->setRowText(static_cast<std::size_t>(index.row()) + 1, markField_, marked ? "1" : "0");
    if (onMarked) onMarked(index.row());
    return true;
}

}  // namespace platform
