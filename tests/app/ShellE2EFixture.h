#pragma once

#include "App.Settings.h"
#include "MessageCapture.h"
#include "SimulatorHarness.h"
#include "Telvaro.Resources.h"
#include "uMain.h"

#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

// A main window against the controller simulator, with its own settings folder and message boxes
// caught instead of shown.
struct ShellE2EFixture : ::testing::Test {
    QTemporaryDir config;
    SimulatorHarness simulator;
    TMessageCapture messages;
    std::unique_ptr<TformMain> window;

    void SetUp() override {
        InitTelvaroResources();
        ASSERT_TRUE(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        SetSettingsProgramName(QStringLiteral("telvaro"));
    }
    void TearDown() override {
        window.reset();
        SetSettingsProgramName(QString());
    }

    void ShowTab(const char* name) {
        QTabWidget* tabs = window->OnlineTabs();
        tabs->setCurrentWidget(tabs->findChild<QWidget*>(QString::fromLatin1(name)));
    }
};
