/*
 * Turns the runtime's file-open request into a non-native Qt file dialog: the runtime's
 * "description|patterns|..." filter is rewritten into Qt's name-filter syntax, the dialog starts
 * in the given file's directory, and the picked file comes back as an absolute path.
 */
#include "platform/ui/FileDialog.h"

#include "platform/text/Codepage.h"
#include "platform/ui/DialogWait.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <optional>

namespace platform {
namespace {

// Splits on every separator and keeps empty pieces: "a||b" gives "a", "", "b", and an empty text
// gives one empty piece.
std::vector<std::string> pieces(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace

std::string qtNameFilters(std::string_view filter) {
    const std::vector<std::string> parts = pieces(filter, '|');
    std::string filters;
    // Pieces pair up as description then patterns, and an unpaired last piece is dropped:
    // "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)".
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        for (const std::string& pattern : pieces(parts[i + 1], ';'))
            if (!pattern.empty()) patterns += (patterns.empty() ? "" : " ") + pattern;
        filters += (filters.empty() ? "" : ";;") + parts[i] + " (" + patterns + ")";
    }
    return filters;
}

bool FILEDIALOG(std::string_view title, std::string& file, std::string_view filter, Long) {
    const QFileInfo current(toQString(file));
    // Non-native, so that it is the same dialog everywhere and tests can answer it.
    auto* dialog = new QFileDialog(dialogParent(), toQString(title));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!filter.empty()) dialog->setNameFilter(toQString(qtNameFilters(filter)));
    // A name without a directory, whose path is ".", starts in the current directory like an empty
    // one.
    dialog->setDirectory(file.empty() || current.path() == "." ? QDir::currentPath() : current.absolutePath());
    if (!file.empty()) dialog->selectFile(current.fileName());

    std::optional<QString> chosen;
    QObject::connect(dialog, &QFileDialog::fileSelected, [&](const QString& path) { chosen = path; });
    openAndWait(dialog);
    if (!chosen) return false;
    file = fromQString(QFileInfo(*chosen).absoluteFilePath());
    return true;
}

}  // namespace platform
