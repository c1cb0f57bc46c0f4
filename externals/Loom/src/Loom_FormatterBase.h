#ifndef Loom_FormatterBaseH
#define Loom_FormatterBaseH

#include <QString>

namespace Loom {

/*! Turns the numbers written into a ValidatingLineEdit into text. */
class FormatterBase {
public:
	virtual ~FormatterBase() = default;
	virtual QString formatted(double value) = 0;
};

} // namespace Loom

#endif // Loom_FormatterBaseH
