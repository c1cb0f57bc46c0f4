#ifndef T2_MessageStreamH
#define T2_MessageStreamH

#include <sstream>
#include <stack>
#include <string>
#include <utility>

#include <QString>

#include <ZEB_MessageHandler.h>

/*! Builds log messages like an output stream and hands each one, ended by
	MessageStream::end, to the current message handler.
*/
class MessageStream {
public:
	MessageStream(const std::string& functionName, ZEB::msg_type_t msgType, ZEB::verbosity_levels_t verbosity);
	/*! Text written after the last end() is sent without a trailing newline. */
	~MessageStream();

	MessageStream(const MessageStream&) = delete;
	MessageStream& operator=(const MessageStream&) = delete;

	/*! Appends the text as UTF-8. */
	MessageStream& operator<<(const QString& text);
	/*! Runs a manipulator such as MessageStream::end. */
	MessageStream& operator<<(MessageStream& (*manipulator)(MessageStream&)) { return manipulator(*this); }
	template <typename T>
	MessageStream& operator<<(const T& value) {
		m_stream << value;
		return *this;
	}

	/*! Appends a newline, sends the buffer as one message and empties it. */
	static MessageStream& end(MessageStream& stream);

	std::string string() const { return m_stream.str(); }
	void clear();

	void setMessageType(ZEB::msg_type_t msgType) { m_msgType = msgType; }
	void setVerboseLevel(ZEB::verbosity_levels_t verbosity) { m_verbosity = verbosity; }
	void pushState();
	/*! Must follow a matching pushState(). */
	void popState();

private:
	void send();

	std::stringstream		m_stream;
	ZEB::msg_type_t			m_msgType;
	std::string				m_functionName;
	ZEB::verbosity_levels_t	m_verbosity;
	std::stack<std::pair<ZEB::msg_type_t, ZEB::verbosity_levels_t> >	m_stateStack;
};

#endif // T2_MessageStreamH
