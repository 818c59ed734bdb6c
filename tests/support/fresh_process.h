// Running a check in a fresh process of this test program (a threadsafe death test runs
// the program again from main), so that it starts with its own screen or regional settings.
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace talvek::testing {

/// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() { had_ ? (void)qputenv(name_, old_) : (void)qunsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

/// In the fresh process: reports each failed condition, then leaves with 0 when all held.
class ChildChecks {
public:
    void expect(bool condition, const std::string& what) {
        if (condition) return;
        std::fprintf(stderr, "failed: %s\n", what.c_str());
        ok_ = false;
    }
    [[noreturn]] void finish(const char* marker) {
        if (ok_) std::fprintf(stderr, "%s\n", marker);
        std::fflush(stderr);
        std::_Exit(ok_ ? 0 : 1);
    }

private:
    bool ok_ = true;
};

}  // namespace talvek::testing
