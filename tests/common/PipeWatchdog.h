#ifndef PipeWatchdogH
#define PipeWatchdogH

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

/*! Makes a named pipe at path. A reader that opens it waits for a writer, so a
	program that reads it would hang the test: after a few seconds the watchdog
	opens and closes the writing end, which ends such a read, and fired() tells.
*/
class PipeWatchdog {
public:
	explicit PipeWatchdog(const QString& path, std::chrono::seconds patience = std::chrono::seconds(5)) :
		m_path(path.toLocal8Bit().toStdString()),
		m_made(::mkfifo(m_path.c_str(), 0600) == 0),
		m_thread([this, patience] { watch(patience); })
	{}
	~PipeWatchdog() {
		{
			std::lock_guard<std::mutex> lock(m_mutex);
			m_stop = true;
		}
		m_wake.notify_all();
		m_thread.join();
	}
	PipeWatchdog(const PipeWatchdog&) = delete;
	PipeWatchdog& operator=(const PipeWatchdog&) = delete;

	bool made() const { return m_made; }
	/*! True when a reader had to be released. */
	bool fired() const { return m_fired; }

private:
	void watch(std::chrono::seconds patience) {
		std::unique_lock<std::mutex> lock(m_mutex);
		if (!m_made || m_wake.wait_for(lock, patience, [this] { return m_stop; }))
			return;
		// without a reader the open fails at once: try until the reader is there or the test ends
		while (!m_stop) {
			const int fd = ::open(m_path.c_str(), O_WRONLY | O_NONBLOCK);
			if (fd >= 0) {
				::close(fd);
				m_fired = true;
			}
			m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
		}
	}

	std::string					m_path;
	bool						m_made;
	std::atomic<bool>			m_fired{false};
	bool						m_stop = false;
	std::mutex					m_mutex;
	std::condition_variable		m_wake;
	std::thread					m_thread;
};

#endif // PipeWatchdogH
