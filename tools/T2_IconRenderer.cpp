// Renders one SVG drawing of resources/icons/src into a square PNG of the
// given size; resources/icons/render_icons.sh runs it for every action icon.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[]) {
	QGuiApplication app(argc, argv);
	if (argc != 4) {
		std::fprintf(stderr, "Syntax: T2_IconRenderer <icon.svg> <icon.png> <size in pixels>\n");
		return 1;
	}
	QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
	const int size = QString(argv[3]).toInt();
	if (!renderer.isValid() || size <= 0) {
		std::fprintf(stderr, "Cannot render '%s'.\n", argv[1]);
		return 1;
	}
	QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	QPainter painter(&image);
	painter.setRenderHint(QPainter::Antialiasing);
	renderer.render(&painter);
	painter.end();
	return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
