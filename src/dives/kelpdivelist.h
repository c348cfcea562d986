#pragma once

#include "dives/kelpdivefile.h"

#include <QString>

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
    // characters), 0 when there is none or the folder does not exist. A file that cannot be
    // read throws (FileOpenError, FormatError) before anything is appended.
    int LoadFolder(const QString& folder);

private:
    std::vector<std::unique_ptr<TKELPDiveFile>> m_files;
};
