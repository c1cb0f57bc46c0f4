#ifndef Loom_ValidatorBaseH
#define Loom_ValidatorBaseH

#include <QObject>
#include <QString>

namespace Loom {

/*! Judge of the numbers typed into a ValidatingLineEdit. */
class ValidatorBase : public QObject {
	Q_OBJECT
public:
	explicit ValidatorBase(QObject* parent = nullptr) : QObject(parent) {}

	/*! Not const: a validator may cache results or guard against re-entry. */
	virtual bool isValid(double value) = 0;
	/*! Explanation shown while the field is invalid; empty to use the field's own. */
	virtual QString toolTip() = 0;
};

} // namespace Loom

#endif // Loom_ValidatorBaseH
