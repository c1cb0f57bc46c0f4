/*
 * Runs poppler tools found in PATH on PDFs the tests wrote and returns their standard output.
 * runPdfTool records a non-fatal gtest failure when the PDF, the tool or the run fails, so an
 * empty result never passes unnoticed.
 */
#include "PdfTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace T2Test {

QString pdfTool(const QString& name) {
	return QStandardPaths::findExecutable(name);
}

QString missingPdfTools(const QStringList& tools) {
	for (const QString& tool : tools)
		if (pdfTool(tool).isEmpty())
			return tool + " (poppler-utils) is not installed: the PDF was not read";
	return QString();
}

namespace {

// Runs the tool on the PDF into the text; a failure of the test when it cannot.
bool runPdfTool(const QString& tool, const QStringList& options, const QString& pdf, const QString& output,
				QString& text) {
	if (!QFile::exists(pdf)) {
		ADD_FAILURE() << "no PDF was written: " << pdf.toStdString();
		return false;
	}
	const QString program = pdfTool(tool);
	if (program.isEmpty()) {
		ADD_FAILURE() << missingPdfTools({tool}).toStdString();
		return false;
	}
	QProcess p;
	// The arguments go in the order options, PDF, then output if one is given; pdfText passes "-"
	// so that pdftotext writes to standard output.
	p.start(program, options + QStringList{pdf} + (output.isEmpty() ? QStringList() : QStringList{output}));
	// Waits at most 60 seconds; a timeout, a crash or a non-zero exit counts as a failure, and the
	// tool's stderr goes into the message.
	const bool finished = p.waitForFinished(60000);
	if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
		ADD_FAILURE() << tool.toStdString() << " failed on " << pdf.toStdString() << ": "
					  << p.readAllStandardError().toStdString();
		return false;
	}
	text = QString::fromUtf8(p.readAllStandardOutput());
	return true;
}

} // namespace

QString pdfToolOutput(const QString& tool, const QStringList& options, const QString& pdf, const QString& output) {
	QString text;
	runPdfTool(tool, options, pdf, output, text);
	return text;
}

QString pdfText(const QString& pdf, const QStringList& options) {
	QString text;
	if (runPdfTool("pdftotext", options, pdf, "-", text) && text.trimmed().isEmpty())
		ADD_FAILURE() << "no text in " << pdf.toStdString();
	// NFKC normalization spells out ligatures such as "fi", so tests can search plain text.
	return text.normalized(QString::NormalizationForm_KC);
}

QString freshPdfPath(const QString& name) {
	// One folder serves the whole run and is created on the first call; removing a same-named file
	// keeps a stale PDF from being read.
	static QTemporaryDir folder;
	const QString file = folder.filePath(name + ".pdf");
	QFile::remove(file);
	return file;
}

} // namespace T2Test
