#ifndef ZEB_PathInternalH
#define ZEB_PathInternalH

#include <initializer_list>
#include <string>

namespace ZEB {

/*! Writes a file-system error of the path functions through the current message handler. */
void reportPathError(const std::string & text, const char * functionName);

/*! One message of an error-number table; %1 stands for the path. */
struct ErrnoMessage {
    int             m_errno;
    const char *    m_text;
};

/*! Reports the table's message for the error number; numbers without entry stay silent. */
void reportErrno(int err, std::initializer_list<ErrnoMessage> table, const std::string & path, const char * functionName);

} // namespace ZEB

#endif // ZEB_PathInternalH
