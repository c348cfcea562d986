#pragma once

#include "devicemodel/kelp_2n.h"
#include "kelpconfig/kelpconfigdocument.h"
#include "kelpconfig/ui/settingspages.h"
#include "support/tempenv.h"

#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

inline void SetFirmware(TKELP_2N& image, int version) {
    image.Bank1().SetByte(2, version / 100);
    image.Bank1().SetByte(3, version % 100);
}

// The pages over a cleared working and reference image of one firmware, prepared and shown
// as the main window's refresh does.
class SettingsPagesTest : public ::testing::Test {
protected:
    void SetUp() override { Load(260); }

    // Both images cleared at that firmware, then a refresh.
    void Load(int firmware) {
        working.ClearSettings();
        SetFirmware(working, firmware);
        reference.CopyFrom(working);
        Refresh();
    }

    void Refresh() {
        pages->PreparePages();
        pages->ShowImage(working);
    }

    // A control of the pages by its objectName; fails the test when there is none.
    template <typename T> T* Control(const char* name) {
        T* control = pages->pcSettings->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    TempEnv env;
    TKELPConfigDocument document{QString(), systemClock()};
    TKELP_2N& working = document.WorkingImage();
    TKELP_2N& reference = document.ReferenceImage();
    std::unique_ptr<TSettingsPages> pages = std::make_unique<TSettingsPages>(document);
};
