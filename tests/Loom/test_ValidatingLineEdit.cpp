/*
 * Tests a numeric line edit and its base class. They cover reading typed text in the current
 * locale with a fallback, limits with inclusive or exclusive bounds, and a validator that replaces
 * the limit check and supplies the tooltip. They also cover formatting of values written by code
 * and the four looks: plain, invalid red, read-only blue and disabled. Text is typed through
 * QLineEdit::setText so that the field sees textChanged. The field's own setText and setValue emit
 * nothing. Looks are checked both through the style sheet and through a pixel of the rendered
 * widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <limits>

#include <ZEB_Exception.h>
#include <ZEB_Parameter.h>

#include "Loom_FormatterBase.h"
#include "Loom_Locale.h"
#include "Loom_ValidatingLineEdit.h"
#include "Loom_ValidatorBase.h"
#include "LoomTestHelpers.h"

namespace {

using LoomTest::LocaleScope;

// Accepts only even integers, whatever the field's limits say.
class EvenValidator : public Loom::ValidatorBase {
public:
	explicit EvenValidator(QString tip) : m_tip(std::move(tip)) {}
	// The cast truncates, and the second test rejects fractions: 2.5 truncates to 2, which is
	// even, but 2.5 != 2, so it is refused. -3 gives -3 % 2 == -1 and is refused too.
	bool isValid(double value) override { return static_cast<long long>(value) % 2 == 0 && value == static_cast<long long>(value); }
	QString toolTip() override { return m_tip; }
private:
	QString m_tip;
};

class BracketFormatter : public Loom::FormatterBase {
public:
	// The flag lets a test see when the field destroys its formatter; with nullptr nothing is
	// reported.
	explicit BracketFormatter(bool* deleted = nullptr) : m_deleted(deleted) {}
	~BracketFormatter() override { if (m_deleted) *m_deleted = true; }
	// QString::arg(double) uses the shortest 'g' form, so 4 gives "<4>", which the field cannot
	// read back as a number.
	QString formatted(double value) override { return QString("<%1>").arg(value); }
private:
	bool* m_deleted;
};

// Only the press is sent; QLineEdit handles Return on key press, so no release is needed.
void pressReturn(QWidget* w) {
	QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
	QApplication::sendEvent(w, &press);
}

// Types text as the user would, so that textChanged reaches the field.
void typeText(Loom::ValidatingLineEdit& e, const QString& text) {
	e.QLineEdit::setText(text);
}

QColor backgroundOf(Loom::ValidatingLineEdit& e) {
	// A fixed size and ensurePolished make the style sheet apply before grabbing. The sample
	// point, centred and 4 px from the top, lies on the field's background away from the text.
	e.resize(120, 26);
	e.ensurePolished();
	const QImage img = e.grab().toImage();
	return img.pixelColor(img.width() / 2, 4);
}

// Relative luminance of a colour on screen (WCAG 2).
double luminance(const QColor& c) {
	// sRGB channel to linear light, e.g. v = 0.5 gives ((0.555)/1.055)^2.4 ≈ 0.214.
	auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
	return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
	const double la = luminance(a), lb = luminance(b);
	// Ranges from 1 (equal colours) to 21: white against black gives (1 + 0.05) / (0 + 0.05) = 21.
	return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST(ValidatingLineEdit, ReadsNumbersInLocaleWithNeutralFallback) {
	struct Case { QLocale::Language lang; QString text; bool valid; double value; };
	const Case cases[] = {
		{ QLocale::German, "1,5", true, 1.5 },
		{ QLocale::German, "1.5", true, 1.5 },      // point fails in the locale, fallback reads it
		{ QLocale::German, "1.000", true, 1.0 },    // never a group separator
		{ QLocale::German, "1.000,5", false, 0 },
		{ QLocale::German, "-2,5e3", true, -2500 },
		{ QLocale::English, "1.5", true, 1.5 },
		{ QLocale::English, "1,5", false, 0 },
		{ QLocale::English, "1,000", false, 0 },
		{ QLocale::English, "abc", false, 0 },
		{ QLocale::English, "", false, 0 },
		{ QLocale::English, "3.5abc", false, 0 },
		{ QLocale::English, "nan", false, 0 },
		{ QLocale::English, "inf", false, 0 },
		{ QLocale::English, "-inf", false, 0 },
	};
	// Each case builds its field inside its own LocaleScope, so the field reads in that case's
	// language.
	for (const Case& c : cases) {
		LocaleScope scope(c.lang);
		Loom::ValidatingLineEdit e;
		// The sentinel shows whether isValidNumber wrote the result; it is compared only for valid
		// cases.
		double number = -99;
		typeText(e, c.text);
		EXPECT_EQ(e.isValidNumber(number), c.valid) << c.text.toStdString();
		EXPECT_EQ(e.isValid(), c.valid) << c.text.toStdString();
		if (c.valid) {
			EXPECT_DOUBLE_EQ(number, c.value) << c.text.toStdString();
			EXPECT_DOUBLE_EQ(e.value(), c.value) << c.text.toStdString();
		}
	}
}

TEST(ValidatingLineEdit, ToolkitLocaleNeverUsesGroupSeparators) {
	LocaleScope scope(QLocale::English, true);
	// The first check proves the toolkit locale does group digits, so the next one shows that
	// Loom::Locale drops the grouping.
	ASSERT_EQ(QLocale().toString(1234567.0, 'f', 0), "1,234,567");
	EXPECT_EQ(Loom::Locale().toString(1234567.0, 'f', 0), "1234567");
	bool ok = true;
	EXPECT_EQ(Loom::Locale().toDoubleWithFallback("1,234", &ok), 0.0);
	EXPECT_FALSE(ok);
	EXPECT_EQ(Loom::Locale().toDoubleWithFallback("x1", &ok), 0.0);
	EXPECT_FALSE(ok);
}

TEST(ValidatingLineEdit, IntegerOnlyRejectsFractions) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	e.setIntegerOnly(true);
	typeText(e, "12");
	EXPECT_TRUE(e.isValid());
	EXPECT_EQ(e.value(), 12);
	typeText(e, "1.5");
	EXPECT_FALSE(e.isValid());
	// A refused entry leaves the last accepted value in place.
	EXPECT_EQ(e.value(), 12);
}

TEST(ValidatingLineEdit, LimitsWithInclusiveAndExclusiveBounds) {
	const double big = std::numeric_limits<double>::max();
	const double low = std::numeric_limits<double>::lowest();
	struct Case { double min; bool minIn; double max; bool maxIn; double number; bool valid; };
	const Case cases[] = {
		// default limits: everything finite except the two extremes
		{ low, false, big, false, 1e300, true },
		{ low, false, big, false, -1e300, true },
		{ low, false, big, false, big, false },
		{ low, false, big, false, low, false },
		{ 0, true, 1, false, 0, true },
		{ 0, true, 1, false, 0.999, true },
		{ 0, true, 1, false, 1, false },
		{ 0, true, 1, false, -1e-12, false },
		{ 0, false, 1, true, 0, false },
		{ 0, false, 1, true, 0.999, true },
		{ 0, false, 1, true, 1, true },
		{ 0, false, 1, true, 1.000001, false },
	};
	for (const Case& c : cases) {
		Loom::ValidatingInputBase base;
		// Cases using both extremes skip setup, so they test the limits a default-constructed base
		// starts with: both exclusive, so only the extremes themselves fail.
		if (c.min != low || c.max != big)
			base.setup(c.min, c.max, "tip", c.minIn, c.maxIn);
		EXPECT_EQ(base.isValidImpl(c.number), c.valid) << c.min << " " << c.max << " " << c.number;
	}
}

TEST(ValidatingLineEdit, AcceptanceKeepsLastAcceptedValue) {
	Loom::ValidatingInputBase base;
	base.setMinimum(0, true);
	base.setMaximum(10, true);
	EXPECT_TRUE(base.isValidImpl(4));
	EXPECT_FALSE(base.isValidImpl(11));
	// isValidImpl stores each accepted number; the refused 11 leaves 4.
	EXPECT_EQ(base.value(), 4);
}

TEST(ValidatingLineEdit, ValidatorAloneDecidesAndSuppliesToolTip) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	e.setup(0, 5, "between 0 and 5", true, true);
	e.setValidator(new EvenValidator("even numbers only"));
	// With a validator set, the limits 0..5 no longer take part: 8 is accepted because it is even.
	typeText(e, "8");   // outside the limits, but the validator accepts it
	EXPECT_TRUE(e.isValid());
	EXPECT_EQ(e.value(), 8);
	// A valid field shows no tooltip; an invalid one shows the validator's tip.
	EXPECT_TRUE(e.toolTip().isEmpty());
	typeText(e, "3");   // inside the limits, refused by the validator
	EXPECT_FALSE(e.isValid());
	EXPECT_EQ(e.value(), 8);
	EXPECT_EQ(e.toolTip(), "even numbers only");

	// an empty validator tip falls back to the field's own
	e.setValidator(new EvenValidator(QString()));
	typeText(e, "7");
	EXPECT_EQ(e.toolTip(), "between 0 and 5");
}

TEST(ValidatingLineEdit, OwnsValidatorAndFormatter) {
	bool formatterDeleted = false;
	// QPointer turns null when the validator is deleted, so the test can watch the field delete
	// what it owns.
	QPointer<Loom::ValidatorBase> first = new EvenValidator("a");
	QPointer<Loom::ValidatorBase> second = new EvenValidator("b");
	{
		Loom::ValidatingLineEdit e;
		e.setValidator(first);
		e.setValidator(second);
		EXPECT_TRUE(first.isNull());
		EXPECT_EQ(e.validator(), second.data());
		e.setFormatter(new BracketFormatter(&formatterDeleted));
		// Setting nullptr deletes the current formatter and leaves none.
		e.setFormatter(nullptr);
		EXPECT_TRUE(formatterDeleted);
		formatterDeleted = false;
		e.setFormatter(new BracketFormatter(&formatterDeleted));
	}
	// The field's destructor deletes the validator and formatter it holds.
	EXPECT_TRUE(second.isNull());
	EXPECT_TRUE(formatterDeleted);
}

TEST(ValidatingLineEdit, FourLooks) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	e.setup(0, 10, "0 to 10", true, true);

	typeText(e, "5");
	EXPECT_TRUE(e.styleSheet().isEmpty());
	EXPECT_TRUE(e.toolTip().isEmpty());
	// A valid field has no style sheet; its background comes from the palette.
	EXPECT_EQ(backgroundOf(e), QColor("#f9f6c8"));

	typeText(e, "50");
	EXPECT_EQ(e.styleSheet(), "QLineEdit { background-color: #ff7777;}");
	EXPECT_EQ(e.toolTip(), "0 to 10");
	EXPECT_EQ(backgroundOf(e), QColor("#ff7777"));

	// read-only is never shown invalid and leaves the value alone
	e.setReadOnly(true);
	EXPECT_EQ(e.styleSheet(), "QLineEdit:enabled { background-color: #d6e9ff; color: 'black'}");
	EXPECT_TRUE(e.toolTip().isEmpty());
	EXPECT_EQ(backgroundOf(e), QColor("#d6e9ff"));
	// The read-only look keeps the last accepted 5, not the refused 50.
	EXPECT_EQ(e.value(), 5);
	e.setReadOnly(false);
	EXPECT_EQ(e.toolTip(), "0 to 10");

	// a disabled field holding an invalid number has no style sheet and no tip
	e.setEnabled(false);
	EXPECT_TRUE(e.styleSheet().isEmpty());
	EXPECT_TRUE(e.toolTip().isEmpty());
	EXPECT_EQ(backgroundOf(e), QColor("#f9f6c8"));
	e.setEnabled(true);
	EXPECT_EQ(e.toolTip(), "0 to 10");

	// also when the enabled state changes through a parent
	QWidget parent;
	// Disabling the parent must also drop the invalid look; the field follows the enabled state it
	// inherits.
	e.setParent(&parent);
	parent.setEnabled(false);
	EXPECT_TRUE(e.styleSheet().isEmpty());
	parent.setEnabled(true);
	EXPECT_FALSE(e.styleSheet().isEmpty());
	// The parent is declared after e and so is destroyed first. Unparenting keeps it from deleting
	// the stack object e.
	e.setParent(nullptr);
}

// A value that the standard fixes (a greyed field) stays readable on screen and on paper: its
// text contrasts with the field by at least 4.5 : 1, yet is not the black of an editable value.
TEST(ValidatingLineEdit, DisabledValueStaysReadable) {
	Loom::ValidatingLineEdit e;
	e.setEnabled(false);
	const QPalette& p = e.palette();
	const QColor text = p.color(QPalette::Disabled, QPalette::Text);
	// 4.5 : 1 is the WCAG 2 minimum for normal text.
	EXPECT_GE(contrast(text, p.color(QPalette::Disabled, QPalette::Base)), 4.5) << qPrintable(text.name());
	EXPECT_NE(text, p.color(QPalette::Active, QPalette::Text));
}

TEST(ValidatingLineEdit, FieldOwnsItsToolTip) {
	Loom::ValidatingLineEdit e;
	e.setToolTip("from outside");
	// Validation rewrites the tooltip, so one set from outside does not survive typing.
	typeText(e, "1");
	EXPECT_TRUE(e.toolTip().isEmpty());
}

TEST(ValidatingLineEdit, FinishedSignalOnlyForValidInput) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	e.setup(0, 10, "tip", true, true);
	int finished = 0;
	double valueAtSignal = -1;
	QObject::connect(&e, &Loom::ValidatingLineEdit::editingFinishedSuccessfully, [&] {
		++finished;
		valueAtSignal = e.value();
	});

	typeText(e, "7");
	pressReturn(&e);
	EXPECT_EQ(finished, 1);
	EXPECT_EQ(valueAtSignal, 7);

	typeText(e, "70");
	// 70 breaks the limits and the empty text is not allowed yet, so neither press counts.
	pressReturn(&e);
	typeText(e, "");
	pressReturn(&e);
	EXPECT_EQ(finished, 1);

	// an empty entry, when allowed, is valid and keeps the value
	e.setEmptyAllowed(true, "none");
	EXPECT_EQ(e.placeholderText(), "none");
	// Only spaces count as empty, so this is valid and keeps the value 7.
	typeText(e, "  ");
	EXPECT_TRUE(e.isValid());
	pressReturn(&e);
	EXPECT_EQ(finished, 2);
	EXPECT_EQ(e.value(), 7);
}

TEST(ValidatingLineEdit, ProgrammaticWritesEmitNothing) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	int changed = 0;
	int finished = 0;
	QObject::connect(&e, &QLineEdit::textChanged, [&] { ++changed; });
	QObject::connect(&e, &Loom::ValidatingLineEdit::editingFinishedSuccessfully, [&] { ++finished; });
	e.setValue(3);
	// The surrounding spaces are trimmed: the text becomes "12" and the value 12, with no signal
	// emitted.
	e.setText(" 12 ");
	EXPECT_EQ(changed, 0);
	EXPECT_EQ(finished, 0);
	EXPECT_EQ(e.text(), "12");
	EXPECT_EQ(e.value(), 12);
	// Signals are blocked only during the write and unblocked afterwards.
	EXPECT_FALSE(e.signalsBlocked());
}

TEST(ValidatingLineEdit, SetValueOnEditableAndReadOnlyField) {
	LocaleScope scope(QLocale::English);
	Loom::ValidatingLineEdit e;
	// The last argument makes the maximum exclusive, so 5 is out of range.
	e.setup(0, 5, "tip", true, false);
	e.setValue(2);
	EXPECT_EQ(e.value(), 2);
	e.setValue(5);   // rejected by the limits: shown red, value kept
	EXPECT_EQ(e.text(), "5");
	EXPECT_EQ(e.value(), 2);
	EXPECT_EQ(e.styleSheet(), "QLineEdit { background-color: #ff7777;}");

	e.setReadOnly(true);
	// A read-only field takes the value even outside the limits.
	e.setValue(5);
	EXPECT_EQ(e.value(), 5);
	EXPECT_TRUE(e.styleSheet().contains("#d6e9ff"));

	Loom::ValidatingLineEdit disabled;
	disabled.setup(0, 1, "tip", true, true);
	disabled.setEnabled(false);
	// A disabled field also takes a value outside 0..1.
	disabled.setValue(9);
	EXPECT_EQ(disabled.value(), 9);
}

TEST(ValidatingLineEdit, SetValueFormats) {
	struct Case { QLocale::Language lang; char format; int precision; double number; QString text; };
	const Case cases[] = {
		{ QLocale::English, 'a', 0, 1234567.5, "1234567.5" },
		{ QLocale::German, 'a', 0, 1234567.5, "1234567,5" },
		{ QLocale::English, 'a', 0, 0.1, "0.1" },
		{ QLocale::English, 'f', 2, 3.14159, "3.14" },
		{ QLocale::German, 'f', 2, 12345.678, "12345,68" },
		{ QLocale::English, 'e', 1, 1500, "1.5e+03" },
		{ QLocale::English, 'F', 2, 0.25, "0.25" },   // unknown format: automatic
	};
	for (const Case& c : cases) {
		LocaleScope scope(c.lang, true);
		Loom::ValidatingLineEdit e;
		e.setFormat(c.format, c.precision);
		e.setValue(c.number);
		EXPECT_EQ(e.text(), c.text) << c.number;
	}
}

TEST(ValidatingLineEdit, UnknownFormatBecomesAutomatic) {
	Loom::ValidatingInputBase base;
	base.setFormat('F', 2);
	// The unknown format becomes 'a', but the precision is kept; 'E' is accepted as given.
	EXPECT_EQ(base.format(), 'a');
	EXPECT_EQ(base.precision(), 2);
	base.setFormat('E', 4);
	EXPECT_EQ(base.format(), 'E');
}

TEST(ValidatingLineEdit, FormatterWritesTheText) {
	Loom::ValidatingLineEdit e;
	e.setFormat('f', 3);
	e.setFormatter(new BracketFormatter);
	e.setValue(4);
	// The formatter takes precedence over the 'f' format. Its text cannot be parsed, so the field
	// is invalid.
	EXPECT_EQ(e.text(), "<4>");
	EXPECT_FALSE(e.isValid());
}

TEST(ValidatingLineEdit, ShowsParametersInTheRequestedUnit) {
	LocaleScope scope(QLocale::English);
	const ZEB::Parameter width("Width", 240, ZEB::Unit("mm"));
	const ZEB::Parameter unnamed;
	Loom::ValidatingLineEdit e;

	// The value is converted into the requested unit: 240 mm gives 24 cm and 0.24 m.
	e.setFromParameter(width, ZEB::Unit("cm"));
	EXPECT_EQ(e.text(), "24");
	EXPECT_DOUBLE_EQ(e.value(), 24);
	e.setFromParameter(width, ZEB::Unit("m"));
	EXPECT_EQ(e.text(), "0.24");
	// A default-constructed parameter clears the text.
	e.setFromParameter(unnamed, ZEB::Unit("s"));
	EXPECT_EQ(e.text(), "");

	e.setText("7");
	try {
		// Millimetres cannot be converted to seconds, so a ZEB::Exception is thrown and the text
		// "7" is left as it was.
		e.setFromParameter(width, ZEB::Unit("s"));
		FAIL() << "mismatching units accepted";
	}
	catch (const ZEB::Exception& ex) {
		EXPECT_STREQ(ex.what(), "Mismatching units, cannot relate unit if parameter 'mm' to requested target unit 's'.");
		EXPECT_EQ(ex.location(), "[ValidatingLineEdit::setFromParameter]");
	}
	EXPECT_EQ(e.text(), "7");

	// This variant clears the text on a unit mismatch instead of throwing.
	e.setFromParameterOrClear(width, ZEB::Unit("s"));
	EXPECT_EQ(e.text(), "");
	e.setFromParameterOrClear(width, ZEB::Unit("mm"));
	EXPECT_EQ(e.text(), "240");
	e.setFromParameterOrClear(unnamed, ZEB::Unit("mm"));
	EXPECT_EQ(e.text(), "");

	const ZEB::Parameter defaultWidth("Width", 10, ZEB::Unit("cm"));
	// The default's unit, cm, is the display unit: the width of 240 mm shows as 24. When no
	// parameter is given, the default's own 10 is shown.
	e.setFromParameterOrDefault(width, defaultWidth);
	EXPECT_EQ(e.text(), "24");
	e.setFromParameterOrDefault(unnamed, defaultWidth);
	EXPECT_EQ(e.text(), "10");
}
