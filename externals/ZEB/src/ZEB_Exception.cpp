/*
 * Builds exceptions that carry a stack of message and location entries. The wrapping constructors
 * copy the caught exception's stack and push their own entry on top. what() and location() read
 * the newest entry, and the other members walk the whole stack.
 */
#include "ZEB_Exception.h"

#include "ZEB_MessageHandler.h"

namespace ZEB {

Exception::Exception(const std::string & what, const std::string & location) {
    m_msgStack.emplace_back(what, location);
}


Exception::Exception(const FormatString & what, const std::string & location) {
    m_msgStack.emplace_back(what.str(), location);
}


Exception::Exception(const std::exception & e, const FormatString & what, const std::string & location) {
    // The standard exception's text becomes the older entry. It gets the same location as the new
    // message, because a standard exception has none of its own.
    m_msgStack.emplace_back(e.what(), location);
    m_msgStack.emplace_back(what.str(), location);
}


Exception::Exception(const Exception & e, const FormatString & what, const std::string & location) :
    m_msgStack(e.m_msgStack)
{
    m_msgStack.emplace_back(what.str(), location);
}


Exception::Exception(const Exception & e, const std::string & what, const std::string & location) :
    m_msgStack(e.m_msgStack)
{
    m_msgStack.emplace_back(what, location);
}


Exception::~Exception() noexcept = default;


const char * Exception::what() const noexcept {
    return m_msgStack.empty() ? "" : m_msgStack.back().m_what.c_str();
}


std::string Exception::location() const {
    return m_msgStack.empty() ? std::string() : m_msgStack.back().m_location;
}


std::string Exception::msgStack() const {
    std::string res;
    for (std::size_t i = 0; i < m_msgStack.size(); ++i) {
        // The separator goes only between entries, so a single entry yields its message unchanged
        // and an empty stack yields an empty string.
        if (i > 0)
            res += " \n";
        res += m_msgStack[i].m_what;
    }
    return res;
}


void Exception::writeMsgStackToError() const {
    MessageHandler * handler = MessageHandlerRegistry::instance().messageHandler();
    for (const MsgInfo & m : m_msgStack)
        handler->msg(m.m_what, MSG_ERROR, m.m_location.c_str(), 1);
}

} // namespace ZEB
