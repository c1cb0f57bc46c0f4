#ifndef T2_ConstantsH
#define T2_ConstantsH

/*! Program name in window titles, the log's start line and the report. */
extern const char * const PROGRAM_NAME;
/*! Application name of the settings store; program name with version. */
extern const char * const PROGRAM_VERSION_NAME;
/*! Organisation name of the settings store. */
extern const char * const ORGANIZATION_NAME;
/*! Base name of the log file and of the application's translation files. */
extern const char * const FILENAME_BASE;
/*! Base name of the help documents. */
extern const char * const HELP_BASE;
/*! Extension of project files. */
extern const char * const DEFAULT_EXTENSION;
/*! Full version number. */
extern const char * const LONG_VERSION;
/*! Style sheet of the main window. */
extern const char * const APPLICATION_STYLE_SHEET;

/*! Period lengths and drying times are kept in seconds, shown in days. */
constexpr double SECONDS_PER_DAY = 24 * 3600.0;

#endif // T2_ConstantsH
