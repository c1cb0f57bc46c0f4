/*	Build-time tool: turns a help document written in HTML (with its pictures
	beside it) into an A4 PDF file with page numbers.

	Usage: T2_HelpDocumentBuilder <input.html> <output.pdf>
*/

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextStream>
#include <QUrl>

namespace {

/*! Loads the pictures the document names from the files beside it; returns those
	that cannot be read: a help text must not show empty frames.
*/
QStringList loadPictures(QTextDocument& document, const QString& folder) {
	QStringList missing;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFormat format = it.fragment().charFormat();
			if (!format.isImageFormat())
				continue;
			const QString name = format.toImageFormat().name();
			const QImage picture(QDir(folder).filePath(name));
			if (picture.isNull())
				missing << name;
			else
				document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
		}
	}
	return missing;
}

} // namespace

int main(int argc, char* argv[]) {
	QGuiApplication app(argc, argv);
	const QStringList args = app.arguments();
	if (args.size() != 3) {
		QTextStream(stderr) << "Usage: " << args.value(0) << " <input.html> <output.pdf>\n";
		return 2;
	}

	QFile input(args[1]);
	if (!input.open(QIODevice::ReadOnly)) {
		QTextStream(stderr) << "Cannot read '" << args[1] << "'\n";
		return 1;
	}

	QTextDocument document;
	QFont font("DejaVu Sans");
	font.setPointSizeF(10);
	document.setDefaultFont(font);
	document.setHtml(QString::fromUtf8(input.readAll()));

	// pictures are named relative to the document
	const QStringList missing = loadPictures(document, QFileInfo(args[1]).absolutePath());
	if (!missing.isEmpty()) {
		QTextStream(stderr) << "Missing pictures: " << missing.join(", ") << "\n";
		return 1;
	}

	QPrinter printer(QPrinter::HighResolution);
	printer.setOutputFormat(QPrinter::PdfFormat);
	printer.setOutputFileName(args[2]);
	printer.setPageSize(QPageSize(QPageSize::A4));
	printer.setCreator("Vexalon 2 Pro");
	printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
	document.print(&printer);

	if (!QFileInfo(args[2]).isFile() || QFileInfo(args[2]).size() == 0) {
		QTextStream(stderr) << "Cannot write '" << args[2] << "'\n";
		return 1;
	}
	return 0;
}
