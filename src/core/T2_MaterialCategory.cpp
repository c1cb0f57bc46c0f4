/*
 * Maps the 13 material categories, plus None, to translatable names and finds a category from a
 * name. name() indexes CATEGORY_NAMES, sending every unnamed value to the last entry, and
 * translates it with the installed translators. getIndex and getCategories are built on name().
 * indexInAnyLanguage tries the current language first, then the name lists that
 * namesOfEveryLanguage caches by loading each installed catalogue into its own QTranslator.
 */
#include "T2_MaterialCategory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include "T2_Constants.h"
#include "T2_Directories.h"

namespace {

// Source text and disambiguation comment of one name, kept together so that each lookup passes
// both to the translator in the form QT_TRANSLATE_NOOP3 marked them.
struct CategoryText {
    const char* source;
    const char* comment;
};

// Indexed by category_t: entry 13 (None) is "Unknown", so the table holds one entry more than
// there are named categories.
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

// The 13 names in the source language and in each installed catalogue of the program,
// read once per translations folder.
const QList<QStringList>& namesOfEveryLanguage() {
    // The folder the cache was built for; when Directories::translationsDir() returns another
    // folder, the next call rebuilds the lists.
    static QString folder;
    static QList<QStringList> names;
    const QString current = Directories::translationsDir();
    if (current == folder)
        return names;
    folder = current;
    names.clear();
    QStringList source;
    // None (13) bounds the loop, so "Unknown" is in no list and no text can be matched to index
    // 13.
    for (int i = 0; i < MaterialCategory::None; ++i)
        source << QString::fromUtf8(CATEGORY_NAMES[i].source);
    names << source;
    // Only files named FILENAME_BASE plus an underscore and any suffix with the .qm ending are
    // taken; a catalogue that fails to load is skipped.
    const QStringList catalogues = QDir(folder).entryList({QString(FILENAME_BASE) + "_*.qm"}, QDir::Files);
    for (const QString& catalogue : catalogues) {
        QTranslator translator;
        if (!translator.load(catalogue, folder))
            continue;
        QStringList translated;
        for (int i = 0; i < MaterialCategory::None; ++i)
            translated << translator.translate("MaterialCategory", CATEGORY_NAMES[i].source, CATEGORY_NAMES[i].comment);
        // the English catalogue holds plural forms only: no names
        if (!translated.contains(QString()))
            names << translated;
    }
    return names;
}

} // namespace


// An out-of-range value, for example 20 or -1, is stored as None, so the constructor only ever
// sets 0..13.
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
    // The text is translated at each call, so a language switch shows in the next result.
    return QCoreApplication::translate("MaterialCategory", t.source, t.comment);
}


int MaterialCategory::getIndex(const QString& text) {
    for (int i = 0; i < None; ++i) {
        if (name(category_t(i)) == text)
            return i;
    }
    return -1;
}


int MaterialCategory::indexInAnyLanguage(const QString& text) {
    // an unfinished translation is empty: an empty name names no category
    if (text.isEmpty())
        return -1;
    const int index = getIndex(text);
    if (index >= 0)
        return index;
    // The source list comes first, then the catalogues in folder order; the first list that holds
    // the text decides, and its position is the category.
    for (const QStringList& names : namesOfEveryLanguage()) {
        const int found = names.indexOf(text);
        if (found >= 0)
            return found;
    }
    return -1;
}


QStringList MaterialCategory::getCategories() {
    QStringList names;
    for (int i = 0; i < None; ++i)
        names << name(category_t(i));
    return names;
}
