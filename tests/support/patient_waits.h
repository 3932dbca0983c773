// SPDX-License-Identifier: MIT
#pragma once
// Every test's waits are patient: a condition, a window's exposure or its activation
// is waited for up to a minute, so that a test on a slow or busy machine passes all
// the same; a wait still ends as soon as what it waits for has happened. Included in
// every test ahead of its own source (tests/CMakeLists.txt).

#include <QtTest>

inline constexpr int kPatientWaitMs = 60000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, kPatientWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, kPatientWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, kPatientWaitMs)
