#include "shell/programcommandline.h"

namespace {

// Options that Qt's GUI applications take off the command line themselves, with a value.
const char* const WindowSystemValueOptions[] = {"platform",
                                                "platformpluginpath",
                                                "platformtheme",
                                                "plugin",
                                                "qwindowgeometry",
                                                "qwindowicon",
                                                "qwindowtitle",
                                                "session",
                                                "display",
                                                "geometry",
                                                "style",
                                                "stylesheet",
                                                "name",
                                                "title",
                                                "visual",
                                                "ncols",
                                                "cmap",
                                                "qmljsdebugger",
                                                "dialogs",
                                                "fontengine"};
// The same without a value.
const char* const WindowSystemFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                               "dograb",  "sync",        "darkmode"};

} // namespace

TProgramCommandLine::TProgramCommandLine(const QString& name, const QString& version,
                                         const QString& description)
    : m_name(name)
    , m_version(version) {
    m_parser.setApplicationDescription(description);
    // "-style fusion" is one option named "style", as Qt's own parser reads it, not six letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option would add --help-all for its window system options, which the
    // family's programs do not document.
    m_parser.addOption(
        {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")});
    m_parser.addOption(
        {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")});
}

void TProgramCommandLine::AcceptWindowSystemOptions() {
    auto hidden = [this](QCommandLineOption option) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        m_parser.addOption(option);
    };
    for (const char* name : WindowSystemValueOptions)
        hidden(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : WindowSystemFlagOptions)
        hidden(QCommandLineOption(QString::fromLatin1(name)));
}

std::optional<int> TProgramCommandLine::Parse(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QTextStream out(stdout);
    QTextStream err(stderr);
    return Parse(arguments, out, err);
}

std::optional<int> TProgramCommandLine::Parse(const QStringList& arguments, QTextStream& out,
                                              QTextStream& err) {
    if (!m_parser.parse(arguments)) {
        QString error = m_parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        err << m_name << ": " << error << " (see " << m_name << " --help)\n";
        return 2;
    }
    if (m_parser.isSet(QStringLiteral("help"))) {
        out << HelpText();
        return 0;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        out << VersionText() << "\n";
        return 0;
    }
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() > m_maxPositional) {
        err << m_name << ": unexpected argument \"" << positional.value(m_maxPositional)
            << "\" (see " << m_name << " --help)\n";
        return 2;
    }
    return std::nullopt;
}

QString TProgramCommandLine::HelpText() const {
    // Qt names the program by the path it was started with (or not at all before the
    // application object exists); the help and the manual page name it as users type it.
    QString text = m_parser.helpText();
    const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (options >= 0 && options < lineEnd)
        text.replace(0, options, QStringLiteral("Usage: ") + m_name);
    return text;
}

QString TProgramCommandLine::VersionText() const {
    return m_name + QLatin1Char(' ') + m_version;
}
