#include "dives/kelpdivelist.h"

#include "shell/cffiles.h"

#include <QDir>

#include <algorithm>

namespace {

// The number of a loaded dive; a corrupt file too short to hold one sorts as 0.
int NumberOf(const TKELPDiveFile& file) {
    const TKELPDive& dive = file.Extracted();
    return dive.Size() >= TKELPDive::NumberPos + 1 ? dive.Number() : 0;
}

} // namespace

TKELPDiveFile& TKELPDiveList::Item(int i) {
    return const_cast<TKELPDiveFile&>(std::as_const(*this).Item(i));
}

const TKELPDiveFile& TKELPDiveList::Item(int i) const {
    if (i < 1 || i > Count()) {
        throw RangeError(
            QStringLiteral("dive file %1 is outside the list of %2").arg(i).arg(Count()));
    }
    return *m_files[static_cast<size_t>(i - 1)];
}

void TKELPDiveList::Add(std::unique_ptr<TKELPDiveFile> file) {
    m_files.push_back(std::move(file));
}

int TKELPDiveList::LoadFolder(const QString& folder) {
    const QDir dir(folder);
    const QStringList names =
        // Every entry of a dive file's name, so that a folder or a pipe of such a name is
        // reported instead of being passed over.
        dir.entryList({QStringLiteral("*.dive")},
                      QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    int highest = 0;
    for (const QString& name : names) {
        highest = std::max(highest, NumberFromDigits(name));
        auto file = std::make_unique<TKELPDiveFile>(std::make_unique<TKELPDive>(100));
        try {
            file->LoadFromFile(dir.filePath(name));
        } catch (const KelpError& error) {
            // One bad entry must not stop every later extraction for the device.
            m_unreadable.append(error.message());
            continue;
        }
        m_files.push_back(std::move(file));
    }
    std::stable_sort(m_files.begin(), m_files.end(),
                     [](const auto& a, const auto& b) { return NumberOf(*a) > NumberOf(*b); });
    return highest;
}
