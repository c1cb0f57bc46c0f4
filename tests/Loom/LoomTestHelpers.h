/*
 * Test helpers for Loom. LocaleScope switches the default QLocale for one scope and restores it
 * afterwards. Material implements every accessor of Loom::MaterialBase from public fields with
 * defaults, so a test sets only the values it checks.
 */
#ifndef LoomTestHelpersH
#define LoomTestHelpersH

#include <QLocale>
#include <QString>

#include "Loom_MaterialBase.h"

namespace LoomTest {

// Sets the default locale for a scope, normally without group separators as
// the application does, and restores the previous one afterwards.
class LocaleScope {
public:
	// The previous default is saved in the initialiser before the new one is set. German gets
	// Germany as its country; every other language gets the United States.
	explicit LocaleScope(QLocale::Language language, bool groupSeparators = false) : m_saved(QLocale()) {
		QLocale locale(language, language == QLocale::German ? QLocale::Germany : QLocale::UnitedStates);
		if (!groupSeparators)
			locale.setNumberOptions(QLocale::OmitGroupSeparator);
		// All QLocale objects created afterwards in this scope, including those inside the code
		// under test, use this locale.
		QLocale::setDefault(locale);
	}
	~LocaleScope() { QLocale::setDefault(m_saved); }
	// Copies are deleted so that exactly one destructor restores the saved locale.
	LocaleScope(const LocaleScope&) = delete;
	LocaleScope& operator=(const LocaleScope&) = delete;
private:
	QLocale m_saved;
};

// A material with plain fields; counts its deletions when asked to.
class Material : public Loom::MaterialBase {
public:
	Material(int id, const QString& name, double rho = 1000) : m_id(id), m_name(name), m_rho(rho) {}
	// m_deletions points to a counter owned by the test; when it is set, that counter must outlive
	// the material.
	~Material() override { if (m_deletions) ++*m_deletions; }

	QString name() const override { return m_name; }
	Loom::MaterialCategory category() const override { return m_category; }
	QString notes() const override { return m_notes; }
	QString productName() const override { return m_productName; }
	QString producer() const override { return m_producer; }
	QString dataSource() const override { return m_source; }
	double rho() const override { return m_rho; }
	double cp() const override { return m_cp; }
	double mu() const override { return m_mu; }
	double lambda() const override { return m_lambda; }
	double w_80() const override { return m_w80; }
	double w_sat() const override { return m_wsat; }
	double sdValue() const override { return m_sd; }
	double Kair() const override { return m_kair; }
	// No field backs the hatching; it is always the default HatchingType value.
	Loom::HatchingType hatchingType() const override { return Loom::HatchingType(); }
	double Aw() const override { return m_aw; }
	int materialId() const override { return m_id; }
	bool isUserMaterial() const override { return m_user; }
	int capabilities() const override { return m_capabilities; }

	int m_id;
	QString m_name;
	double m_rho;
	Loom::MaterialCategory m_category = Loom::MaterialCategory::Miscellaneous;
	QString m_notes;
	QString m_productName;
	QString m_producer;
	QString m_source;
	double m_cp = 850;
	double m_mu = 10;
	double m_lambda = 0.5;
	double m_w80 = 1;
	double m_wsat = 200;
	double m_sd = 0;
	double m_kair = 0;
	double m_aw = 0;
	bool m_user = false;
	int m_capabilities = 3;
	// Null by default, in which case deletions are not counted.
	int* m_deletions = nullptr;
};

} // namespace LoomTest

#endif // LoomTestHelpersH
