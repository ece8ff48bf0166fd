/*
 * Checks the per-product-code model table and the decisions drawn from it. These cover which
 * status block to poll and whether only it is repeated, whether the status record is complete, and
 * which screen and diagram layout serve an answer. They also cover each model's parameter page,
 * panel, file types and optional features. Most answers depend on both the code and whether the
 * controller answered with the extended identification. ModelRows lists the rows and ModelOf finds
 * a code's row. The loops over ModelRows keep every row consistent with the free functions.
 */
#include "Controller.Models.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

using Read = std::optional<TStatusRead>;

// A read is a start register and a count. Code 2 has no read, so it is not served. The extended
// identification moves 14 from 30 to 60 registers and makes 1 repeat only its read. It leaves 6, 9
// and 10 on their own blocks.
TEST(Models, CompleteStatusReadByProductCode) {
    struct Case {
        TProductCode code;
        bool extended;
        Read read;
        bool onlyComplete;
    };
    const Case cases[] = {
        {1, false, Read{TStatusRead{19001, 30}}, false},
        {5, false, Read{TStatusRead{19001, 30}}, false},
        {6, false, Read{TStatusRead{20001, 54}}, false},
        {9, false, Read{TStatusRead{20001, 59}}, false},
        {10, false, Read{TStatusRead{1, 61}}, false},
        {11, false, Read{TStatusRead{1, 60}}, false},
        {12, true, Read{TStatusRead{19001, 60}}, true},
        {14, false, Read{TStatusRead{19001, 30}}, false},
        {14, true, Read{TStatusRead{19001, 60}}, true},
        {15, false, Read{TStatusRead{19001, 60}}, true},
        {302, false, Read{TStatusRead{19001, 60}}, true},
        {2, false, std::nullopt, false},
        // Extended controllers read at their own blocks still need the status block in between.
        {6, true, Read{TStatusRead{20001, 54}}, false},
        {9, true, Read{TStatusRead{20001, 59}}, false},
        {10, true, Read{TStatusRead{1, 61}}, false},
        {1, true, Read{TStatusRead{19001, 30}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompleteStatusReadFor(c.code, c.extended), c.read) << c.code << " " << c.extended;
        EXPECT_EQ(RepeatsOnlyCompleteRead(c.code, c.extended), c.onlyComplete) << c.code << " " << c.extended;
        EXPECT_EQ(IsServedProductCode(c.code), c.read.has_value()) << c.code;
    }
}

// Without the extended identification there is never a gauge screen. With it, both code and family
// must match: 302 takes families 302 and 200 but not 810, and 12 takes 720 but not 10.
TEST(Models, GaugeScreenByFamilyAndProductCode) {
    struct Case {
        bool extended;
        std::uint16_t family;
        TProductCode code;
        bool gauge;
    };
    // Extended controllers of 1, 5, 7 and 13 only ever send 30 registers and those of 6, 9 and 10 are
    // polled at their own blocks: they keep their status panels whatever their family.
    const Case cases[] = {
        {false, 720, 11, false}, {true, 720, 11, true},   {true, 720, 12, true},  {true, 200, 15, true},
        {true, 300, 14, true},   {true, 302, 302, true},  {true, 200, 302, true}, {true, 300, 13, false},
        {true, 10, 12, false},   {true, 810, 302, false}, {true, 720, 1, false},  {true, 720, 6, false},
        {true, 720, 7, false},   {true, 200, 9, false},   {true, 720, 10, false}, {true, 720, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChoosesGaugeScreen(c.extended, c.family, c.code), c.gauge) << c.family << " " << c.code;
}

// The gauge screen shows registers up to 59 (configuration and input-output words, powers, phase
// voltages) on every answer: every model that can show it polls them, and polls nothing else.
TEST(Models, EveryGaugeScreenModelPollsTheCompleteStatusBlockAlone) {
    // Any row with a gauge family counts. The expected total of 5 must follow the table.
    int gaugeModels = 0;
    for (const TModelRow& row : ModelRows()) {
        if (row.Gauge.Families == TGaugeFamilies::None)
            continue;
        ++gaugeModels;
        EXPECT_EQ(CompleteStatusReadFor(row.Code, true), (TStatusRead{19001, 60})) << row.Code;
        EXPECT_TRUE(RepeatsOnlyCompleteRead(row.Code, true)) << row.Code;
        EXPECT_TRUE(StatusRecordIsComplete(row.Code, true)) << row.Code;
        EXPECT_NE(row.Gauge.Menu, TGaugeMenu::None) << row.Code;
    }
    EXPECT_EQ(gaugeModels, 5);
}

// Which layout feeds the one-line diagram for an answer: a model's own block only at its exact length
// (and the Q71Jaxe block only without the extended identification block); the status record otherwise.
TEST(Models, DiagramFeedByProductCodeAndBlockLength) {
    using L = TModelBlockLayout;
    struct Case {
        TProductCode code;
        bool extended;
        std::size_t length;
        L layout;
    };
    // Code 9 feeds its own layout at exactly 59 words, extended or not. Code 10 does so at 61, and
    // 12 at 60 only without the extended identification. One word short, the 30-word block or a
    // code without a layout gives None.
    const Case cases[] = {
        {9, false, 59, L::Orvane_2_00}, {9, true, 59, L::Orvane_2_00}, {9, false, 58, L::None},
        {9, false, 30, L::None},        {10, false, 61, L::Q71Vanta},  {10, false, 60, L::None},
        {10, false, 30, L::None},       {12, false, 60, L::Q71Jaxe},   {12, true, 60, L::None},
        {12, false, 30, L::None},       {6, false, 54, L::None},       {11, false, 60, L::None},
        {1, false, 30, L::None},        {7, false, 30, L::None},       {15, false, 60, L::None},
        {302, false, 60, L::None},      {8, false, 59, L::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DiagramFeedFor(c.code, c.extended, c.length), c.layout)
            << c.code << " " << c.extended << " " << c.length;
}

// Complete means 60 registers from 19001. Code 11 without the extended identification reads 60
// from 1 and is still not complete.
TEST(Models, StatusRecordCompleteOnlyWithTheSixtyRegisterRead) {
    const std::pair<TProductCode, bool> complete[] = {{15, false}, {302, false}, {11, true},
                                                      {12, true},  {14, true},   {302, true}};
    const std::pair<TProductCode, bool> small[] = {{1, false}, {7, true},  {5, false},  {6, false},
                                                   {9, false}, {10, true}, {11, false}, {12, false},
                                                   {13, true}, {14, false}};
    for (const auto& [code, extended] : complete)
        EXPECT_TRUE(StatusRecordIsComplete(code, extended)) << code << " " << extended;
    for (const auto& [code, extended] : small)
        EXPECT_FALSE(StatusRecordIsComplete(code, extended)) << code << " " << extended;
}

// Code 12 uses index 86, or 82 with the extended identification.
TEST(Models, ReadBackExceptionOnlyForProductTwelve) {
    EXPECT_EQ(ReadBackExceptionIndex(12, false), std::optional<std::size_t>(86));
    EXPECT_EQ(ReadBackExceptionIndex(12, true), std::optional<std::size_t>(82));
    EXPECT_EQ(ReadBackExceptionIndex(6, false), std::nullopt);
}

// Several codes share a page, and ParamsPageConstantOf maps each page back to one code. For
// example, PC_Q71JAX_7 and PC_Q71JAX_11 map to 1. Rows without a page map to 0.
TEST(Models, PagesAndPanelsByProductCode) {
    using P = TParamsPageKind;
    using S = TStatusPanelKind;
    struct Case {
        TProductCode code;
        P page;
        S panel;
        TProductCode pageConstant;
    };
    const Case cases[] = {
        {PC_Q71JAX, P::Jax, S::Q71Jax, 1},
        {PC_Q71JAX_7, P::Jax, S::Q71Jax, 1},
        {PC_Q71JAX_11, P::Jax, S::Q71Jax, 1},
        {PC_Q71MIRK, P::Mirk, S::Q71Mirk, 5},
        {PC_Q71JAXE_QUOR, P::JaxeQuor, S::Q71JaxeQuor, 12},
        {PC_Q71JAXE, P::JaxeQuor, S::Q71JaxeQuor, 12},
        {PC_ORVANE_2_00, P::Orvane2, S::Q71Orvane_2_00, 9},
        {PC_Q71VANTA, P::Q71Vanta, S::Q71Vanta, 10},
        {PC_Q71MIRK_300, P::Mirk_300, S::Q71Mirk_300, 13},
        {PC_Q71MIRK_300_VANTA, P::Mirk_300, S::Q71Mirk_300, 13},
        {PC_ORVANE_200, P::Orvane200_Boia, S::Q71Orvane_Zuvix, 15},
        {PC_ORVANE_ZUVIX, P::OrvaneZuvix, S::Q71Orvane_Zuvix, 302},
        {PC_Q71JAXE_OLD, P::None, S::None, 0},
        {8, P::None, S::None, 0},
    };
    for (const Case& c : cases) {
        const TModelRow& row = ModelOf(c.code);
        EXPECT_EQ(row.Page, c.page) << c.code;
        EXPECT_EQ(row.Panel, c.panel) << c.code;
        EXPECT_EQ(ParamsPageConstantOf(row.Page), c.pageConstant) << c.code;
    }
}

// What the shell and the page need of every model they serve.
TEST(Models, EveryServedModelIsComplete) {
    // ModelOf must return the row itself, so a code listed twice fails the address check. Only
    // served rows need a panel, both reads, texts, an extension and a name, and there are 12 of
    // them.
    int served = 0;
    for (const TModelRow& row : ModelRows()) {
        EXPECT_EQ(&ModelOf(row.Code), &row) << "two rows for " << row.Code;
        if (!row.Served())
            continue;
        ++served;
        EXPECT_NE(row.Panel, TStatusPanelKind::None) << row.Code;
        EXPECT_TRUE(row.CompleteRead && row.CompleteReadExtended) << row.Code;
        EXPECT_NE(row.Texts, TBitTextSet::None) << row.Code;
        EXPECT_STRNE(row.File.Extension, "") << row.Code;
        EXPECT_STRNE(row.Name, "") << row.Code;
    }
    EXPECT_EQ(served, 12);
}

// PC_ORVANE_ZUVIX's save and open filters carry different labels over one extension. Unknown code
// 8 has no bit texts.
TEST(Models, WhatOnlySomeModelsDo) {
    EXPECT_FALSE(ModelOf(PC_Q71VANTA).HasInformationTab);
    EXPECT_TRUE(ModelOf(PC_Q71JAX).HasInformationTab);
    EXPECT_EQ(ModelOf(PC_Q71JAXE_QUOR).TimeLayout, TTimeLayout::Packed);
    EXPECT_EQ(ModelOf(PC_Q71VANTA).TimeLayout, TTimeLayout::None);
    EXPECT_TRUE(ModelOf(PC_ORVANE_ZUVIX).StatusHasGensetCurrents);
    EXPECT_FALSE(ModelOf(PC_Q71JAX).StatusHasGensetCurrents);
    EXPECT_STREQ(ModelOf(PC_ORVANE_ZUVIX).File.SaveFilter, "Arquivos Q71Orvane (*.q71orvanezuvix)");
    EXPECT_STREQ(ModelOf(PC_ORVANE_ZUVIX).File.OpenFilter, "Arquivos Q71OrvaneZuvix (*.q71orvanezuvix)");
    EXPECT_EQ(ModelOf(8).Texts, TBitTextSet::None);
}

} // namespace
