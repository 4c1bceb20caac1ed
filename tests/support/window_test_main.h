// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace kornblitz::testing {

// One test executable per window may hold several Qt Test classes, each in a
// file of its own; they register here and window_test_main.cpp runs them all.
using WindowTestFactory = std::function<std::unique_ptr<QObject>()>;
std::vector<WindowTestFactory>& windowTests();

}  // namespace kornblitz::testing

#define KORNBLITZ_WINDOW_TEST(TestClass)                                                           \
    static const bool registered##TestClass = [] {                                                 \
        kornblitz::testing::windowTests().push_back([] { return std::make_unique<TestClass>(); }); \
        return true;                                                                               \
    }()
