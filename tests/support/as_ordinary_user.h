// SPDX-License-Identifier: MIT
#pragma once
// Runs a test's file accesses as an ordinary user, so that permissions count
// even when the tests run as the superuser.

#include <sys/fsuid.h>
#include <unistd.h>

namespace vx::test {

// While it lives, file accesses of this thread are checked as user and group "nobody";
// a superuser's file-access capabilities go with its file-system user id.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(bool active) : active_(active && geteuid() == 0)
    {
        if (active_) {
            setfsgid(kNobody);
            setfsuid(kNobody);
        }
    }
    ~AsOrdinaryUser()
    {
        if (active_) {
            setfsuid(0);
            setfsgid(0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr unsigned kNobody = 65534;
    bool active_;
};

}  // namespace vx::test
