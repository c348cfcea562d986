#pragma once

#include "devicemodel/binmap.h"
#include "devicemodel/kelperror.h"
#include "dives/kelpdive.h"

#include <QString>

#include <memory>

// Moving an existing dive file aside failed; neither that file nor the new one was written.
class MoveAsideError : public FileCreateError {
public:
    using FileCreateError::FileCreateError;
};

// One dive file (*.dive): a 256-byte header (format number 100, the lengths of the two
// sections) followed by the dive as extracted and the dive in its current form. This program
// never edits a dive, so both sections are one map: Extracted() and Current() return the same
// dive, which the file object owns, and a file written here holds the same bytes twice.
class TKELPDiveFile {
public:
    static constexpr int HeaderSize = 256;
    static constexpr int FormatNumber = 100;
    static constexpr int FormatPos = 1;
    static constexpr int ExtractedSizePos = 249;
    static constexpr int CurrentSizePos = 253;
    // A section that the file cannot fill is completed with zeros, but only up to the largest
    // dive a profile ring can hold; a longer length is a corrupt header, not a dive.
    static constexpr int MaxPaddedSectionSize = TKELPDive::HeaderSize + 65536 + 1;
    // The largest dive file: the header and two sections of the largest dive. A larger file is
    // refused before it is read.
    static constexpr qint64 MaxFileSize = HeaderSize + 2 * qint64(MaxPaddedSectionSize);

    // Takes ownership of dive; a null pointer stands for an empty dive.
    explicit TKELPDiveFile(std::unique_ptr<TKELPDive> dive = nullptr);

    TKELPDive& Extracted() { return *m_dive; }
    const TKELPDive& Extracted() const { return *m_dive; }
    TKELPDive& Current() { return *m_dive; }
    const TKELPDive& Current() const { return *m_dive; }
    const TBinMap& Header() const { return m_header; }
    const TKELPDive& CompareCurrent() const { return m_compareCurrent; }

    // "_dd-mm-yyyy_DDDm_MMMmin" from the dive's date, depth (metres, halves to the even
    // neighbour) and minutes. Throws for invalid date bytes like DiveDate.
    QString NameSuffix() const;
    // The extension of every dive file, with its dot.
    static QString Extension() { return QStringLiteral(".dive"); }
    // Five-digit dive number + NameSuffix, without folder and extension.
    QString FileName() const;

    // Writes folder/FileName().dive and returns the bytes written; 0 when a file of that name
    // holds this dive already. Anything else of that name (another dive, a file that cannot be
    // read as a dive file, a folder, a broken link) is first renamed to FileName().0001 (or the
    // next free number up to 9999); when that fails MoveAsideError is thrown and nothing
    // changes. FileCreateError when the new file cannot be written.
    int SaveToFolder(const QString& folder);
    // Reads a dive file into the header and the dive (which ends up holding section 2). A file
    // shorter than its header says leaves the rest 0. FileOpenError (also for anything but a
    // regular file of at most MaxFileSize bytes), or FormatError for a section length no dive
    // can have; the object is unchanged then.
    void LoadFromFile(const QString& fileName);
    // The same into the compare header and dives.
    void LoadCompare(const QString& fileName);
    // LoadFromFile from the bytes of a dive file; fileName names it in messages.
    void LoadFromData(const QByteArray& file, const QString& fileName);
    // The bytes SaveToFolder writes: the header with both section lengths, then the dive twice.
    QByteArray FileData() const;

private:
    struct Sections {
        TBinMap header;
        QByteArray extracted;
        QByteArray current;
    };
    static Sections ReadSections(const QString& fileName);
    static Sections SectionsOf(const QByteArray& file, const QString& fileName);
    // True when the file of that name is a dive file holding this dive.
    bool HoldsThisDive(const QString& name);
    static QString FreeAsideName(const QString& base);

    TBinMap m_header;
    std::unique_ptr<TKELPDive> m_dive;
    TBinMap m_compareHeader;
    TKELPDive m_compareExtracted;
    TKELPDive m_compareCurrent;
};
