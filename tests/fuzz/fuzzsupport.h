#pragma once

// Shared pieces of the fuzz targets: a scratch folder for the files a target writes and
// reads, and FUZZ_CHECK, which stops the run with a message when an invariant does not hold
// (libFuzzer then keeps the input as a crash artifact).

#include "devicemodel/kelp_2n_com.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "invariant broken: %s (%s)\n", what, #condition);                 \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

namespace fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A Qt warning is a finding too (an invalid pattern, a misuse of a file API): stop with it.
inline void StrictMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::fprintf(stderr, "Qt: %s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::abort();
}

// Everything an image holds, to tell whether a refused load changed it.
inline QByteArray ImageState(const TKELP_2N_Com& image) {
    QByteArray state;
    for (const TBinMap* map :
         {static_cast<const TBinMap*>(&image.Header()),
          static_cast<const TBinMap*>(&image.Fingerprint()),
          static_cast<const TBinMap*>(&image.Bank0()), static_cast<const TBinMap*>(&image.Bank1()),
          static_cast<const TBinMap*>(&image.Bank2()),
          static_cast<const TBinMap*>(&image.Profile())})
        state += QByteArray::number(map->Size()) + ':' + map->Data() + '|';
    return state + image.GetFileName().toUtf8();
}

// An image whose every map holds a recognisable pattern.
template <typename Image> void FillImage(Image& image) {
    image.Bank0().SetData(QByteArray(256, 'a'));
    image.Bank1().SetData(QByteArray(256, 'b'));
    image.Bank2().SetData(QByteArray(256, 'c'));
    image.Profile().SetData(QByteArray(300, 'p'));
    image.SetFileName(QStringLiteral("before.kelp"));
}

// The scratch folder of this process, emptied of what an input left behind by Reset().
class Scratch {
public:
    Scratch() { qInstallMessageHandler(StrictMessages); }
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString Folder(const QString& name) const {
        QDir().mkpath(Path(name));
        return Path(name) + QLatin1Char('/');
    }
    void Reset() const {
        QDir dir(m_dir.path());
        for (const QString& entry :
             dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QFileInfo info(dir.filePath(entry));
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write the scratch file %s\n", qPrintable(path));
            std::abort();
        }
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};

inline const Scratch& TheScratch() {
    static const Scratch scratch;
    return scratch;
}

// The targets check their invariants in memory for every input, and through real files (which
// cost far more than the rest of a run) for every 64th: the first input of a run always, so a
// single input that breaks a target reproduces with its files.
inline bool OnDiskRound() {
    static unsigned count = 0;
    return count++ % 64 == 0;
}

// A folder that does not exist: lists built in memory find no files in it.
inline QString NoFolder() {
    return QStringLiteral("/nonexistent-kelp-fuzz-folder/");
}

} // namespace fuzz
