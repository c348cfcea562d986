#pragma once

#include "dives/kelpdivefile.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// An ordered list of dive files; the list owns them. Items are numbered from 1.
class TKELPDiveList {
public:
    int Count() const { return static_cast<int>(m_files.size()); }
    TKELPDiveFile& Item(int i);
    const TKELPDiveFile& Item(int i) const;
    const TKELPDive& ExtractedOf(int i) const { return Item(i).Extracted(); }
    const TKELPDive& CurrentOf(int i) const { return Item(i).Current(); }
    void Add(std::unique_ptr<TKELPDiveFile> file);

    // Appends every *.dive file of folder, then sorts the list by dive number, highest first.
    // Returns the highest number among the file names (the digits of their first five
    // characters), 0 when there is none or the folder does not exist. An entry that cannot be
    // read as a dive file (a folder, a pipe, a broken link, no permission, a corrupt header) is
    // left out and its reason, which names it, added to Unreadable(); its name still counts
    // for the highest number, so no new dive is numbered into it.
    int LoadFolder(const QString& folder);
    // Why entries of the folders loaded were left out, one message per entry.
    const QStringList& Unreadable() const { return m_unreadable; }

private:
    std::vector<std::unique_ptr<TKELPDiveFile>> m_files;
    QStringList m_unreadable;
};
