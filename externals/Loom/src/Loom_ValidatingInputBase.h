#ifndef Loom_ValidatingInputBaseH
#define Loom_ValidatingInputBaseH

#include <QString>

#include <limits>

namespace Loom {

class ValidatorBase;
class FormatterBase;

/*! Limits, validator, formatter and last accepted value of a numeric input. */
class ValidatingInputBase {
public:
	ValidatingInputBase() = default;
	ValidatingInputBase(const ValidatingInputBase&) = delete;
	ValidatingInputBase& operator=(const ValidatingInputBase&) = delete;
	virtual ~ValidatingInputBase();

	/*! Sets both limits, the tool tip and whether each limit itself is accepted. */
	void setup(double minVal, double maxVal, const QString& toolTip,
			   bool minValueAllowed, bool maxValueAllowed);
	void setMinimum(double minVal, bool allowed);
	void setMaximum(double maxVal, bool allowed);

	/*! Takes ownership; deletes the validator held before. */
	void setValidator(ValidatorBase* validator);
	ValidatorBase* validator() const { return m_validator; }
	/*! Takes ownership; deletes the formatter held before. */
	void setFormatter(FormatterBase* formatter);
	FormatterBase* formatter() const { return m_formatter; }

	/*! Format 'e', 'E', 'f', 'g' or 'G'; any other character means automatic ('a'). */
	void setFormat(char format, int precision);
	char format() const { return m_format; }
	int precision() const { return m_precision; }

	/*! Acceptance by the validator, or else by the limits. Stores an accepted number as value. */
	bool isValidImpl(double value) const;
	/*! The last accepted number. */
	double value() const { return m_value; }

protected:
	double m_minimum = std::numeric_limits<double>::lowest();
	double m_maximum = std::numeric_limits<double>::max();
	QString m_toolTip;
	bool m_minValueAllowed = false;
	bool m_maxValueAllowed = false;
	bool m_emptyAllowed = false;
	bool m_integerOnly = false;
	ValidatorBase* m_validator = nullptr;
	FormatterBase* m_formatter = nullptr;
	char m_format = 'a';
	int m_precision = 0;
	mutable double m_value = 0;
};

} // namespace Loom

#endif // Loom_ValidatingInputBaseH
