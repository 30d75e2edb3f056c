/*
 * Turns property values read from a Window into Qt terms: colour text into a QColor, the font
 * style number into QFont weight and flags, a cursor name into a QCursor, and picture and bevel
 * properties into painting on a QPainter. The readers (colorProperty, flagProperty, pictureMode,
 * bevelOf) fetch through Window::property or numberProperty, and the painters take what they
 * return. No state is kept between calls except cursorFor's name table, built once.
 */
#include "platform/ui/view/Looks.h"

#include "platform/text/Codepage.h"
#include "platform/ui/PictureFiles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/Window.h"

#include <QPainter>
#include <QPalette>
#include <cstdlib>
#include <map>

namespace platform {
namespace {

// Colour numbers are LONGs, but system colours are often written as their
// unsigned value (2147483663 for 8000000Fh).
Long colorNumber(std::string_view text) {
    // Going through ULong means a number written above Long's range wraps to the negative Long
    // with the same bits, while -1 survives as -1, so the unsigned and signed spellings of one
    // colour give the same Long.
    return static_cast<Long>(static_cast<ULong>(static_cast<long long>(leadingNumber(text))));
}

}  // namespace

QColor colorFromText(std::string_view value) {
    const std::string text = clip(value);
    // Text that clips to nothing is no colour (an invalid QColor) without being parsed; everything
    // else is left to colorFromNumber.
    return text.empty() ? QColor() : colorFromNumber(colorNumber(text));
}

QColor colorProperty(const Window& window, Long control, Long prop) {
    return colorFromText(window.property(control, prop));
}

bool flagProperty(const Window& window, Long control, Long prop) { return window.numberProperty(control, prop) != 0; }

void applyFontStyle(QFont& font, Long style) {
    const Long weight = style & FONT::weightMask;
    // Weight 0 means Normal; anything the mask lets through above 1000 (up to 0xFFF) is clamped to
    // 1000. For example, style 0x1000 + 700 gives weight 700 and italic.
    font.setWeight(weight > 0 ? static_cast<QFont::Weight>(std::min<Long>(weight, 1000)) : QFont::Normal);
    font.setItalic(style & FONT::italic);
    font.setUnderline(style & FONT::underline);
    font.setStrikeOut(style & FONT::strikeout);
}

std::optional<QCursor> cursorFor(const std::string& name) {
    static const std::map<std::string, Qt::CursorShape> named = {
        {"ARROW", Qt::ArrowCursor},       {"IBEAM", Qt::IBeamCursor},       {"WAIT", Qt::WaitCursor},
        {"CROSS", Qt::CrossCursor},       {"UPARROW", Qt::UpArrowCursor},   {"SIZE", Qt::SizeAllCursor},
        {"ICON", Qt::DragMoveCursor},     {"SIZENWSE", Qt::SizeFDiagCursor}, {"SIZENESW", Qt::SizeBDiagCursor},
        {"SIZEWE", Qt::SizeHorCursor},    {"SIZENS", Qt::SizeVerCursor},    {"DRAGWE", Qt::SplitHCursor},
        {"DROP", Qt::DragCopyCursor},     {"NODROP", Qt::ForbiddenCursor},  {"ZOOM", Qt::CrossCursor},
        {"HAND", Qt::PointingHandCursor},
        // The program's own pointing hand, over whatever can be clicked.
        {"~FINGER.CUR", Qt::PointingHandCursor},
    };
    // Names match without regard to case or surrounding blanks, and a leading "CURSOR:" is
    // dropped, so " cursor:wait" finds WaitCursor.
    std::string key = upper(clip(name));
    if (key.starts_with("CURSOR:")) key.erase(0, 7);
    if (auto it = named.find(key); it != named.end()) return QCursor(it->second);
    // Names not in the table are files: the file name keeps the caller's spelling rather than the
    // uppercased key, and a "~" name is resolved through programPictureFile.
    const std::string file = name.starts_with('~') ? programPictureFile(clip(name)) : clip(name);
    const QPixmap picture = pictureFile(file);
    // A file that cannot be loaded, including an empty name, gives no cursor rather than a default
    // one.
    if (picture.isNull()) return std::nullopt;
    if (const std::optional<QPoint> hotSpot = cursorHotSpot(file)) return QCursor(picture, hotSpot->x(), hotSpot->y());
    // Without a hot spot, Qt's default puts the click point at the picture's centre.
    return QCursor(picture);
}

PictureMode pictureMode(const Window& window, Long control) {
    // Tiled is tested first, so a control with both Tiled and Centered set tiles; with neither it
    // stretches.
    if (flagProperty(window, control, PROP::Tiled)) return PictureMode::Tiled;
    if (flagProperty(window, control, PROP::Centered)) return PictureMode::Centered;
    return PictureMode::Stretched;
}

void paintPicture(QPainter& painter, const QRect& area, const QPixmap& picture, PictureMode mode) {
    if (picture.isNull()) return;
    switch (mode) {
        // Stretched scales to the whole area without keeping the aspect ratio.
        case PictureMode::Stretched: painter.drawPixmap(area, picture); return;
        case PictureMode::Tiled: painter.drawTiledPixmap(area, picture); return;
        case PictureMode::Centered: {
            // The picture keeps its natural size in device-independent pixels, so a high-DPI
            // pixmap is not drawn twice as large; it may spill over a smaller area.
            QRect placed(QPoint(), picture.deviceIndependentSize().toSize());
            placed.moveCenter(area.center());
            painter.drawPixmap(placed.topLeft(), picture);
            return;
        }
    }
}

Bevel bevelOf(const Window& window, Long control) {
    return {window.numberProperty(control, PROP::BevelOuter), window.numberProperty(control, PROP::BevelInner),
            static_cast<Long>(static_cast<long long>(leadingNumber(window.property(control, PROP::BevelStyle))))};
}

QRect paintBevel(QPainter& painter, QRect area, const Bevel& bevel, const QPalette& palette, const QColor& flat) {
    const int edges[] = {bevel.outer, bevel.inner};
    for (int ring = 0; ring < 2; ++ring) {
        const int width = std::abs(edges[ring]);
        if (width == 0) continue;
        for (int side = 0; side < 4; ++side) {
            // Side order is left, top, right, bottom, two bits each. For example, the inner ring's
            // right side reads bits 8 + 4 and 8 + 5.
            const Long bits = (bevel.style >> (ring * 8 + side * 2)) & 3;
            const bool raised = bits == 2 || (bits == 0 && edges[ring] > 0);
            const bool lit = side < 2 ? raised : !raised;  // light falls from the top left
            const QColor color = bits == 3 ? (flat.isValid() ? flat : palette.color(QPalette::Mid))
                                           : palette.color(lit ? QPalette::Light : QPalette::Dark);
            // QRect::right() and bottom() are the last pixel inside, hence the +1. Strips overlap
            // at the corners, and later sides paint over earlier ones.
            const QRect strip = side == 0   ? QRect(area.left(), area.top(), width, area.height())
                                : side == 1 ? QRect(area.left(), area.top(), area.width(), width)
                                : side == 2 ? QRect(area.right() - width + 1, area.top(), width, area.height())
                                            : QRect(area.left(), area.bottom() - width + 1, area.width(), width);
            painter.fillRect(strip, color);
        }
        // Each ring shrinks the area by its width on every side, so the inner ring sits inside the
        // outer one. For example, 100x50 with outer -2 and inner 1 returns 94x44 after passing
        // through 96x46.
        area.adjust(width, width, -width, -width);
    }
    return area;
}

}  // namespace platform
