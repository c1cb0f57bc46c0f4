/*
 * Routes typed messages to the console and to an optional log file, filtered by verbosity levels.
 * A process-wide registry holds the current handler; the caller owns the handlers it installs. The
 * file-level pointer liveRegistry is set only while the registry exists. A handler being destroyed
 * uses it to swap the registry back to its default handler. Console colours are switched by
 * writing escape sequences to both standard streams around warnings, errors and debug output.
 */
#include "ZEB_MessageHandler.h"

#include <ctime>
#include <iostream>
#include <vector>

namespace ZEB {

// The first eight entries are normal intensity and the last eight are bold. Both halves follow the
// colour order of ConsoleColor.
const char * const TERMINAL_CODES[16] = {
    "\033[22;30m", "\033[22;34m", "\033[22;32m", "\033[22;36m",
    "\033[22;31m", "\033[22;35m", "\033[22;33m", "\033[22;37m",
    "\033[01;30m", "\033[01;34m", "\033[01;32m", "\033[01;36m",
    "\033[01;31m", "\033[01;35m", "\033[01;33m", "\033[01;37m"
};

namespace {

// The living registry, or null before its creation and after its destruction;
// lets handlers that outlive it (or are destroyed with it) leave it alone.
MessageHandlerRegistry * liveRegistry = nullptr;

// The text with the prefix inserted after every newline except a final one.
std::string prefixLines(const std::string & text, const std::string & prefix) {
    // For example, "a\nb\n" with prefix P becomes "a\nPb\n": the final newline gets no prefix
    // because no text follows it.
    std::string res;
    res.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        res += text[i];
        if (text[i] == '\n' && i + 1 < text.size())
            res += prefix;
    }
    return res;
}

const char * typeLabel(msg_type_t t) {
    switch (t) {
        case MSG_WARNING:   return "[Warning ]\t";
        case MSG_ERROR:     return "[Error   ]\t";
        case MSG_DEBUG:     return "[Debug   ]\t";
        default:            return "[Progress]\t";
    }
}

} // namespace


void printUtf8(const std::string & text) {
    std::cout << text << std::flush;
}


void printErrorUtf8(const std::string & text) {
    std::cerr << text << std::flush;
}


void set_console_text_color(ConsoleColor col) {
    // halving maps 16-31 onto 8-15; repeated, so that no value can index past the table
    unsigned int idx = static_cast<unsigned int>(col);
    // For example, 20 becomes 10, and 40 becomes 20 and then 10.
    while (idx > 15)
        idx /= 2;
    std::cerr << TERMINAL_CODES[idx];
    std::cout << TERMINAL_CODES[idx];
}


MessageHandler::MessageHandler() = default;


MessageHandler::~MessageHandler() {
    closeLogFile();
    // If this handler is current, the registry is reset so it never points at a destroyed handler.
    // Once liveRegistry is null, the registry is already gone and is not touched.
    if (liveRegistry != nullptr && liveRegistry->m_msgHandler == this)
        liveRegistry->setDefaultMsgHandler();
}


std::string MessageHandler::timeStamp() const {
    if (m_timeStampFormat.empty())
        return std::string();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct rather than shared static storage.
    localtime_r(&now, &local);
    std::vector<char> buf(m_timeStampFormat.size() + 500);
    // strftime returns 0 when the result does not fit. The stamp then becomes just the tab.
    std::size_t len = std::strftime(buf.data(), buf.size(), m_timeStampFormat.c_str(), &local);
    return std::string(buf.data(), len) + "\t";
}


void MessageHandler::msg(const std::string & text, msg_type_t t, const char * functionName, int verbosityLevel) {
    const bool alwaysShown = (t == MSG_ERROR || t == MSG_DEBUG);
    // Returns early only when neither the log nor the console threshold admits the level. Errors
    // and debug messages always pass this filter.
    if (!alwaysShown && verbosityLevel > m_requestedLogfileVerbosityLevel
        && verbosityLevel > m_requestedConsoleVerbosityLevel)
        return;

    std::string function = functionName != nullptr ? functionName : "";
    // Short names are padded to 40 columns so log lines line up. Longer names are kept whole.
    if (function.size() < static_cast<std::size_t>(m_contextWidth))
        function.resize(static_cast<std::size_t>(m_contextWidth), ' ');
    const std::string indent(m_indentation > 0 ? 2 * static_cast<std::size_t>(m_indentation) : 0, ' ');
    const std::string prefix = timeStamp() + typeLabel(t) + function + "\t" + indent;

    // Level 0 never reaches the log file, whatever the threshold. VL_ALWAYS (-1) passes both
    // thresholds as long as they are at least -1.
    const bool toLog = m_logfile != nullptr && verbosityLevel != 0 && verbosityLevel <= m_requestedLogfileVerbosityLevel;
    const bool toConsole = verbosityLevel <= m_requestedConsoleVerbosityLevel;

    switch (t) {
        case MSG_PROGRESS:
            // Progress text gets no line end, so a later MSG_CONTINUED can append to the same
            // line.
            if (toLog)
                *m_logfile << prefix << prefixLines(text, prefix);
            if (toConsole)
                printUtf8(indent + text);
            break;
        case MSG_CONTINUED:
            if (toLog)
                *m_logfile << text;
            if (toConsole)
                printUtf8(text);
            break;
        case MSG_WARNING:
            if (toLog)
                *m_logfile << prefix << prefixLines(text, prefix) << std::endl;
            if (toConsole) {
                set_console_text_color(CF_BRIGHT_YELLOW);
                printUtf8(indent + text + "\n");
                set_console_text_color(CF_WHITE);
            }
            break;
        case MSG_ERROR:
            // Errors are logged and printed to standard error whatever their level and the
            // thresholds.
            if (m_logfile != nullptr)
                *m_logfile << prefix << prefixLines(text, prefix) << std::endl;
            set_console_text_color(CF_BRIGHT_RED);
            printErrorUtf8(indent + text + "\n");
            set_console_text_color(CF_WHITE);
            break;
        case MSG_DEBUG:
            if (m_logfile != nullptr)
                *m_logfile << prefix << prefixLines(text, prefix) << std::endl;
            set_console_text_color(CF_BRIGHT_MAGENTA);
            printUtf8(indent + text + "\n");
            set_console_text_color(CF_WHITE);
            break;
    }
    if (m_logfile != nullptr)
        m_logfile->flush();
}


bool MessageHandler::openLogFile(const std::string & logfile, bool append, std::string & errorMessage) {
    closeLogFile();
    if (logfile.empty() || m_requestedLogfileVerbosityLevel == 0)
        return true;
    m_logfile.reset(new std::ofstream(logfile, append ? std::ios_base::app : std::ios_base::trunc));
    // The separator is written before the stream's state is checked. A failed open discards it
    // together with the stream.
    if (append)
        *m_logfile << "\n----------- continued -------------\n" << std::endl;
    if (m_logfile->good())
        return true;
    closeLogFile();
    errorMessage = "Cannot open/create logfile '" + logfile + "'.";
    return false;
}


void MessageHandler::closeLogFile() {
    m_logfile.reset();
}


MessageHandlerRegistry & MessageHandlerRegistry::instance() {
    static MessageHandlerRegistry registry;
    return registry;
}


MessageHandlerRegistry::MessageHandlerRegistry() :
    m_msgHandler(&m_defaultMsgHandler)
{
    // Remembered here and cleared at the end of the destructor. When m_defaultMsgHandler is
    // destroyed afterwards, its destructor sees null and leaves the registry alone.
    liveRegistry = this;
}


MessageHandlerRegistry::~MessageHandlerRegistry() {
    setDefaultMsgHandler();
    liveRegistry = nullptr;
}

} // namespace ZEB
