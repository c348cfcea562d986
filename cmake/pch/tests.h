// Precompiled for the test programs: the widget set plus GoogleTest, GoogleMock and Qt Test.
#pragma once

#include "widgets.h"

#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
