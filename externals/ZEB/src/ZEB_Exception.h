#ifndef ZEB_ExceptionH
#define ZEB_ExceptionH

#include <exception>
#include <string>
#include <vector>

#include "ZEB_FormatString.h"

namespace ZEB {

/*! The exception of all non-GUI code. It carries a stack of (message, location)
    entries, oldest first; a rethrowing caller adds its own entry. The location
    names class and function in square brackets, e.g. "[Path::parentPath]".
*/
class Exception : public std::exception {
public:
    struct MsgInfo {
        MsgInfo(const std::string & what, const std::string & location) : m_what(what), m_location(location) {}
        std::string m_what;
        std::string m_location;
    };

    Exception() = default;
    Exception(const std::string & what, const std::string & location);
    Exception(const FormatString & what, const std::string & location);
    Exception(const std::exception & e, const FormatString & what, const std::string & location);
    Exception(const Exception & e, const FormatString & what, const std::string & location);
    Exception(const Exception & e, const std::string & what, const std::string & location);

    ~Exception() noexcept override;

    /*! Message of the newest entry, empty when there is none. */
    const char * what() const noexcept override;
    /*! Location of the newest entry, empty when there is none. */
    std::string location() const;
    /*! All messages, oldest first, joined by " \n". */
    std::string msgStack() const;
    /*! Writes every entry, oldest first, as an error through the current message handler. */
    void writeMsgStackToError() const;

    std::vector<MsgInfo> m_msgStack;
};

} // namespace ZEB

#endif // ZEB_ExceptionH
