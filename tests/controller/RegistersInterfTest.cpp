/*
 * Checks that RegisterEditorName and RegisterEditorID convert parameter numbers both ways, that
 * parameter 1 is named Reg301, and that malformed or out-of-range names give no number.
 */
#include "Params.Registers.Interf.h"

#include <gtest/gtest.h>

namespace {

TEST(RegisterEditorNames, NameAndParameterGoBothWays) {
    for (const int ID : {1, 24, 125, 899})
        EXPECT_EQ(RegisterEditorID(RegisterEditorName(ID)), ID);
    EXPECT_EQ(RegisterEditorName(1), QStringLiteral("Reg301"));
    for (const char* Other : {"Reg300", "Reg0301", "Reg301x", "Reg", "reg301", "lytValue", "Reg-1", ""})
        EXPECT_FALSE(RegisterEditorID(QString::fromLatin1(Other))) << Other;
}

} // namespace
