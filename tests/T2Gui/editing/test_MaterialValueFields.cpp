#include "EditingIntegrityFixture.h"

#include <Loom_Style.h>

#include "MaterialValueCases.h"
#include "WindowTestHarness.h"

namespace {

class MaterialValueFields : public EditingWindowTest {};

// The layer panel's field of a value; the density has none.
const char* panelField(MaterialValue value) {
	switch (value) {
		case MV_Lambda:	return "lineEditLambda";
		case MV_Mu:		return "lineEditMu";
		case MV_W80:	return "lineEditW80";
		case MV_Wsat:	return "lineEditWSat";
		case MV_Aw:		return "lineEditAw";
		case MV_Density: break;
	}
	return nullptr;
}

} // namespace

// The layer panel takes exactly the values of the shared cases: a value taken reaches
// the layer as one undo entry; a refused one leaves the field red, saying why.
TEST_F(MaterialValueFields, LayerPanelTakesTheMaterialValuesTheDatabaseDialogTakes) {
	Settings::instance().m_awInSeconds = true;
	for (const MaterialValueCase& c : MATERIAL_VALUE_CASES) {
		const char* name = panelField(c.value);
		if (name == nullptr)
			continue;
		SCOPED_TRACE(testing::Message() << name << " '" << c.text << "'");
		openProject(timberFrameWall());
		const std::string before = documentSnapshot().toStdString();
		clickColumn(1);
		Loom::ValidatingLineEdit* field = child(name);
		typeInto(field, c.text);
		QTest::keyClick(field, Qt::Key_Return);
		EXPECT_EQ(documentSnapshot().toStdString() != before, c.accepted);
		EXPECT_EQ(stack().count(), c.accepted ? 1 : 0);
		const bool red = field->styleSheet().contains(Loom::Style::ErrorEditFieldBackground);
		EXPECT_EQ(red, !c.accepted);
		T2Test::grabToPng(m_window.get(), QString("material_value_%1_%2").arg(name, c.text));
		if (!c.accepted) {
			EXPECT_FALSE(field->toolTip().isEmpty());
			if (c.limit != nullptr) {
				EXPECT_TRUE(field->toolTip().contains(c.limit)) << field->toolTip().toStdString();
			}
		}
	}
}
