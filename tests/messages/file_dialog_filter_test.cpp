#include "messages/FileDialogFilter.h"

#include <gtest/gtest.h>

namespace quilora {
namespace {

struct FilterCase {
    const char *table;
    const char *qt;
};

void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << c.table;
}

class FileDialogFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(FileDialogFilterTest, GivesTheQtFilter)
{
    EXPECT_EQ(fileDialogFilter(GetParam().table), GetParam().qt);
}

INSTANTIATE_TEST_SUITE_P(
    TableTexts, FileDialogFilterTest,
    testing::Values(FilterCase{"Data files (*.qlp)|*.qlp", "Data files (*.qlp)"},
                    FilterCase{"Graphic Data (*.bmp)|*.BMP", "Graphic Data (*.BMP)"},
                    FilterCase{"Diagramm  (*.bmp)|*.BMP", "Diagramm (*.BMP)"},
                    FilterCase{"Logo-file (*.jpg;*.bmp;)|*.jpg;*.bmp;", "Logo-file (*.jpg *.bmp)"},
                    FilterCase{"Texts|*.txt|All files (*.*)|*.*", "Texts (*.txt);;All files (*)"},
                    FilterCase{"Everything|", "Everything (*)"},
                    FilterCase{"Old (v1) files|*.qlp", "Old (v1) files (*.qlp)"},
                    FilterCase{"Description without patterns", ""}, FilterCase{"", ""}));

} // namespace
} // namespace quilora
