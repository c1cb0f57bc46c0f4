#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include "Loom_TextFrame.h"
#include "Loom_TextFrameInformations.h"

using Loom::TextFrame;
using Loom::TextFrameInformations;

namespace {

// A device whose resolution matches the offscreen screen.
QImage screenImage(int w = 400, int h = 300) {
	QImage img(w, h, QImage::Format_ARGB32);
	img.fill(Qt::white);
	return img;
}

const QString LongLine = "one two three four five six seven eight nine ten eleven twelve thirteen";

} // namespace

TEST(TextFrameInformations, EmptyTextHoldsNoLayout) {
	QTextDocument doc;
	TextFrameInformations info(&doc, QString(), true);
	EXPECT_TRUE(info.layouts().empty());
	for (double w : {-1.0, 0.0, 50.0, 1e9}) {
		const TextFrameInformations::TextFrameInfo r = info.sizeForMaximumWidth(w, true);
		EXPECT_FALSE(r.isValid());
		EXPECT_EQ(r.m_width, 0);
		EXPECT_EQ(r.m_height, 0);
		EXPECT_EQ(r.m_lineCount, 0);
	}
}

TEST(TextFrameInformations, NarrowerLayoutsAddOneLineEach) {
	QTextDocument doc;
	TextFrameInformations info(&doc, LongLine, true);
	const std::vector<TextFrameInformations::TextFrameInfo>& l = info.layouts();
	ASSERT_GE(l.size(), 3u);
	EXPECT_EQ(l[0].m_lineCount, 1);
	EXPECT_EQ(l[0].m_maxWidth, 1e10);
	// Narrower than the longest word, a word may run over the last few pixels of a probe: that
	// layout is wider than the one before and serves no width. While the one before is wider than
	// the longest word, the next lines fit their width: about one narrower layout per word.
	const double longestWord = info.longestWordWidth();
	int narrowed = 0;
	for (size_t i = 1; i < l.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(l[i].m_lineCount, l[i - 1].m_lineCount + 1);
		EXPECT_GT(l[i].m_height, l[i - 1].m_height);
		// the ranges of the widths served join: each layout serves the widths below the one before
		EXPECT_DOUBLE_EQ(l[i].m_maxWidth, l[i - 1].m_width);
		if (l[i - 1].m_width > longestWord) {
			EXPECT_LT(l[i].m_width, l[i - 1].m_width);
			++narrowed;
		}
		EXPECT_TRUE(l[i].isValid());
	}
	EXPECT_GE(narrowed, 5) << "layouts wider than the longest word " << longestWord;
	// no cap on the lines: the search narrows down to the last pixels
	EXPECT_GT(l.back().m_lineCount, 13) << "one word a line";

	// lookups: negative -> natural; a width inside a layout's range -> that layout
	EXPECT_EQ(info.sizeForMaximumWidth(-1, true).m_lineCount, 1);
	EXPECT_EQ(info.sizeForMaximumWidth(l[0].m_width, true).m_lineCount, 1);
	EXPECT_EQ(info.sizeForMaximumWidth(l[1].m_width, true).m_lineCount, 2);
	EXPECT_EQ(info.sizeForMaximumWidth(l[1].m_maxWidth - 0.5, true).m_lineCount, 2);
	// just below a layout's width: the next narrower layout, never one far narrower and taller
	for (size_t i = 0; i + 1 < l.size() && i < 8; ++i)
		EXPECT_EQ(info.sizeForMaximumWidth(l[i].m_width - 0.5, true).m_lineCount, l[i + 1].m_lineCount) << i;
	// narrower than everything measured: the narrowest layout
	EXPECT_EQ(info.sizeForMaximumWidth(1, true).m_lineCount, l.back().m_lineCount);
}

TEST(TextFrameInformations, SameTextKeepsLayouts) {
	QTextDocument doc;
	TextFrameInformations info(&doc, LongLine, false);
	ASSERT_EQ(info.layouts().size(), 1u) << "without measureAll only the natural layout";
	info.set(&doc, LongLine, true);
	EXPECT_EQ(info.layouts().size(), 1u) << "an unchanged text is not measured again";
	info.set(&doc, LongLine + " fourteen", true);
	EXPECT_GT(info.layouts().size(), 1u);
}

TEST(TextFrameInformations, TinyTextHasOnlyNaturalLayout) {
	QTextDocument doc;
	QFont f = doc.defaultFont();
	f.setPixelSize(6);
	doc.setDefaultFont(f);
	TextFrameInformations info(&doc, "i", true);
	ASSERT_EQ(info.layouts().size(), 1u);
	ASSERT_LE(info.layouts()[0].m_width, 10);
	// a width below the text's own width still gets the natural layout
	EXPECT_EQ(info.sizeForMaximumWidth(0.5, true).m_lineCount, 1);
}

TEST(TextFrameInformations, CopiesCarryMeasurements) {
	QTextDocument doc;
	TextFrameInformations a(&doc, LongLine, true);
	TextFrameInformations b;
	b = a;
	ASSERT_EQ(b.layouts().size(), a.layouts().size());
	EXPECT_EQ(b.sizeForMaximumWidth(-1, true).m_width, a.sizeForMaximumWidth(-1, true).m_width);
}

// Narrower layouts are measured on demand, on a document other texts are
// measured on in between: every width must get what the whole series gives.
TEST(TextFrameInformations, MeasuringOnDemandGivesTheWholeSeriesAnswer) {
	const QStringList texts = {
		LongLine,
		"Glaser-Verfahren: Tauwasser in der Ebene zwischen Schicht 3 und 4",
		"0.205 kg/m<sup>2</sup>",
		"Unbreakable",
		"<b>bold</b> and <i>italic</i> words, <font color=\"#FF0000\">coloured</font> too",
	};
	QTextDocument doc;
	QTextDocument reference;
	for (const QString& text : texts) {
		SCOPED_TRACE(text.toStdString());
		TextFrameInformations whole(&reference, text, true);
		const std::vector<TextFrameInformations::TextFrameInfo> all = whole.layouts();
		ASSERT_FALSE(all.empty());
		// widths across and between the layouts' ranges, widest first and narrowest first
		std::vector<double> widths = {-1, 1e9, 0.5, 5};
		for (const TextFrameInformations::TextFrameInfo& info : all)
			for (double w : {info.m_width, info.m_width - 0.5, info.m_width + 0.5, info.m_maxWidth - 0.5})
				widths.push_back(w);
		auto expectSame = [&whole](const TextFrameInformations& lazy, double w) {
			const TextFrameInformations::TextFrameInfo got = lazy.sizeForMaximumWidth(w, true);
			const TextFrameInformations::TextFrameInfo expected = whole.sizeForMaximumWidth(w, true);
			EXPECT_EQ(got.m_lineCount, expected.m_lineCount) << w;
			EXPECT_EQ(got.m_width, expected.m_width) << w;
			EXPECT_EQ(got.m_height, expected.m_height) << w;
			EXPECT_EQ(got.m_maxWidth, expected.m_maxWidth) << w;
		};
		auto measureOther = [&doc]() {
			TextFrameInformations(&doc, "something else measured in between", true).sizeForMaximumWidth(100, true);
		};
		// a fresh measurement per width, then one measurement asked widest first and narrowest first
		for (double w : widths) {
			TextFrameInformations lazy(&doc, text, true);
			measureOther();
			expectSame(lazy, w);
		}
		for (bool narrowestFirst : {false, true}) {
			TextFrameInformations lazy(&doc, text, true);
			const TextFrameInformations copy = lazy;
			std::vector<double> order = widths;
			std::sort(order.begin(), order.end());
			if (!narrowestFirst)
				std::reverse(order.begin(), order.end());
			for (double w : order) {
				measureOther();
				expectSame(lazy, w);
			}
			EXPECT_EQ(copy.layouts().size(), all.size()) << "copies share what is measured";
		}
	}
}

TEST(TextFrame, MeasuresOnItsDocument) {
	TextFrame frame(nullptr);
	QImage img = screenImage();
	EXPECT_EQ(frame.textRect(QString(), 100), QRectF());
	EXPECT_EQ(frame.frameRect(&img, 100), QRectF()) << "empty text";
	EXPECT_EQ(frame.frameRect(nullptr, 100), QRectF());

	frame.setText(LongLine + " " + LongLine);
	const QRectF full = frame.frameRect(&img, 0);
	EXPECT_EQ(full, frame.frameRect(&img, img.width())) << "width 0 means the device width";
	const QRectF narrow = frame.frameRect(&img, 120);
	EXPECT_LE(narrow.width(), 120);
	EXPECT_GT(narrow.height(), full.height());
	EXPECT_EQ(narrow.topLeft(), QPointF(0, 0));
}

TEST(TextFrame, SharedDocumentIsNotOwned) {
	QTextDocument* doc = new QTextDocument;
	{
		TextFrame frame(doc);
		frame.setText("<b>x</b>");
		EXPECT_EQ(frame.textDocument(), doc);
	}
	doc->setHtml("still alive");
	EXPECT_EQ(doc->toPlainText(), "still alive");
	delete doc;
}

TEST(TextFrame, DrawsTextInFontColourAtThePoint) {
	TextFrame frame(nullptr);
	frame.setText("<span style='font-size:20pt'>MMMM</span>");
	frame.setFontColor(Qt::red);
	QImage img = screenImage();
	{
		QPainter p(&img);
		frame.drawFrame(&p, QPointF(100, 150), 200);
	}
	int minX = img.width(), minY = img.height(), redPixels = 0;
	for (int y = 0; y < img.height(); ++y)
		for (int x = 0; x < img.width(); ++x) {
			const QColor c = img.pixelColor(x, y);
			if (c.red() > 150 && c.green() < 100) {
				++redPixels;
				minX = std::min(minX, x);
				minY = std::min(minY, y);
			}
		}
	EXPECT_GT(redPixels, 50);
	EXPECT_GE(minX, 100);
	EXPECT_GE(minY, 150);
}
