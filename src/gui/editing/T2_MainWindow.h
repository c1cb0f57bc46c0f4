#ifndef T2_MainWindowH
#define T2_MainWindowH

#include <QMainWindow>

class QSplashScreen;

/*! The program's main window. It takes over the splash screen that main()
	shows, closes it a few seconds after start and deletes it.
*/
class MainWindow : public QMainWindow {
	Q_OBJECT
public:
	explicit MainWindow(QSplashScreen* splash);
	~MainWindow() override;

protected:
	/*! Writes the settings, then closes. */
	void closeEvent(QCloseEvent* event) override;

private slots:
	void startSplashTimer();
	void closeSplash();

private:
	QSplashScreen*	m_splashScreen;
};

#endif // T2_MainWindowH
