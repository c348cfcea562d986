#pragma once

#include "devicemodel/kelp_2n_com.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// Everything an image holds, to check that a refused operation left it exactly as it was.
struct ImageSnapshot {
    explicit ImageSnapshot(const TKELP_2N_Com& image)
        : header(image.Header().Data())
        , fingerprint(image.Fingerprint().Data())
        , bank0(image.Bank0().Data())
        , bank1(image.Bank1().Data())
        , bank2(image.Bank2().Data())
        , profile(image.Profile().Data())
        , fileName(image.GetFileName()) {}

    bool operator==(const ImageSnapshot&) const = default;

    QByteArray header, fingerprint, bank0, bank1, bank2, profile;
    QString fileName;
};

// size bytes that differ from position to position and from seed to seed.
inline QByteArray Pattern(int size, int seed) {
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((seed * 31 + i * 7) & 0xFF);
    return bytes;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

#ifdef Q_OS_UNIX
// Limits the size of files this process may write, so that a save fails half-way as on a
// full disk. Tests run as root, where a write-protected folder would not stop a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
#endif
