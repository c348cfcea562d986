/*
 * Implements the "cf" subcommand of kelptool, which prints which custom function definition file
 * and tab layout a firmware gets and what they hold. RunCf adds the shared --lang and --cf-folder
 * options and its own layout, firmware and count options, then resolves the definition folders,
 * the language and a default firmware taken from the newest definition file found. It builds one
 * TCFList from these and, for --example-layout, builds it again with the example layout's folder.
 * It then prints a header, every tab with one line per function through PrintFunction, and last
 * the entries that are on no tab. The helpers in the anonymous namespace only format parts of one
 * entry's line.
 */
#include "cfcmds.h"

#include "cfoptions.h"
#include "toolsupport.h"

#include "customfunctions/cflist.h"
#include "customfunctions/cfvalues.h"
#include "shell/cffiles.h"
#include "shell/installation.h"
#include "shell/paths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Names the kind of value an entry holds. Integer and Integer2 both print as "integer", a list
// also gives its number of values, and any type not listed here prints "no value".
QString DataTypeName(const TCFComponentsEntry& entry) {
    switch (entry.DataType()) {
    case CFDataType::Integer:
    case CFDataType::Integer2:
        return QStringLiteral("integer");
    case CFDataType::Deci:
        return QStringLiteral("1 decimal");
    case CFDataType::Centi:
        return QStringLiteral("2 decimals");
    case CFDataType::Mili:
        return QStringLiteral("3 decimals");
    case CFDataType::List:
        return QStringLiteral("list of %1").arg(entry.ValueCount());
    case CFDataType::Duration:
        return QStringLiteral("m:ss");
    case CFDataType::Colour:
        return QStringLiteral("colour");
    case CFDataType::SignedDuration:
        return QStringLiteral("+/-m:ss");
    default:
        return QStringLiteral("no value");
    }
}

// Definition texts may hold line breaks; the listing keeps one line per function.
QString OneLine(const QString& text) {
    // The text is copied because the parameter is const. Only carriage returns are replaced, so
    // "Depth\rLimit" becomes "Depth / Limit".
    QString line = text;
    return line.replace(QLatin1Char('\r'), QStringLiteral(" / "));
}

// Gives the path with native separators and whether it exists at the moment it is printed, for
// example "cf/en260.txt (missing)".
QString FileState(const QString& fileName) {
    return QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(fileName),
                                         QFileInfo::exists(fileName) ? QStringLiteral("found")
                                                                     : QStringLiteral("missing"));
}

// Builds "min..max" from the entry's own formatting of its limits, followed by the trimmed unit.
QString RangeText(const TCFComponentsEntry& entry) {
    const QString unit = entry.Unit().trimmed();
    QString text = entry.FormatValue(entry.MinValue()) + QStringLiteral("..") +
                   entry.FormatValue(entry.MaxValue()) + unit;
    // List entries, and entries whose formatting leaves only ".." (both limits format empty and
    // there is no unit), show the raw limits instead, for example "0..3".
    if (entry.DataType() == CFDataType::List || text == QStringLiteral(".."))
        text = QStringLiteral("%1..%2").arg(entry.MinValue()).arg(entry.MaxValue());
    // When the entry has a suggested range, its warning limits are appended with the same unit,
    // giving for example "0..99m, recommended 3..40m".
    if (entry.HasSuggestion()) {
        text += QStringLiteral(", recommended ") + entry.MinWarningText() + QStringLiteral("..") +
                entry.MaxWarningText() + unit;
    }
    return text;
}

// Gives "none" when the entry has no default. When the default has no text, the raw number is
// shown with a note; otherwise the text is followed by the trimmed unit.
QString DefaultText(const TCFComponentsEntry& entry) {
    if (!entry.HasDefault())
        return QStringLiteral("none");
    const QString text = entry.DefaultText();
    // An empty default text means the default value matches none of the texts the entry can show,
    // so the raw value is printed, for example "7 (not in the list)".
    if (text.isEmpty())
        return QStringLiteral("%1 (not in the list)").arg(entry.DefValue());
    return text + entry.Unit().trimmed();
}

// Prints one indented line for a function number taken from a tab. It gives the number, the title
// and, for functions the definition file describes, the type, range and default.
void PrintFunction(QTextStream& out, const TCFList& list, int number) {
    // Negative numbers are printed as they stand and then skipped, so Entry is never called with
    // them.
    if (number < 0) {
        out << "    " << number << "  (negative number: not shown)\n";
        return;
    }
    const TCFComponentsEntry& entry = list.Entry(number);
    // The number is padded to two digits, so 5 prints as "CF05". Numbers of three or more digits,
    // such as 123, are printed in full.
    out << "    CF" << QString::number(number).rightJustified(2, QLatin1Char('0')) << "  "
        << OneLine(entry.Title());
    // A number that has an entry but is missing from the definitions still has its title printed,
    // but it has no type, range or default to show.
    if (list.IndexOfNumber(number) < 0) {
        out << "  (not in the definitions: a blank entry)\n";
        return;
    }
    out << "  [" << DataTypeName(entry) << (entry.Is15Bit() ? ", 15 bit" : "") << "]  range "
        << RangeText(entry) << "  default " << DefaultText(entry) << "\n";
}

} // namespace

// Exit codes: 0 after the listing, 1 when no example layout is found, 2 for bad options, and
// ParseCommand's code when it stops early, for example after --help.
int RunCf(const QStringList& arguments) {
    QCommandLineParser parser;
    AddCFOptions(parser);
    parser.addOption({QStringLiteral("layout-folder"),
                      QStringLiteral("Folder of the layout files (default: the application data "
                                     "folder)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("example-layout"),
                      QStringLiteral("Show the example tab layout shipped with the programs "
                                     "instead of the user's layout (searched in layout/ of the "
                                     "user's data folder, of the program folder, then "
                                     "../share/kelptools/layout beside the program).")});
    parser.addOption({QStringLiteral("firmware"),
                      QStringLiteral("Firmware version, e.g. 260 (default: the newest definition "
                                     "file of the language)."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("count"),
                      QStringLiteral("Number of custom functions the device reports (default 0: "
                                     "as many as the file describes)."),
                      QStringLiteral("N")});
    // Set by ParseCommand. It is returned only when parsing says not to go on.
    int exitCode = 0;
    if (!ParseCommand(parser, arguments,
                      QStringLiteral("Shows which custom function definition file and layout a "
                                     "firmware gets, and each tab with its functions."),
                      {}, exitCode))
        return exitCode;

    // An option that is not given takes the fallback and succeeds. A given option must parse as an
    // integer of 0 or more, so "--count 12" gives 12, while "--count -1" or "--count x" prints an
    // error and fails. The fallback itself is not checked.
    auto readNumber = [&](const QString& name, int fallback, int& value) {
        if (!parser.isSet(name)) {
            value = fallback;
            return true;
        }
        bool ok = false;
        value = parser.value(name).toInt(&ok);
        if (!ok || value < 0) {
            Err() << "kelptool cf: --" << name << " needs a number of 0 or more\n";
            return false;
        }
        return true;
    };

    // Both options choose the layout folder, so giving both is a usage error (exit 2).
    if (parser.isSet(QStringLiteral("example-layout")) &&
        parser.isSet(QStringLiteral("layout-folder"))) {
        Err() << "kelptool cf: --example-layout and --layout-folder exclude each other\n";
        return 2;
    }
    const QStringList cfFolders = CFFolderOption(parser);
    // With neither option, layouts are looked up in the user's application data folder.
    const QString layoutFolder = parser.isSet(QStringLiteral("layout-folder"))
                                     ? parser.value(QStringLiteral("layout-folder"))
                                     : GetAppDataFolder();
    const QString language = CFLanguageOption(parser);
    QStringList files;
    // Fills `files` with the definition files in the chosen folders. The default firmware is the
    // highest one among them for the language.
    FindCFFiles(cfFolders, files);
    int firmware = 0;
    int count = 0;
    // The default firmware is worked out before the option is read, even when --firmware is given.
    // Either number failing ends the command with exit 2.
    if (!readNumber(QStringLiteral("firmware"), GetHighestCFFirmware(files, language), firmware) ||
        !readNumber(QStringLiteral("count"), 0, count))
        return 2;

    // The count, language, firmware and layout folder together decide which definition file and
    // layout this list uses. A count of 0 lists as many functions as the file describes.
    TCFList list(cfFolders, count, language, firmware, layoutFolder);
    // Only the file name of the layout the list picked is looked for along the example search
    // path. The list is then rebuilt with the folder of the file found, so the same definitions
    // are shown with the example layout.
    if (parser.isSet(QStringLiteral("example-layout"))) {
        const QString example = FindInSearchPath(ExampleLayoutSearchPath(),
                                                 QFileInfo(list.LayoutFileName()).fileName());
        if (example.isEmpty()) {
            Err() << "kelptool cf: no example layout for definition version " << list.Version()
                  << " in " << ExampleLayoutSearchPath().join(QStringLiteral(", ")) << "\n";
            return 1;
        }
        list = TCFList(cfFolders, count, language, firmware, QFileInfo(example).path());
    }
    QTextStream& out = Out();
    // The language and firmware asked for are shown beside the definition version the list
    // actually settled on.
    out << "Language " << language << ", firmware " << firmware << ": definition version "
        << list.Version() << "\n";
    out << "Definition file: " << FileState(list.DefinitionFileName()) << "\n";
    out << "Functions: " << list.NumberOfCFs() << " in the file, " << list.CFCount() << " listed\n";
    out << "Layout file: " << FileState(list.LayoutFileName())
        << (list.IsDefaultLayout() ? ", default layout" : "") << "\n";
    // Tabs are numbered from 1 for the reader, and each lists its function numbers in the tab's
    // own order.
    for (int t = 0; t < list.TabCount(); ++t) {
        const TCFTab& tab = list.Tab(t);
        out << "\nTab " << t + 1 << ": " << tab.Title() << " (" << tab.Count() << ")\n";
        for (int number : tab.CFNumbers())
            PrintFunction(out, list, number);
    }
    // Collects, by index, every entry that no tab holds, so functions the layout leaves out still
    // appear at the end.
    QStringList unassigned;
    for (int i = 0; i < list.EntryCount(); ++i) {
        if (!list.Entry(i).InTab())
            unassigned.append(QString::number(i));
    }
    if (!unassigned.isEmpty())
        out << "\nOn no tab: " << unassigned.join(QStringLiteral(", ")) << "\n";
    // The stream is flushed before returning so the whole listing is out before the exit code is
    // returned.
    out.flush();
    return 0;
}
