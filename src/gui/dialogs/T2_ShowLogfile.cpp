#include "T2_ShowLogfile.h"
#include "ui_T2_ShowLogfile.h"

#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextStream>

#include "ZEB_Path.h"

#include "T2_Directories.h"

ShowLogfile::ShowLogfile(QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::ShowLogfile)
{
	m_ui->setupUi(this);
	// the log pads its columns with blanks: they line up only in a fixed-pitch font
	QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
	if (!hasEqualAdvances(font)) {	// a desktop without a fixed font of its own
		font.setFamily("monospace");
		font.setStyleHint(QFont::TypeWriter);
	}
	m_ui->plainTextEdit->setFont(font);
	// the columns are padded already; a short tab stop keeps the messages in sight
	m_ui->plainTextEdit->setTabStopDistance(4 * QFontMetricsF(font).horizontalAdvance(' '));
	fillView();
}

bool ShowLogfile::hasEqualAdvances(const QFont& font) {
	const QFontMetricsF metrics(font);
	const qreal width = metrics.horizontalAdvance(QLatin1Char(' '));
	for (const QChar c : QStringLiteral("iMW.0[_"))
		if (!qFuzzyCompare(metrics.horizontalAdvance(c), width))
			return false;
	return width > 0;
}

ShowLogfile::~ShowLogfile() {
	delete m_ui;
}

void ShowLogfile::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		m_ui->retranslateUi(this);
}

void ShowLogfile::on_pushButtonCopyToClipboard_clicked() {
	QGuiApplication::clipboard()->setText(m_ui->plainTextEdit->document()->toPlainText(), QClipboard::Clipboard);
}

void ShowLogfile::fillView() {
	const ZEB::Path path(Directories::globalLogFile().toUtf8().toStdString());
	const QString fileName = QString::fromStdString(path.str());
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) {
		m_ui->plainTextEdit->setPlainText(tr("No logfile found at position\n %1").arg(fileName));
		return;
	}
	QStringList lines;
	if (file.size() > MAX_SHOWN_BYTES) {
		// a long run's log would take the text view minutes; its end is what matters
		// from the byte before the cut, so that a line starting right at it is kept
		file.seek(file.size() - MAX_SHOWN_BYTES - 1);
		file.readLine();
		lines << tr("[The log file is too large to be shown in full. Its last %L1 kB follow.]")
				 .arg((file.size() - file.pos() + 1023) / 1024);
	}
	QTextStream stream(&file);
	stream.setCodec("UTF-8");
	while (!stream.atEnd())
		lines << stream.readLine();
	// one paragraph per line, set at once
	m_ui->plainTextEdit->setPlainText(lines.join('\n'));
}
