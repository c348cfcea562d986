#pragma once

#include "customfunctions/cfdefinitions.h"
#include "customfunctions/ui/cfpages.h"
#include "devicemodel/kelp_2n.h"
#include "support/tempenv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Definitions of firmware 2.50 with one function of each kind. A cleared device stores
// 100, 30, 240, 120, 5, 7, 1160, 1080, 20, 20, 45 and 110 in functions 0 to 11: function 7
// stores more than its maximum, function 9 a value that is not in its list.
inline const char* const TestDefinitions = R"([CF_GUI]
CF_NUMBEROFCFS=12
DefaultValueText=default value
ActualValueText=actual value
[CF000]
DataType=0
Title=Start depth
Description=Depth at which a dive starts.
MinValue=50
MaxValue=250
DefValue=100
MinWarning=80
MaxWarning=150
Unit=cm
[CF001]
DataType=1
Is15Bit=1
Title=Counter
DefValue=99999
[CF002]
DataType=2
Title=Deci8
MaxValue=255
[CF003]
DataType=2
Is15Bit=1
Title=Deci15
[CF004]
DataType=3
Title=Centi8
MaxValue=255
[CF005]
DataType=3
Is15Bit=1
Title=Centi15
[CF006]
DataType=4
Is15Bit=1
Title=Mili15
[CF007]
DataType=6
Title=Delay
MaxValue=255
[CF008]
DataType=8
Title=Offset
MaxValue=255
MinWarning=60
MaxWarning=188
[CF009]
DataType=5
Title=Choice
ValueCount=3
Value1=1
ValueText1=One
Value2=2
ValueText2=Two & more
Value3=5
ValueText3=Five
[CF010]
DataType=7
Title=Colour
MaxValue=255
[CF011]
DataType=12
Title=Future
Description=Shown only
)";

// Three tabs: every function, an empty tab, and functions 0 and 9 once more.
inline const char* const TestLayout = R"([CF_GUI]
CF_NUMBEROFTABS=3
[CFTAB1]
Title=Main
NumberOfCF=12
CFNO1=0
CFNO2=1
CFNO3=2
CFNO4=3
CFNO5=4
CFNO6=5
CFNO7=6
CFNO8=7
CFNO9=8
CFNO10=9
CFNO11=10
CFNO12=11
[CFTAB2]
Title=Empty
NumberOfCF=0
[CFTAB3]
Title=Again
NumberOfCF=2
CFNO1=0
CFNO2=9
)";

// Pages built from TestDefinitions and TestLayout on a cleared image of firmware 2.50.
class CFPagesTest : public TempEnvTest {
protected:
    void SetUp() override {
        image.ClearSettings();
        ASSERT_EQ(image.GetFirmwareVersion(), 250);
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        ASSERT_TRUE(QDir().mkpath(appDataFolder()));
        WriteFile(programFolder() + QStringLiteral("/cf_en_250.cfg"), TestDefinitions);
        WriteFile(appDataFolder() + QStringLiteral("/cf_250.cfg"), TestLayout);
    }

    QString programFolder() const { return env.filePath(QStringLiteral("program")); }
    QString appDataFolder() const { return env.filePath(QStringLiteral("appdata")); }

    static void WriteFile(const QString& name, const char* text) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Creates (once) and refreshes the pages.
    TCFPages& Pages() {
        if (!pages) {
            definitions.SetFolders(programFolder(), appDataFolder());
            definitions.SetLanguage(QStringLiteral("en"));
            pages = std::make_unique<TCFPages>(image, definitions);
            pages->resize(700, 450);
        }
        pages->RefreshCFPages();
        return *pages;
    }

    template <typename T> T* Find(const QString& name) const {
        T* found = pages ? pages->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // What a user does: select the field, type, leave it.
    static void TypeInto(QWidget* edit, const QString& text) {
        static_cast<QLineEdit*>(edit)->selectAll();
        QTest::keyClicks(edit, text);
        Leave(edit);
    }

    static void Leave(QWidget* widget) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(widget, &out);
    }

    TKELP_2N image;
    TCFDefinitions definitions{image};
    std::unique_ptr<TCFPages> pages;
};
