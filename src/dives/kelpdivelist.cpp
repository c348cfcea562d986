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
        dir.entryList({QStringLiteral("*.dive")}, QDir::Files | QDir::Hidden | QDir::System);
    std::vector<std::unique_ptr<TKELPDiveFile>> loaded;
    int highest = 0;
    for (const QString& name : names) {
        auto file = std::make_unique<TKELPDiveFile>(std::make_unique<TKELPDive>(100));
        file->LoadFromFile(dir.filePath(name));
        loaded.push_back(std::move(file));
        highest = std::max(highest, NumberFromDigits(name));
    }
    std::move(loaded.begin(), loaded.end(), std::back_inserter(m_files));
    std::stable_sort(m_files.begin(), m_files.end(),
                     [](const auto& a, const auto& b) { return NumberOf(*a) > NumberOf(*b); });
    return highest;
}
