#include "T2_MaterialCategory.h"

#include <QCoreApplication>

namespace {

struct CategoryText {
    const char* source;
    const char* comment;
};

const CategoryText CATEGORY_NAMES[] = {
    QT_TRANSLATE_NOOP3("MaterialCategory", "Coating", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Plaster and mortar", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Building brick", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Natural stones", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Concrete containing building materials", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Insulation materials", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Building boards", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Timber", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Natural materials", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Soil", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Cladding panels and ceramic tiles", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Foils and waterproofing products", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Miscellaneous", "MaterialCategory"),
    QT_TRANSLATE_NOOP3("MaterialCategory", "Unknown", "MaterialCategory")
};

} // namespace


MaterialCategory::MaterialCategory(category_t c) :
    category(isNamed(c) ? c : None)
{
}


bool MaterialCategory::isNamed(category_t c) {
    // compared unsigned so that a negative value counts as "too large"
    return static_cast<std::uint32_t>(c) < None;
}


QString MaterialCategory::name(category_t c) {
    const CategoryText& t = CATEGORY_NAMES[isNamed(c) ? c : None];
    return QCoreApplication::translate("MaterialCategory", t.source, t.comment);
}


int MaterialCategory::getIndex(const QString& text) {
    for (int i = 0; i < None; ++i) {
        if (name(category_t(i)) == text)
            return i;
    }
    return -1;
}


QStringList MaterialCategory::getCategories() {
    QStringList names;
    for (int i = 0; i < None; ++i)
        names << name(category_t(i));
    return names;
}
