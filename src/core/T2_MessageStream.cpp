/*
 * Collects log text in a string stream and passes it, with the message type, function name and
 * verbosity fixed at construction, to the registered message handler. end() sends and empties the
 * buffer; the destructor sends anything left over. pushState() and popState() save and restore
 * type and verbosity as a stack.
 */
#include "T2_MessageStream.h"

MessageStream::MessageStream(const std::string& functionName, ZEB::msg_type_t msgType, ZEB::verbosity_levels_t verbosity) :
	m_msgType(msgType),
	m_functionName(functionName),
	m_verbosity(verbosity)
{
}

MessageStream::~MessageStream() {
	// An empty buffer means everything was already sent by end(), so nothing goes out twice.
	if (!m_stream.str().empty())
		send();
}

MessageStream& MessageStream::operator<<(const QString& text) {
	m_stream << text.toUtf8().constData();
	return *this;
}

MessageStream& MessageStream::end(MessageStream& stream) {
	stream.m_stream << "\n";
	stream.send();
	stream.clear();
	return stream;
}

void MessageStream::send() {
	ZEB::MessageHandlerRegistry::instance().messageHandler()->msg(
		m_stream.str(), m_msgType, m_functionName.c_str(), m_verbosity);
}

void MessageStream::clear() {
	// clear() only resets the error flags; str() with an empty string is what discards the text.
	m_stream.clear();
	m_stream.str(std::string());
}

void MessageStream::pushState() {
	m_stateStack.push(std::make_pair(m_msgType, m_verbosity));
}

void MessageStream::popState() {
	if (m_stateStack.empty())
		return;
	m_msgType = m_stateStack.top().first;
	m_verbosity = m_stateStack.top().second;
	m_stateStack.pop();
}
