// SPDX-License-Identifier: MIT
#pragma once
// The process's standard error caught into a file, for tests of what the
// program prints on the terminal.

#include <QByteArray>
#include <QTemporaryFile>
#include <cstdio>
#include <unistd.h>

namespace vx::test {

/// Standard error of the process goes to a file while this lives (or until release()).
class CaughtStderr {
public:
    CaughtStderr() : saved_(dup(2))
    {
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), 2);
    }
    ~CaughtStderr() { release(); }
    QByteArray release()
    {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
        }
        file_.seek(0);
        return file_.readAll();
    }

private:
    QTemporaryFile file_;
    int saved_;
};

}  // namespace vx::test
