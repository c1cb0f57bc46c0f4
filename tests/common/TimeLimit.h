#ifndef TimeLimitH
#define TimeLimitH

#include <csignal>
#include <cstring>

#include <unistd.h>

/*! Ends the test program with a message when the scope lasts longer than the limit: a
	reader that takes a file of gigabytes whole would otherwise run for minutes and eat
	the memory. Meant for one test per program, as CTest runs them.
*/
class TimeLimit {
public:
	TimeLimit(unsigned int seconds, const char* what) {
		s_what = what;
		m_previous = std::signal(SIGALRM, expired);
		alarm(seconds);
	}
	~TimeLimit() {
		alarm(0);
		std::signal(SIGALRM, m_previous);
	}
	TimeLimit(const TimeLimit&) = delete;
	TimeLimit& operator=(const TimeLimit&) = delete;

private:
	static void expired(int) {
		const char text[] = "time limit exceeded: ";
		if (write(STDERR_FILENO, text, sizeof(text) - 1) < 0 || write(STDERR_FILENO, s_what, std::strlen(s_what)) < 0)
			_exit(2);
		_exit(1);
	}

	static inline const char*	s_what = "";
	void						(*m_previous)(int);
};

#endif // TimeLimitH
