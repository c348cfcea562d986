// The translation catalogues against the sources: every text the windows show has a finished
// translation in every language, with the same placeholders and an accelerator where the
// English text has one, and the programs carry the catalogues as they are in the repository.

#include "shell/programtranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One entry of a .ts catalogue; context comes from the name element of the enclosing context.
struct Message {
    QString context;
    QString source;
    QString comment; // the text's identifier, when it has one
    QString translation;
    bool finished = false;
};

// Streams through the XML and relies on element order: a name element sets the current context, a
// message element starts a new entry, and its translation element completes the entry and appends
// it, so source and comment must come before the translation. EXPECT is used because ASSERT cannot
// return from a function with a value.
QList<Message> ReadCatalogue(const QString& fileName) {
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    QList<Message> messages;
    QString context;
    Message message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Resets every field, so nothing from the previous entry carries over.
            message = Message{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Only an entry with no type attribute counts as finished, since Qt Linguist marks
            // unfinished, vanished and obsolete entries with one.
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

QStringList Catalogues() {
    const QDir folder(QStringLiteral(KELP_SOURCE_DIR "/data/translations"));
    QStringList files;
    // Sorted by name, so catalogues are checked and reported in a stable order.
    for (const QString& name :
         folder.entryList({QStringLiteral("kelptools_*.ts")}, QDir::Files, QDir::Name))
        files.append(folder.filePath(name));
    return files;
}

QString Language(const QString& catalogue) {
    const QString base = QFileInfo(catalogue).completeBaseName();
    // For kelptools_de.ts the complete base name is kelptools_de, and the language is "de".
    return base.mid(base.indexOf(QLatin1Char('_')) + 1);
}

// For example, context KelpTexts, identifier rskelpgasair and source Air give
// KelpTexts/rskelpgasair "Air".
QString Describe(const Message& m) {
    return m.context + QLatin1Char('/') +
           (m.comment.isEmpty() ? QString() : m.comment + QLatin1Char(' ')) + QLatin1Char('"') +
           m.source + QLatin1Char('"');
}

// %1 to %99 (QString::arg) and %d (FormatNumbered), sorted.
QStringList Placeholders(const QString& text) {
    // Sorting lets reordered placeholders compare equal: "%2 of %1" and "%1 von %2" both give %1,
    // %2.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|d)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    std::sort(found.begin(), found.end());
    return found;
}

bool HasAccelerator(const QString& text) {
    // An ampersand followed by a character that is neither another ampersand nor whitespace, so
    // "Save && Exit" has no accelerator.
    static const QRegularExpression accelerator(QStringLiteral("&[^&\\s]"));
    return text.contains(accelerator);
}

TEST(TranslationsTest, EveryTextOfTheSourcesIsTranslatedInEveryCatalogue) {
    const QStringList catalogues = Catalogues();
    ASSERT_FALSE(catalogues.isEmpty());
    for (const QString& catalogue : catalogues) {
        // lupdate into a copy adds the texts the catalogue lacks as unfinished.
        QTemporaryDir scratch;
        const QString copy = scratch.filePath(QFileInfo(catalogue).fileName());
        ASSERT_TRUE(QFile::copy(catalogue, copy));
        // lupdate runs in the source folder with the project's arguments, split at '|', and writes
        // only into the copy, so the repository's catalogue is left unchanged.
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(KELP_SOURCE_DIR));
        lupdate.start(QStringLiteral(KELP_LUPDATE),
                      QString::fromLatin1(KELP_LUPDATE_ARGUMENTS).split(QLatin1Char('|')) +
                          QStringList{QStringLiteral("-ts"), copy});
        ASSERT_TRUE(lupdate.waitForFinished(60000));
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

        QStringList missing;
        for (const Message& m : ReadCatalogue(copy)) {
            // An entry counts as missing when it is unfinished, and also when it is finished but
            // empty.
            if (!m.finished || m.translation.isEmpty())
                missing.append(Describe(m));
        }
        EXPECT_TRUE(missing.isEmpty())
            << Language(catalogue).toStdString() << ": " << missing.size()
            << " texts without a finished translation; run the kelp_lupdate target and "
               "translate them:\n"
            << missing.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(TranslationsTest, TranslationsKeepThePlaceholdersAndTheAccelerators) {
    for (const QString& catalogue : Catalogues()) {
        for (const Message& m : ReadCatalogue(catalogue)) {
            // Unfinished entries are skipped here; the first test reports them.
            if (!m.finished)
                continue;
            EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source))
                << Describe(m).toStdString() << " -> " << m.translation.toStdString();
            EXPECT_EQ(HasAccelerator(m.translation), HasAccelerator(m.source))
                << Describe(m).toStdString() << " -> " << m.translation.toStdString();
        }
    }
}

TEST(TranslationsTest, TheProgramsCarryTheCataloguesOfTheRepository) {
    for (const QString& catalogue : Catalogues()) {
        // Loading a catalogue's language must give that same language back; otherwise the programs
        // do not carry that catalogue.
        const TProgramTranslation translation(Language(catalogue));
        ASSERT_EQ(translation.Language(), Language(catalogue));
        for (const Message& m : ReadCatalogue(catalogue)) {
            // Kept as named byte arrays so the pointers passed to translate stay valid during the
            // call.
            const QByteArray context = m.context.toUtf8();
            const QByteArray source = m.source.toUtf8();
            const QByteArray comment = m.comment.toUtf8();
            // Each entry of the repository's catalogue, looked up through Qt (with its identifier
            // when it has one), must come back as the translation written in the file.
            EXPECT_EQ(
                QCoreApplication::translate(context.constData(), source.constData(),
                                            m.comment.isEmpty() ? nullptr : comment.constData()),
                m.translation)
                << Describe(m).toStdString();
        }
    }
}

} // namespace
