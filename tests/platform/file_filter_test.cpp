#include "QtPrinters.h"
#include "platform/FileFilter.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

TEST(QtFileFilter, ConvertsTheMessageTableFilters)
{
    const struct {
        const char *filter;
        const char *qt;
    } cases[] = {
        {"Datendateien (*.qlp)|*.qlp", "Datendateien (*.qlp)"},
        {"Grafikdateien (*.bmp)|*.BMP", "Grafikdateien (*.BMP)"},
        // A trailing ";" leaves an empty pattern, which is dropped.
        {"Logo-Datei (*.jpg;*.bmp;)|*.jpg;*.bmp;", "Logo-Datei (*.jpg *.bmp)"},
        {"Rich text files (*.rtf)|*.rtf|Plain text files (*.txt)|*.txt|All files|*.*",
         "Rich text files (*.rtf);;Plain text files (*.txt);;All files (*)"},
        // Brackets inside a description stay; only a trailing pattern list is replaced.
        {"Projekt (alt) Dateien|*.qlp", "Projekt (alt) Dateien (*.qlp)"},
        {"Alles|", "Alles (*)"},
        {"", ""},
        {"Beschreibung ohne Muster", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qtFileFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(FilterSuffix, IsTheSuffixOfTheEntrysFirstPattern)
{
    const std::pair<const char *, const char *> cases[] = {
        {"PNG (*.png)", "png"},
        {"Grafikdateien (*.BMP)", "BMP"},
        {"Logo-Datei (*.jpg *.bmp)", "jpg"},
        {"All files (*)", ""},
        {"Alles (*.*)", ""},
        {"", ""},
    };
    for (const auto &[entry, suffix] : cases)
        EXPECT_EQ(filterSuffix(QString::fromUtf8(entry)), QString::fromUtf8(suffix)) << entry;
}

} // namespace
} // namespace quilora
