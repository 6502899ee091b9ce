// The variant loading merges its colours into the common table in place, and the table lives as long as the
// process: every test of this program starts from the table as it was built.
#include <gtest/gtest.h>

#include "Hushlens/Variant/Common/variant_app_color_definitions.h"

namespace {

class PristineCommonColors : public ::testing::EmptyTestEventListener
{
    void OnTestProgramStart(const ::testing::UnitTest&) override { _built = CommonStyleSheetColors(); }
    void OnTestStart(const ::testing::TestInfo&) override { CommonStyleSheetColors() = _built; }

    ColorTable _built;
};

const bool REGISTERED = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new PristineCommonColors);
    return true;
}();

}   // namespace
