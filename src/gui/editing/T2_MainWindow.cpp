#include "T2_MainWindow.h"

#include <QCloseEvent>
#include <QPainter>
#include <QSplashScreen>
#include <QTimer>

#include "T2_Constants.h"
#include "T2_Settings.h"

MainWindow::MainWindow(QSplashScreen* splash) :
	m_splashScreen(splash)
{
	setWindowTitle(PROGRAM_NAME);
	resize(1000, 700);
	if (m_splashScreen != nullptr) {
		QPixmap image = m_splashScreen->pixmap();
		if (!image.isNull()) {
			QPainter painter(&image);
			painter.setPen(Qt::white);
			QFont font = painter.font();
			font.setPointSize(9);
			painter.setFont(font);
			painter.drawText(QRect(20, 130, image.width() - 40, 60), Qt::AlignLeft | Qt::TextWordWrap,
							 tr("A software for hygrothermal evaluation of building envelope systems"));
		}
		m_splashScreen->setPixmap(image);
	}
	// the splash closes 5 s after a short delay that lets the event loop start
	QTimer::singleShot(500, this, &MainWindow::startSplashTimer);
}

MainWindow::~MainWindow() {
	delete m_splashScreen;
}

void MainWindow::startSplashTimer() {
	QTimer::singleShot(5000, this, &MainWindow::closeSplash);
}

void MainWindow::closeSplash() {
	if (m_splashScreen != nullptr)
		m_splashScreen->close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
	// the last project file is kept as read until projects can be opened here
	Settings::instance().write();
	event->accept();
}
