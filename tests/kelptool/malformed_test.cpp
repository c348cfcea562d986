// The catalogue of malformed inputs (tests/data/malformed/, plus the few cases that cannot be
// kept as a small file: folders, named pipes, links and oversized files, made here). For each
// case kelptool gives one line that names the file and says what is wrong, exits with the
// expected code, and writes or changes no file but those the case allows.
#include "kelptoolrunner.h"

#include "dives/ringbuilder.h"
#include "support/files.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <map>
#include <vector>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Catalogue files are read straight from the source tree, so they need not be copied into the
// build.
const QString kCatalogue = QStringLiteral(KELP_SOURCE_DIR "/tests/data/malformed/");

// One entry a case puts into its folder: a catalogue file, or what its source names:
// "@folder", "@fifo", "@link:TARGET", "@bytes:N" (N bytes), "@ini1000" (1000 sections of 1000
// keys), "@image" (a binary set with one dive: .bb0, .bb1 and .bsp under the name given).
struct Placed {
    QString name;
    QString source;
};

struct MalformedCase {
    const char* title;
    std::vector<Placed> files;
    QStringList arguments;
    // The exit code the process must end with.
    int exitCode;
    // A line of the output holds both: what is wrong and the file it is about.
    QString message;
    // Matched as a substring, so it may be a fragment such as "KELPTools.cfg" or a quoted value.
    QString file;
    // Files the command may write (prefixes); everything else must stay as it was.
    QStringList written = {};
};

// Returns an empty array when the file cannot be opened; Place tells that apart from the one file
// meant to be empty.
QByteArray CatalogueFile(const QString& name) {
    QFile file(kCatalogue + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Section names are zero-padded to three digits, CF000 to CF999. Every key line has at least seven
// bytes ("Key0=0\n"), so the text passes seven million bytes, well over the 4194304-byte limit one
// case expects.
QByteArray Ini1000() {
    QByteArray text;
    for (int s = 0; s < 1000; ++s) {
        text += "[CF" + QByteArray::number(s).rightJustified(3, '0') + "]\n";
        for (int k = 0; k < 1000; ++k)
            text += "Key" + QByteArray::number(k) + "=" + QByteArray::number(s * k) + "\n";
    }
    return text;
}

// Banks with serial number 4711 and a profile memory holding one dive.
void PlaceImage(const QString& base) {
    // 4711 is 0x1267, stored low byte first: 0x67, then 0x12.
    QByteArray bank0(256, '\0');
    bank0[0] = static_cast<char>(4711 & 0xFF);
    bank0[1] = static_cast<char>(4711 >> 8);
    // The record goes 10 bytes past the status area, in a buffer with 300 zero bytes after that
    // area. No .bb2 file is written.
    QByteArray profile(kelp::StatusSize + 300, '\0');
    const QByteArray record = MakeRecord({});
    profile.replace(kelp::StatusSize + 10, record.size(), record);
    // These ASSERTs return only from PlaceImage; the test's HasFatalFailure check is what stops
    // the run.
    ASSERT_TRUE(WriteFileBytes(base + QStringLiteral(".bb0"), bank0));
    ASSERT_TRUE(WriteFileBytes(base + QStringLiteral(".bb1"), QByteArray(256, '\0')));
    ASSERT_TRUE(WriteFileBytes(base + QStringLiteral(".bsp"), profile));
}

void Place(const QString& folder, const Placed& placed) {
    const QString path = folder + placed.name;
    // Parent folders are made first, so that names such as "P/4711/00009_bad.dive" and kConfig can
    // be placed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString& source = placed.source;
    if (source == QLatin1String("@folder")) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else if (source == QLatin1String("@fifo")) {
#ifndef Q_OS_WIN
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (source.startsWith(QLatin1String("@link:"))) {
        // The target is used as written: "nowhere.dive" gives a link to nothing, and "/dev/zero"
        // gives a link to a device.
        ASSERT_TRUE(QFile::link(source.mid(6), path));
    } else if (source.startsWith(QLatin1String("@bytes:"))) {
        // The count follows the 7-character prefix, so "@bytes:196679" writes 196679 'x' bytes.
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(source.mid(7).toInt(), 'x')));
    } else if (source == QLatin1String("@ini1000")) {
        ASSERT_TRUE(WriteFileBytes(path, Ini1000()));
    } else if (source == QLatin1String("@image")) {
        PlaceImage(path);
    } else {
        const QByteArray bytes = CatalogueFile(source);
        // An empty result means the catalogue file is missing, except for set-empty.kelp, which is
        // meant to be empty.
        ASSERT_FALSE(bytes.isEmpty() && source != QLatin1String("set-empty.kelp"))
            << "missing " << source.toStdString();
        ASSERT_TRUE(WriteFileBytes(path, bytes));
    }
}

// Every entry below folder with what it is: the bytes of a regular file (read without blocking
// on anything else), the target of a link, or its kind.
std::map<QString, QByteArray> Snapshot(const QString& folder) {
    std::map<QString, QByteArray> entries;
    // Hidden and system entries are included, so any file the run leaves behind is seen.
    // Subdirectories walks the whole tree.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        // Links are checked first because QFileInfo's isDir and isFile follow them. A link to
        // /dev/zero is therefore recorded by its target and never read.
        if (info.isSymLink())
            entries[name] = "link to " + info.symLinkTarget().toUtf8();
        else if (info.isDir())
            entries[name] = "folder";
        else if (info.isFile())
            entries[name] = FileBytes(info.filePath());
        else
            entries[name] = "special";
    }
    // The map is ordered by relative path, so two snapshots can be compared entry by entry.
    return entries;
}

// True when name begins with any prefix in written; an empty list allows nothing. For example,
// "P/4711/00010_" allows every entry whose path starts with it.
bool Allowed(const QString& name, const QStringList& written) {
    return std::any_of(written.begin(), written.end(),
                       [&](const QString& prefix) { return name.startsWith(prefix); });
}

// Prefix for a generated file of a given size: appending "196679" asks for 196679 bytes.
const QString kBig = QStringLiteral("@bytes:");

// The configuration file of a case lives in appdata/, which APPDATA points at.
const QString kConfig = QStringLiteral("appdata/KELPTools/KELPTools.cfg");

// Arguments for the cf command, with the definition folder cf, the layout folder layouts and
// firmware 250, all relative to the case folder; more is appended after them.
QStringList Cf(const QStringList& more = {}) {
    return QStringList{QStringLiteral("cf"),      QStringLiteral("--cf-folder"),
                       QStringLiteral("cf"),      QStringLiteral("--layout-folder"),
                       QStringLiteral("layouts"), QStringLiteral("--firmware"),
                       QStringLiteral("250")} +
           more;
}

// The same arguments, with English asked for on the command line.
const QStringList kCfEn = Cf({QStringLiteral("--lang"), QStringLiteral("en")});

std::vector<MalformedCase> Cases() {
    // Names shared by the cases, all relative to the case folder, which is also the working
    // directory.
    const QString set = QStringLiteral("in.kelp");
    const QStringList convertSet = {QStringLiteral("convert"), set, QStringLiteral("out")};
    const QStringList info = {QStringLiteral("info"), set};
    const QString def = QStringLiteral("cf/cf_en_250.cfg");
    const QString layout = QStringLiteral("layouts/cf_250.cfg");
    // Extracts the binary set "dump" into P; the serial 4711 from PlaceImage matches the folder
    // P/4711, where stored is placed.
    const QStringList extract = {QStringLiteral("extract"), QStringLiteral("dump"),
                                 QStringLiteral("--folder"), QStringLiteral("P")};
    const Placed image{QStringLiteral("dump"), QStringLiteral("@image")};
    const QString stored = QStringLiteral("P/4711/00009_bad.dive");
    // The extraction may add entries whose paths start with this prefix, and it must add at least
    // one.
    const QStringList newDive = {QStringLiteral("P/4711/00010_")};
    // In these cases the stored dive is reported with this prefix, while the run still exits with
    // 0.
    const QString leftOut = QStringLiteral("Stored dive file left out: Cannot open dive file");
    // No case that uses this command places a dump.bb2.
    const QStringList toSet = {QStringLiteral("convert"), QStringLiteral("dump"),
                               QStringLiteral("out.kelp")};
    // The configuration and --lang cases expect exit code 0 together with this message: a bad code
    // is reported and the command still runs.
    const QString language = QStringLiteral("is not a language code of two letters");

    // The set cases follow the layout their messages give: a 67-byte header (bytes 0 to 66), then
    // for each bank a two-byte length and its bytes. With 256-byte banks, bank 0 spans bytes 69 to
    // 324 and bank 2 spans 585 to 840. A length of 65535 ends bank 0 at 69 + 65535 − 1 = 65603.
    // The largest set is 67 + 3 × (2 + 65535) = 196678 bytes, so a 196679-byte file is too large.
    return {
        // Set files, cut at each field, of unknown versions and with odd lengths.
        {"set: empty",
         {{set, "set-empty.kelp"}},
         convertSet,
         1,
         "too short: the file version needs bytes 0 to 1",
         set},
        {"set: version only",
         {{set, "set-version-only.kelp"}},
         convertSet,
         1,
         "the header needs bytes 0 to 66",
         set},
        {"set: header cut",
         {{set, "set-header-cut.kelp"}},
         convertSet,
         1,
         "the header needs bytes 0 to 66 (a file of at least 67 bytes), but the file has only 40",
         set},
        {"set: no length of bank 0",
         {{set, "set-no-bank0-length.kelp"}},
         convertSet,
         1,
         "the length of bank 0 needs bytes 67 to 68",
         set},
        {"set: bank 0 cut",
         {{set, "set-bank0-cut.kelp"}},
         convertSet,
         1,
         "bank 0 (256 bytes) needs bytes 69 to 324",
         set},
        {"set: no length of bank 1",
         {{set, "set-no-bank1-length.kelp"}},
         convertSet,
         1,
         "the length of bank 1 needs bytes 325 to 326",
         set},
        {"set: bank 1 cut",
         {{set, "set-bank1-cut.kelp"}},
         convertSet,
         1,
         "bank 1 (256 bytes) needs bytes 327 to 582",
         set},
        {"set: no length of bank 2",
         {{set, "set-no-bank2-length.kelp"}},
         convertSet,
         1,
         "the length of bank 2 needs bytes 583 to 584",
         set},
        {"set: bank 2 cut",
         {{set, "set-bank2-cut.kelp"}},
         convertSet,
         1,
         "bank 2 (256 bytes) needs bytes 585 to 840",
         set},
        {"set: version 100 cut",
         {{set, "set-v100-bank1-cut.kelp"}},
         convertSet,
         1,
         "bank 1 (256 bytes) needs bytes 327 to 582",
         set},
        {"set: version 111",
         {{set, "set-version-111.kelp"}},
         convertSet,
         1,
         "is not a KELP settings file (file version 111",
         set},
        {"set: version 65535",
         {{set, "set-version-65535.kelp"}},
         convertSet,
         1,
         "is not a KELP settings file (file version 65535",
         set},
        {"set: lengths 0", {{set, "set-length-0.kelp"}}, info, 0, "Bank 0: 0 bytes", {}},
        {"set: lengths 1", {{set, "set-length-1.kelp"}}, info, 0, "Bank 2: 1 bytes", {}},
        {"set: length 65535",
         {{set, "set-length-65535.kelp"}},
         convertSet,
         1,
         "bank 0 (65535 bytes) needs bytes 69 to 65603",
         set},
        {"set: length beyond the file",
         {{set, "set-length-beyond.kelp"}},
         convertSet,
         1,
         "bank 2 (300 bytes) needs bytes 585 to 884",
         set},
        {"set: a folder",
         {{set, "@folder"}},
         convertSet,
         1,
         "it is a folder, not a regular file",
         set},
        {"set: a named pipe",
         {{set, "@fifo"}},
         convertSet,
         1,
         "it is a named pipe, not a regular file",
         set},
        {"set: a device",
         {{set, "@link:/dev/zero"}},
         info,
         1,
         "it is a device, not a regular file",
         set},
        {"set: too large",
         {{set, kBig + QStringLiteral("196679")}},
         convertSet,
         1,
         "it is too large (196679 bytes; a set file has at most 196678 bytes)",
         set},

        // Bank files.
        {"bank: bank 1 of 2 bytes",
         {{"dump.bb0", "set-empty.kelp"}, {"dump.bb1", "bank-2-bytes.bb1"}},
         toSet,
         1,
         "is too short to hold a firmware version (2 bytes); give the version with --firmware",
         "dump.bb1"},
        {"bank: bank 1 of 2 bytes with --firmware",
         {{"dump.bb0", "set-empty.kelp"}, {"dump.bb1", "bank-2-bytes.bb1"}},
         toSet + QStringList{QStringLiteral("--firmware"), QStringLiteral("250")},
         0,
         "Wrote",
         "out.kelp",
         {QStringLiteral("out.kelp")}},
        {"bank: a folder",
         {{"dump.bb0", "@folder"}, {"dump.bb1", "bank-2-bytes.bb1"}},
         toSet,
         1,
         "it is a folder, not a regular file",
         "dump.bb0"},
        {"bank: a named pipe",
         {{"dump.bb0", "@fifo"}, {"dump.bb1", "bank-2-bytes.bb1"}},
         toSet,
         1,
         "it is a named pipe, not a regular file",
         "dump.bb0"},
        {"bank: too large",
         {{"dump.bb0", kBig + QStringLiteral("65803")}, {"dump.bb1", "bank-2-bytes.bb1"}},
         toSet,
         1,
         "it is too large (65803 bytes; a bank file has at most 65802 bytes)",
         "dump.bb0"},
        {"bank: missing",
         {{"dump.bb1", "bank-2-bytes.bb1"}},
         toSet,
         1,
         "does not exist",
         "dump.bb0"},
        {"bank: output group with a folder as bank 2",
         {{set, "set-valid.kelp"},
          {"out.bb0", "set-empty.kelp"},
          {"out.bb1", "bank-2-bytes.bb1"},
          {"out.bb2", "@folder"}},
         convertSet,
         1,
         "it exists and is not a regular file",
         "out.bb2"},

        // Dive files stored in the device folder: left out and reported, the new dive saved.
        {"dive: section beyond the end",
         {image, {stored, "dive-section-beyond.dive"}},
         extract,
         0,
         "names a section of 4294967280 bytes but holds only",
         stored,
         newDive},
        {"dive: first section beyond the end",
         {image, {stored, "dive-first-section-beyond.dive"}},
         extract,
         0,
         "names a section of 2147483647 bytes",
         stored,
         newDive},
        {"dive: a folder",
         {image, {stored, "@folder"}},
         extract,
         0,
         leftOut + QStringLiteral(" \"P/4711/00009_bad.dive\": it is a folder"),
         stored,
         newDive},
        {"dive: a named pipe",
         {image, {stored, "@fifo"}},
         extract,
         0,
         leftOut + QStringLiteral(" \"P/4711/00009_bad.dive\": it is a named pipe"),
         stored,
         newDive},
        {"dive: a broken link",
         {image, {stored, "@link:nowhere.dive"}},
         extract,
         0,
         leftOut + QStringLiteral(" \"P/4711/00009_bad.dive\": No such file"),
         stored,
         newDive},
        {"dive: too large",
         {image, {stored, kBig + QStringLiteral("131731")}},
         extract,
         0,
         "it is too large (131731 bytes; a dive file has at most 131730 bytes)",
         stored,
         newDive},

        // Definition and layout files.
        {"definitions: UTF-16 LE", {{def, "cf-utf16le.cfg"}}, kCfEn, 0, "CF00  Salinity", {}},
        {"definitions: UTF-16 BE", {{def, "cf-utf16be.cfg"}}, kCfEn, 0, "CF01  Last stop", {}},
        {"definitions: UTF-16 without mark",
         {{def, "cf-utf16-no-bom.cfg"}},
         kCfEn,
         1,
         "it is not readable text (a NUL byte at offset 1)",
         def},
        {"definitions: UTF-16 cut in a character",
         {{def, "cf-utf16-odd.cfg"}},
         kCfEn,
         1,
         "it is not readable text (UTF-16 that does not decode cleanly)",
         def},
        {"definitions: NUL bytes",
         {{def, "cf-nul.cfg"}},
         kCfEn,
         1,
         "it is not readable text (a NUL byte at offset 43)",
         def},
        {"definitions: 65535 functions",
         {{def, "cf-count-65535.cfg"}},
         kCfEn,
         1,
         "[CF_GUI] CF_NUMBEROFCFS=65535 is more than the 1000 a file may hold",
         def},
        {"definitions: a million list values",
         {{def, "cf-valuecount-beyond.cfg"}},
         kCfEn,
         1,
         "[CF000] ValueCount=1000000 is more than the 1000",
         def},
        {"definitions: a named pipe",
         {{def, "@fifo"}},
         kCfEn,
         1,
         "it is a named pipe, not a regular file",
         def},
        {"definitions: 1000 x 1000 entries",
         {{def, "@ini1000"}},
         kCfEn,
         1,
         "a file has at most 4194304 bytes",
         def},
        {"layout: 65535 tabs",
         {{def, "cf-utf16le.cfg"}, {layout, "layout-tabs-65535.cfg"}},
         kCfEn,
         1,
         "CF_NUMBEROFTABS=65535 is more than the 1000",
         layout},
        {"layout: 1001 positions",
         {{def, "cf-utf16le.cfg"}, {layout, "layout-positions-1001.cfg"}},
         kCfEn,
         1,
         "[CFTAB1] NumberOfCF=1001 is more than the 1000",
         layout},
        {"layout: NUL bytes",
         {{def, "cf-utf16le.cfg"}, {layout, "layout-nul.cfg"}},
         kCfEn,
         1,
         "it is not readable text (a NUL byte at offset 8)",
         layout},

        // The configuration file and the language code.
        {"config: UTF-16 LE", {{kConfig, "config-utf16le.cfg"}}, Cf(), 0, "Language de", {}},
        {"config: NUL bytes",
         {{kConfig, "config-nul.cfg"}},
         Cf(),
         0,
         "the configuration file is not used: File",
         "KELPTools.cfg"},
        {"config: a named pipe",
         {{kConfig, "@fifo"}},
         Cf(),
         0,
         "it is a named pipe, not a regular file",
         "KELPTools.cfg"},
        {"config: 1000 x 1000 entries",
         {{kConfig, "@ini1000"}},
         Cf(),
         0,
         "the configuration file is not used",
         "KELPTools.cfg"},
        {"config: CFLANG of 2000 characters",
         {{kConfig, "config-long-lang.cfg"}},
         Cf(),
         0,
         language,
         "xxxxxxxxxxxx..."},
        {"--lang of 40000 characters",
         {},
         Cf({QStringLiteral("--lang"), QString(40000, QLatin1Char('y'))}),
         0,
         language,
         "(40000 characters)"},
        {"--lang with a wildcard",
         {},
         Cf({QStringLiteral("--lang"), QStringLiteral("e*")}),
         0,
         language,
         "\"e*\""},
    };
}

// Adds nothing of its own; it uses KelptoolTest's temporary folder and Program.
class KelptoolMalformedTest : public KelptoolTest {};

// All cases run in one test, each in its own subfolder, and SCOPED_TRACE labels every failure with
// the case's title.
TEST_F(KelptoolMalformedTest, EachCaseGivesOneLineTheExitCodeAndWritesNothingElse) {
    const std::vector<MalformedCase> cases = Cases();
    int index = 0;
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Folders are numbered from case1 in the order of Cases().
        const QString folder = Path(QStringLiteral("case%1/").arg(++index));
        // These three folders exist in every case, so a missing folder is never what a case
        // reports; the snapshot includes them.
        QDir().mkpath(folder + QStringLiteral("appdata/KELPTools"));
        QDir().mkpath(folder + QStringLiteral("cf"));
        QDir().mkpath(folder + QStringLiteral("layouts"));
        for (const Placed& placed : c.files)
            Place(folder, placed);
        // Place's ASSERTs return only from Place, so this check ends the test before kelptool runs
        // on a folder that was only partly built.
        if (HasFatalFailure())
            return;
        const auto before = Snapshot(folder);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // APPDATA and HOME point into the case folder, so a configuration looked up through them
        // is the one the case placed, or none.
        environment.insert(QStringLiteral("APPDATA"), folder + QStringLiteral("appdata"));
        environment.insert(QStringLiteral("HOME"), folder);
        QProcess process;
        process.setWorkingDirectory(folder);
        process.setProcessEnvironment(environment);
        process.start(Program(), c.arguments);
        // The run is bounded at 30 seconds; a program left waiting, for example on a named pipe,
        // fails here, and the ASSERT ends the whole test.
        ASSERT_TRUE(process.waitForFinished(30000)) << "kelptool hangs";
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        const QString err = QString::fromUtf8(process.readAllStandardError());

        EXPECT_EQ(process.exitCode(), c.exitCode) << err.toStdString();
        // Output and errors are searched together because the message may appear on either stream.
        const QStringList lines = (out + err).split(QLatin1Char('\n'));
        const bool said = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            // The message and the file must appear on the same line; finding them on separate
            // lines does not count.
            return line.contains(c.message) && line.contains(c.file);
        });
        EXPECT_TRUE(said) << "no line with \"" << c.message.toStdString() << "\" and \""
                          << c.file.toStdString() << "\" in:\n"
                          << (out + err).left(2000).toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("QRegularExpression"))) << err.toStdString();
        // A case that expects failure must not report having written anything.
        EXPECT_FALSE(out.contains(QStringLiteral("Wrote")) && c.exitCode != 0) << out.toStdString();

        auto after = Snapshot(folder);
        // Entries under an allowed prefix are dropped from the after-snapshot only, so their
        // contents are not compared.
        for (auto it = after.begin(); it != after.end();) {
            it = Allowed(it->first, c.written) ? after.erase(it) : std::next(it);
        }
        QStringList changed;
        // Catches entries that are new and entries whose contents changed.
        for (const auto& [name, content] : after) {
            if (!before.count(name) || before.at(name) != content)
                changed << name;
        }
        // Catches entries the run removed, including any that already matched an allowed prefix
        // before the run.
        for (const auto& [name, content] : before) {
            if (!after.count(name))
                changed << name;
        }
        EXPECT_TRUE(changed.isEmpty())
            << "written or changed: " << changed.join(", ").toStdString();
        if (!c.written.isEmpty()) {
            // A fresh snapshot still holds the allowed entries. Being larger than before shows
            // that at least one was added, since every other entry was just found unchanged.
            EXPECT_GT(Snapshot(folder).size(), before.size()) << "the allowed file was written";
        }
    }
}

} // namespace
