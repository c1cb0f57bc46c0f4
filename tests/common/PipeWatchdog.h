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

/*! Makes a named pipe at path. A reader that opens it waits for a writer, and a
	writer for a reader, so a program that reads or writes it would hang the test:
	after a few seconds the watchdog opens the other end, which ends such a wait
	(a writer's data is read to its end), and fired() tells.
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
			if (releaseWriter())
				m_fired = true;
			m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_stop; });
		}
	}

	// Opens the reading end, which lets a waiting writer go on, and reads what it writes
	// until it closes (closed early, the writer would die of SIGPIPE); true when one wrote.
	bool releaseWriter() {
		const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK);
		if (fd < 0)
			return false;
		bool wrote = false;
		for (int quiet = 0; quiet < 10; ) {
			char buffer[4096];
			const ssize_t n = ::read(fd, buffer, sizeof(buffer));
			if (n > 0) {
				wrote = true;
				quiet = 0;
				continue;
			}
			if (n == 0 && wrote)
				break;
			++quiet;
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		::close(fd);
		return wrote;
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
