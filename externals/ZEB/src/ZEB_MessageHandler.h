#ifndef ZEB_MessageHandlerH
#define ZEB_MessageHandlerH

#include <fstream>
#include <memory>
#include <string>

namespace ZEB {

/*! Message types. */
enum msg_type_t : int {
    MSG_PROGRESS    = 0,    ///< ordinary information
    MSG_CONTINUED   = 1,    ///< raw text appended to the previous output
    MSG_WARNING     = 2,
    MSG_ERROR       = 3,
    MSG_DEBUG       = 4
};

/*! Verbosity levels; smaller means more important. */
enum verbosity_levels_t {
    VL_ALWAYS       = -1,
    VL_STANDARD     = 1,
    VL_INFO         = 2,
    VL_DETAILED     = 3,
    VL_DEBUG        = 4
};

/*! Indexes into TERMINAL_CODES. */
enum ConsoleColor : int {
    CF_BLACK,
    CF_BLUE,
    CF_GREEN,
    CF_CYAN,
    CF_RED,
    CF_MAGENTA,
    CF_YELLOW,
    CF_WHITE,
    CF_GREY,
    CF_BRIGHT_BLUE,
    CF_BRIGHT_GREEN,
    CF_BRIGHT_CYAN,
    CF_BRIGHT_RED,
    CF_BRIGHT_MAGENTA,
    CF_BRIGHT_YELLOW,
    CF_BRIGHT_WHITE
};

/*! ANSI escape sequences of the 16 console colours. */
extern const char * const TERMINAL_CODES[16];

/*! Writes the text to standard output and flushes. */
void printUtf8(const std::string & text);
/*! Writes the text to standard error and flushes. */
void printErrorUtf8(const std::string & text);
/*! Writes the colour's escape sequence to standard error and standard output (no flush).
    A value above 15 selects the entry at half its value. */
void set_console_text_color(ConsoleColor col);

/*! Writes messages to the console and to the log file. */
class MessageHandler {
public:
    MessageHandler();
    MessageHandler(const MessageHandler &) = delete;
    MessageHandler & operator=(const MessageHandler &) = delete;
    /*! Closes the log file; the registry falls back to its default handler when this one was current. */
    virtual ~MessageHandler();

    /*! Writes one message to console and/or log file, depending on type and verbosity level.
        \param functionName may be null
    */
    virtual void msg(const std::string & text, msg_type_t t, const char * functionName, int verbosityLevel);

    /*! Opens (truncated or appended) the log file. Returns true on success or when no log file
        is wanted (empty path or log-file verbosity 0); false with errorMessage filled otherwise.
        Missing folders are not created.
    */
    virtual bool openLogFile(const std::string & logfile, bool append, std::string & errorMessage);
    void closeLogFile();

    void setConsoleVerbosityLevel(int level) { m_requestedConsoleVerbosityLevel = level; }
    void setLogfileVerbosityLevel(int level) { m_requestedLogfileVerbosityLevel = level; }
    void setTimeStampFormat(const std::string & fmt) { m_timeStampFormat = fmt; }
    /*! Number of indentation steps (two blanks each) before every message text. */
    void setIndentation(int indentation) { m_indentation = indentation; }

    /*! Prepares the console for UTF-8 output; nothing to do on Linux. */
    static void setupUtf8Console() {}

private:
    std::string timeStamp() const;

    int                             m_contextWidth = 40;
    int                             m_requestedConsoleVerbosityLevel = 4;
    int                             m_requestedLogfileVerbosityLevel = 2;
    std::unique_ptr<std::ofstream>  m_logfile;
    std::string                     m_timeStampFormat = "%Y-%m-%d %H:%M:%S";
    int                             m_indentation = 0;
};


/*! Process-wide holder of the current message handler. */
class MessageHandlerRegistry {
public:
    static MessageHandlerRegistry & instance();

    MessageHandler * messageHandler() { return m_msgHandler; }
    /*! Makes the handler current; ownership stays with the caller. */
    void setMessageHandler(MessageHandler * handler) { m_msgHandler = handler; }
    void setDefaultMsgHandler() { m_msgHandler = &m_defaultMsgHandler; }

private:
    MessageHandlerRegistry();
    ~MessageHandlerRegistry();
    MessageHandlerRegistry(const MessageHandlerRegistry &) = delete;
    MessageHandlerRegistry & operator=(const MessageHandlerRegistry &) = delete;

    friend class MessageHandler;

    MessageHandler      m_defaultMsgHandler;
    MessageHandler *    m_msgHandler;
};

} // namespace ZEB

#endif // ZEB_MessageHandlerH
